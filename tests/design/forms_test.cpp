// The two forms' design tables: what both front ends rely on when they build
// their windows from them.
#include "design/forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace design {
namespace {

class FormTest : public ::testing::TestWithParam<const Form*> {};

TEST_P(FormTest, EveryParentIsAnEarlierPanelAndEveryControlLiesInsideIt) {
  const Form& form = *GetParam();
  std::set<std::string_view> panels;
  for (const Control& c : form.controls) {
    SCOPED_TRACE(Describe(c));
    int width = form.clientWidth, height = form.clientHeight;
    if (!c.parent.empty()) {
      ASSERT_TRUE(panels.count(c.parent)) << "parent must be a panel created before it";
      const Control& parent = ControlNamed(form, c.parent);
      width = parent.rect.width;
      height = parent.rect.height;
    }
    EXPECT_GE(c.rect.left, 0);
    EXPECT_GE(c.rect.top, 0);
    EXPECT_LE(c.rect.left + c.rect.width, width);
    EXPECT_LE(c.rect.top + c.rect.height, height);
    if (c.kind == Kind::Panel) panels.insert(c.name);
  }
}

TEST_P(FormTest, NamesAreUniqueAndTheTabOrderCountsFromOne) {
  const Form& form = *GetParam();
  std::set<std::string_view> names;
  std::set<int> order;
  for (const Control& c : form.controls) {
    EXPECT_TRUE(names.insert(c.name).second) << c.name;
    if (c.tabOrder > 0) {
      EXPECT_TRUE(order.insert(c.tabOrder).second) << Describe(c);
      EXPECT_FALSE(c.covered) << Describe(c) << ": a covered control never takes the focus";
    }
  }
  for (const MenuItem& m : form.menu) EXPECT_TRUE(names.insert(m.name).second) << m.name;
  int expected = 1;
  for (int n : order) EXPECT_EQ(n, expected++);
}

// A control written without a font has its form's default font; every
// control reaches the front ends with a font of its own.
TEST_P(FormTest, EveryControlHasAFontTheFormsByDefault) {
  const Form& form = *GetParam();
  for (const Control& c : form.controls) {
    EXPECT_FALSE(c.font.face.empty()) << Describe(c);
    EXPECT_GT(c.font.height, 0) << Describe(c);
  }
  // A panel, or else a field, is written without a font of its own.
  const Control* first = nullptr;
  for (const Control& c : form.controls)
    if (!first && c.kind == Kind::Panel) first = &c;
  for (const Control& c : form.controls)
    if (!first && c.kind == Kind::Edit) first = &c;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->font.face, form.font.face);
  EXPECT_EQ(first->font.height, form.font.height);
}

// Exactly one Radio of each group is checked at start, and only Radio
// controls are checked.
TEST_P(FormTest, RadioGroupsHaveOneCheckedButton) {
  const Form& form = *GetParam();
  int checked = 0, radios = 0;
  for (const Control& c : form.controls) {
    if (c.kind != Kind::Radio) {
      EXPECT_FALSE(c.checked) << Describe(c);
      continue;
    }
    ++radios;
    checked += c.checked ? 1 : 0;
  }
  EXPECT_EQ(checked, radios > 0 ? 1 : 0);
}

// A form of fixed size has nothing that follows its size.
TEST_P(FormTest, OnlyAResizableFormAnchorsControls) {
  const Form& form = *GetParam();
  if (form.resizable) return;
  for (const Control& c : form.controls) EXPECT_EQ(c.anchor, Anchor::TopLeft) << Describe(c);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTest, ::testing::Values(&kForm1, &kForm2, &kForm3),
                         [](const auto& info) { return std::string(info.param->name); });

// The covered controls are exactly Panel1's children created before Panel2,
// which has Panel1's place and size and so lies above all of them.
TEST(Form1, Panel2CoversEveryOtherControlOfPanel1) {
  const Control& panel1 = ControlNamed(kForm1, "Panel1");
  const Control& panel2 = ControlNamed(kForm1, "Panel2");
  EXPECT_EQ(panel2.parent, "Panel1");
  EXPECT_EQ(panel2.rect, (Rect{0, 0, panel1.rect.width, panel1.rect.height}));
  bool afterPanel2 = false;
  for (const Control& c : kForm1.controls) {
    if (&c == &panel2) afterPanel2 = true;
    const bool underPanel2 = c.parent == "Panel1" && !afterPanel2 && &c != &panel2;
    EXPECT_EQ(c.covered, underPanel2) << Describe(c);
  }
}

TEST(Form1, TheFieldsAndTheToolTip) {
  EXPECT_EQ(ControlNamed(kForm1, "inv").tabOrder, 1);  // the focus starts in inv
  EXPECT_EQ(ControlNamed(kForm1, "Alfa").tabOrder, 2);
  EXPECT_EQ(ControlNamed(kForm1, kInvToolTip.control).kind, Kind::Edit);
  EXPECT_EQ(MenuItemNamed(kForm1, "N2").parent, "N1");
  EXPECT_EQ(MenuItemNamed(kForm1, "N4").parent, "N3");
}

// The working fields are the main window's Edits the user can reach, each
// named once: a field added to the design is listed there, and so reaches
// the window tests, which check every working field after each key.
TEST(Form1, TheWorkingFieldsAreItsUncoveredEdits) {
  std::set<std::string_view> working;
  for (const WorkingField& field : kWorkingFields) {
    EXPECT_TRUE(working.insert(field.name).second) << field.name;
    EXPECT_EQ(ControlNamed(kForm1, field.name).kind, Kind::Edit) << field.name;
  }
  std::set<std::string_view> uncoveredEdits;
  for (const Control& c : kForm1.controls)
    if (c.kind == Kind::Edit && !c.covered) uncoveredEdits.insert(c.name);
  EXPECT_EQ(working, uncoveredEdits);
}

// The main window's texts exactly as the user reads them, blanks and the
// Cyrillic "а" of "Угол  а =" included: the one place where they are spelt
// out, so that the window tests can compare with the design and a changed
// caption is a change of forms.h and of this table.
struct ShownText {
  std::string_view control;
  std::string_view text;
};
constexpr ShownText kForm1Texts[] = {
    {.control = "Label1", .text = "Значение инволюты X="},  // covered; the same as Label4
    {.control = "Edit1", .text = "Edit1"},
    {.control = "Label2", .text = "Программа вычисляет угол в уравнении типа"},
    {.control = "Label3", .text = "INV(X)=tg(a)-a"},
    {.control = "Button1", .text = "Вычислить >>>"},
    {.control = "Label4", .text = "Значение инволюты X="},
    {.control = "Label5", .text = "Программа вычисляет угол в уравнении типа"},
    {.control = "Label6", .text = "X=INV(a)=tg(a)-a"},
    {.control = "Label7", .text = "Угол  \u0430 ="},  // two blanks, a Cyrillic letter
    {.control = "Label8", .text = "(град)"},
    {.control = "inv", .text = "1.00"},
    {.control = "Alfa", .text = ""},
};

TEST(Form1, TheTextsTheUserReads) {
  for (const ShownText& row : kForm1Texts)
    EXPECT_EQ(ControlNamed(kForm1, row.control).text, row.text) << row.control;
  EXPECT_EQ(kForm1.caption, "Инволюта");
  EXPECT_EQ(kInvToolTip.text, "Введите значение инвалюты [0;4]");
}

// The main window's menu as the user reads it, in the bar's order: every
// caption, what kind of entry it is and whether it is checked at start-up.
// The confirmation of a change to the menu table, as kForm1Texts is of the
// controls' texts.
struct ShownMenuItem {
  std::string_view name;
  std::string_view parent;
  std::string_view caption;
  MenuKind kind = MenuKind::Command;
  bool checked = false;
};
// clang-format off
constexpr ShownMenuItem kForm1MenuTexts[] = {
    {.name = "N1",  .parent = "",   .caption = "Файл"},
    {.name = "N2",  .parent = "N1", .caption = "Выход"},
    {.name = "N5",  .parent = "",   .caption = "Вид"},
    {.name = "N6",  .parent = "N5", .caption = "2 знака после запятой",    .kind = MenuKind::Radio, .checked = true},
    {.name = "N7",  .parent = "N5", .caption = "4 знака после запятой",    .kind = MenuKind::Radio},
    {.name = "N8",  .parent = "N5", .caption = "6 знаков после запятой",   .kind = MenuKind::Radio},
    {.name = "N9",  .parent = "N5", .caption = "8 знаков после запятой",   .kind = MenuKind::Radio},
    {.name = "N10", .parent = "N5", .caption = "",                         .kind = MenuKind::Separator},
    {.name = "N11", .parent = "N5", .caption = "Градусы, минуты, секунды", .kind = MenuKind::Check},
    {.name = "N12", .parent = "N5", .caption = "Ввод с запятой",           .kind = MenuKind::Check},
    {.name = "N13", .parent = "N5", .caption = "",                         .kind = MenuKind::Separator},
    {.name = "N14", .parent = "N5", .caption = "Таблица…"},
    {.name = "N3",  .parent = "",   .caption = "Справка"},
    {.name = "N4",  .parent = "N3", .caption = "О программе"},
};
// clang-format on

TEST(Form1, TheMenuTheUserReads) {
  ASSERT_EQ(kForm1.menu.size(), std::size(kForm1MenuTexts));
  for (std::size_t i = 0; i < kForm1.menu.size(); ++i) {
    const MenuItem& item = kForm1.menu[i];
    const ShownMenuItem& row = kForm1MenuTexts[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(item.name, row.name);
    EXPECT_EQ(item.parent, row.parent);
    EXPECT_EQ(item.caption, row.caption);
    EXPECT_EQ(item.kind, row.kind);
    EXPECT_EQ(item.checked, row.checked);
    // No accelerator key: the captions carry no '&'.
    EXPECT_EQ(item.caption.find('&'), std::string_view::npos);
  }
}

// What a front end needs of a menu table to build it: a submenu before its
// entries, a submenu only on the bar, and in each submenu's run of Radio
// items exactly one checked at start-up.
TEST_P(FormTest, EveryMenuEntryFollowsItsSubmenuAndEachRadioGroupHasOneChecked) {
  const Form& form = *GetParam();
  std::set<std::string_view> submenus;
  int checkedInRun = -1;  // -1: not in a run of Radio items
  for (const MenuItem& item : form.menu) {
    SCOPED_TRACE(item.name);
    if (item.kind != MenuKind::Radio && checkedInRun >= 0) {
      EXPECT_EQ(checkedInRun, 1) << "the radio group before this item";
      checkedInRun = -1;
    }
    if (item.parent.empty()) {
      EXPECT_EQ(item.kind, MenuKind::Command) << "the bar holds submenus only";
      submenus.insert(item.name);
      continue;
    }
    EXPECT_TRUE(submenus.count(item.parent)) << "the submenu must come first";
    EXPECT_EQ(item.caption.empty(), item.kind == MenuKind::Separator);
    if (item.kind == MenuKind::Radio) checkedInRun = std::max(checkedInRun, 0) + item.checked;
    if (item.kind != MenuKind::Radio && item.kind != MenuKind::Check) {
      EXPECT_FALSE(item.checked);
    }
  }
  if (checkedInRun >= 0) {
    EXPECT_EQ(checkedInRun, 1);
  }
}

// The table window's texts as the user reads them, and its Tab order:
// direction, fields, list, button.
constexpr ShownText kForm3Texts[] = {
    {.control = "RadioButton1", .text = "Угол → инволюта"},
    {.control = "RadioButton2", .text = "Инволюта → угол"},
    {.control = "Label1", .text = "От"},
    {.control = "Label2", .text = "До"},
    {.control = "Label3", .text = "Шаг"},
    {.control = "Button1", .text = "Копировать"},
};

TEST(Form3, TheTextsTheOrderAndTheList) {
  for (const ShownText& row : kForm3Texts)
    EXPECT_EQ(ControlNamed(kForm3, row.control).text, row.text) << row.control;
  EXPECT_EQ(kForm3.caption, "Таблица инволют");
  EXPECT_TRUE(ControlNamed(kForm3, "RadioButton1").checked);
  int order = 1;
  for (std::string_view name :
       {"RadioButton1", "RadioButton2", "From", "To", "Step", "ListView1", "Button1"})
    EXPECT_EQ(ControlNamed(kForm3, name).tabOrder, order++) << name;
  EXPECT_TRUE(kForm3.resizable);
  EXPECT_EQ(ControlNamed(kForm3, "ListView1").anchor, Anchor::Stretch);
  // The status line and the button stay under the list.
  const Rect list = ControlNamed(kForm3, "ListView1").rect;
  for (std::string_view name : {"StatusLine", "Button1"})
    EXPECT_GE(ControlNamed(kForm3, name).rect.top, list.top + list.height) << name;
  EXPECT_EQ(kAngleTableColumns,
            (std::array<std::string_view, 3>{"Угол, °", "Угол, рад", "inv(a)"}));
  EXPECT_EQ(kInvoluteTableColumns,
            (std::array<std::string_view, 3>{"inv(a)", "Угол, °", "Угол, рад"}));
}

TEST(Form2, TheAboutTextKeepsItsBlanksAndItsLineBreaks) {
  EXPECT_EQ(kAboutLines.front(), "Программа разработанна для ");
  EXPECT_EQ(kAboutLines.back(), "               бесплатно.");
  const std::string crlf = AboutText("\r\n");
  EXPECT_EQ(crlf.substr(0, kAboutLines[0].size() + 2), std::string(kAboutLines[0]) + "\r\n");
  EXPECT_EQ(crlf.substr(crlf.size() - kAboutLines[11].size()), kAboutLines[11]);
  EXPECT_EQ(AboutText("\n").find("\n\n"), AboutText("\n").find("=Y") + 2);  // line 5 is empty
}

TEST(Describe, NamesAControlByItsNameAndPurpose) {
  EXPECT_EQ(Describe(ControlNamed(kForm1, "Label4")), "Label4 (caption of inv)");
}

TEST(ControlNamedDeathTest, AnUnknownNameStopsTheProgram) {
  EXPECT_DEATH(ControlNamed(kForm1, "NoSuchControl"), "");
}

}  // namespace
}  // namespace design
