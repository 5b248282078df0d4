// The main window's View menu driven as a user drives it under wine: real
// keys (Alt or F10, the arrows, Enter) and real clicks through SendInput, the
// items' states read back from the menu as screen readers read them, and the
// shared choice cases with the literal texts both fields must show.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "computation/field_texts.h"
#include "design/forms.h"
#include "platform/fp_setting.h"
#include "tests/support/choice_cases.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"
#include "win32/error_box.h"
#include "win32/text.h"
#include "win32/tform1.h"

namespace {

using namespace win32_test;
using fields::testing::ChoiceCase;
using fields::testing::Color;
using fields::testing::Edited;
using fields::testing::Shown;
using win32_window::TForm1;

// The menu's own state of the design's item `name`: what MSAA's menu item
// objects report as checked.
bool Checked(HMENU menu, std::string_view name) {
  return (GetMenuState(menu, TForm1::CommandOf(name), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

// The View menu's states show `choice`.
void ExpectMenuShows(HMENU view, const computation::TextChoice& choice) {
  EXPECT_EQ(Checked(view, "N6"), choice.decimals == 2);
  EXPECT_EQ(Checked(view, "N7"), choice.decimals == 4);
  EXPECT_EQ(Checked(view, "N8"), choice.decimals == 6);
  EXPECT_EQ(Checked(view, "N9"), choice.decimals == 8);
  EXPECT_EQ(Checked(view, "N11"), choice.dms);
  EXPECT_EQ(Checked(view, "N12"), choice.commaInput);
}

// The View menu's item `name` chosen by the keyboard: Alt puts the bar under
// the keyboard and Right moves to the View menu, where Down opens it at its
// first entry; F10 opens the first menu at once, and Right then opens the
// View menu at its first entry. Down moves on (separators are skipped), Enter
// chooses. The keys go in at once, for the menu's own loop to read.
void ChooseByKeys(std::string_view name, bool f10 = false) {
  std::vector<WORD> keys{static_cast<WORD>(f10 ? VK_F10 : VK_MENU)};
  keys.insert(keys.end(), static_cast<std::size_t>(fields::testing::BarPosition("N5")), VK_RIGHT);
  if (!f10) keys.push_back(VK_DOWN);
  keys.insert(keys.end(), static_cast<std::size_t>(fields::testing::KeyboardPosition(name)),
              VK_DOWN);
  keys.push_back(VK_RETURN);
  PressKeys(keys);
}

// The menu window the system shows for an open popup menu, if any.
HWND OpenPopup() {
  HWND popup = FindWindowW(L"#32768", nullptr);
  return popup && IsWindowVisible(popup) ? popup : nullptr;
}

// The View menu's item `name` chosen with the mouse: a click on "Вид" in the
// bar, then, once the menu is open, a click on the item. The menu's own loop
// runs inside this thread's message pump, so the second click comes from a
// helper thread that waits for the menu to appear. Returns whether both
// clicks were made.
bool ChooseByMouse(const TForm1& form, std::string_view name) {
  RECT bar{};
  if (!GetMenuItemRect(form.Form1, form.MainMenu1, fields::testing::BarPosition("N5"), &bar))
    return false;
  std::atomic<bool> clicked{false};
  const UINT position = static_cast<UINT>([&] {
    // The entry's place among all of the View menu's entries, separators too.
    const design::MenuItem& wanted = design::MenuItemNamed(design::kForm1, name);
    int at = 0;
    for (const design::MenuItem& item : design::kForm1.menu) {
      if (&item == &wanted) break;
      if (item.parent == wanted.parent) ++at;
    }
    return at;
  }());
  std::thread second([&] {
    for (int i = 0; i < 250 && !clicked; ++i) {
      RECT entry{};
      if (OpenPopup() && GetMenuItemRect(nullptr, form.N5, position, &entry)) {
        Sleep(30);  // let the menu settle under the pointer
        ClickAt({(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2});
        clicked = true;
        return;
      }
      Sleep(20);
    }
  });
  ClickAt({(bar.left + bar.right) / 2, (bar.top + bar.bottom) / 2});
  const bool closed = PumpUntil([&] { return clicked && !OpenPopup(); }, 8000);
  second.join();
  Pump();
  return closed;
}

using ViewMenuTest = MainWindowTest;

TEST_F(ViewMenuTest, IsTheDesigns) {
  HMENU view = form_->N5;
  ASSERT_TRUE(view);
  ASSERT_EQ(GetMenuItemCount(view), 9);
  struct Entry {
    std::wstring caption;
    UINT type;  // MFT_RADIOCHECK, MFT_SEPARATOR or MFT_STRING
    bool checked;
  };
  // clang-format off
  const Entry entries[] = {
      {.caption = L"2 знака после запятой", .type = MFT_RADIOCHECK, .checked = true},
      {.caption = L"4 знака после запятой", .type = MFT_RADIOCHECK, .checked = false},
      {.caption = L"6 знаков после запятой", .type = MFT_RADIOCHECK, .checked = false},
      {.caption = L"8 знаков после запятой", .type = MFT_RADIOCHECK, .checked = false},
      {.caption = L"", .type = MFT_SEPARATOR, .checked = false},
      {.caption = L"Градусы, минуты, секунды", .type = MFT_STRING, .checked = false},
      {.caption = L"Ввод с запятой", .type = MFT_STRING, .checked = false},
      {.caption = L"", .type = MFT_SEPARATOR, .checked = false},
      {.caption = L"Таблица…", .type = MFT_STRING, .checked = false},
  };
  // clang-format on
  for (int i = 0; i < 9; ++i) {
    wchar_t text[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_STRING | MIIM_ID;
    info.dwTypeData = text;
    info.cch = 64;
    ASSERT_TRUE(GetMenuItemInfoW(view, static_cast<UINT>(i), TRUE, &info)) << i;
    EXPECT_EQ(std::wstring(text), entries[i].caption) << i;
    EXPECT_EQ(info.fType & (MFT_RADIOCHECK | MFT_SEPARATOR), entries[i].type) << i;
    EXPECT_EQ((info.fState & MFS_CHECKED) != 0, entries[i].checked) << i;
    EXPECT_EQ(info.fState & MFS_DISABLED, 0u) << i;
  }
  ExpectMenuShows(view, {});
}

class ViewMenuKeysTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewMenuKeysTest, ChoosesAndChecksByTheKeyboard) {
  const bool f10 = GetParam();
  ChooseByKeys("N8", f10);
  ASSERT_TRUE(PumpUntil([&] { return Checked(form_->N5, "N8"); }));
  ExpectMenuShows(form_->N5, {.decimals = 6});
  // The focus is back in inv.
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }));
  ChooseByKeys("N11", f10);
  ASSERT_TRUE(PumpUntil([&] { return Checked(form_->N5, "N11"); }));
  ExpectMenuShows(form_->N5, {.decimals = 6, .dms = true});
  ChooseByKeys("N11", f10);
  ASSERT_TRUE(PumpUntil([&] { return !Checked(form_->N5, "N11"); }));
  ExpectMenuShows(form_->N5, {.decimals = 6});
  // Esc twice leaves the menu, and the bar, as they were.
  PressKeys({static_cast<WORD>(f10 ? VK_F10 : VK_MENU), VK_DOWN, VK_ESCAPE, VK_ESCAPE});
  Pump(100);
  EXPECT_FALSE(OpenPopup());
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }));
  ExpectMenuShows(form_->N5, {.decimals = 6});
  EXPECT_FALSE(TakeQuit());
}

INSTANTIATE_TEST_SUITE_P(Keys, ViewMenuKeysTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "F10" : "Alt"; });

TEST_F(ViewMenuTest, ChoosesAndChecksByTheMouse) {
  ASSERT_TRUE(ChooseByMouse(*form_, "N9"));
  ExpectMenuShows(form_->N5, {.decimals = 8});
  ASSERT_TRUE(ChooseByMouse(*form_, "N9"));  // chosen again: stays checked
  ExpectMenuShows(form_->N5, {.decimals = 8});
  ASSERT_TRUE(ChooseByMouse(*form_, "N12"));
  ExpectMenuShows(form_->N5, {.decimals = 8, .commaInput = true});
  ASSERT_TRUE(ChooseByMouse(*form_, "N6"));
  ASSERT_TRUE(ChooseByMouse(*form_, "N12"));
  ExpectMenuShows(form_->N5, {});
  ASSERT_TRUE(ChooseByMouse(*form_, "N14"));  // the table window is not this window's
  EXPECT_TRUE(IsWindowVisible(form_->Form1));
  ExpectMenuShows(form_->N5, {});
  EXPECT_FALSE(TakeQuit());
}

// A row of the shared choice cases in a window made with the row's
// separators; the system's window-text color is changed meanwhile, so that
// a field the program never colored can be told from a black one.
class ChoiceCaseTest : public MainWindowTest, public ::testing::WithParamInterface<ChoiceCase> {
 protected:
  computation::Separators separatorsAtStart() const override {
    return fields::testing::SeparatorsOf(GetParam().locale);
  }

  // Both fields show `Alfa` and `inv`, once the window has had the time to
  // show them.
  void expectShown(const Shown& Alfa, const Shown& inv, const std::string& when) {
    const auto colorOf = [](Color color) {
      return color == Color::WindowText ? GetSysColor(COLOR_WINDOWTEXT)
             : color == Color::Black    ? kBlack
                                        : kRed;
    };
    for (const auto& [field, want] : {std::pair{form_->Alfa, Alfa}, std::pair{form_->inv, inv}}) {
      const std::wstring text = win32_window::Wide(want.text);
      PumpUntil([&] { return TextOf(field) == text; }, 2000);
      EXPECT_EQ(Narrow(TextOf(field)), want.text) << when;
      EXPECT_EQ(TextColorOf(field), colorOf(want.color))
          << when << ": " << (field == form_->Alfa ? "Alfa" : "inv") << " not " << want;
    }
  }
};

TEST_P(ChoiceCaseTest, ShowsTheTextsOfTheChoice) {
  const ChoiceCase& c = GetParam();
  ScopedWindowTextColor navy(RGB(0, 0, 128));
  // Chosen by the keyboard before anything is typed: nothing is computed.
  for (const std::string_view item : fields::testing::ItemsToChoose({}, c.choice)) {
    const bool was = Checked(form_->N5, item);
    ChooseByKeys(item);
    ASSERT_TRUE(PumpUntil([&] { return Checked(form_->N5, item) != was; })) << item;
  }
  ExpectMenuShows(form_->N5, c.choice);
  expectShown(fields::testing::kAlfaAtStart, fields::testing::kInvAtStart, "after the choice");
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }));

  HWND field = c.field == Edited::Alfa ? form_->Alfa : form_->inv;
  if (c.field == Edited::Alfa) tabTo(form_->Alfa);
  PressKey('A', kControl);
  const std::wstring keys = win32_window::Wide(c.keys);
  if (c.pasted) {
    ASSERT_TRUE(SetClipboardText(keys));
    PressKey('V', kControl);
  } else {
    for (const char32_t key : fields::testing::CodePoints(c.keys)) {
      if (key == U'\b')
        PressKey(VK_BACK);
      else
        TypeCharacter(static_cast<wchar_t>(key));
      Pump(0);
    }
  }
  ASSERT_TRUE(PumpUntil([&] { return TextOf(field) == keys; })) << Narrow(TextOf(field));
  Pump();
  expectShown(c.Alfa, c.inv, "after the keys");
  if (!c.then) return;

  // Chosen again with the mouse.
  for (const std::string_view item : fields::testing::ItemsToChoose(c.choice, *c.then))
    ASSERT_TRUE(ChooseByMouse(*form_, item)) << item;
  ExpectMenuShows(form_->N5, *c.then);
  expectShown(c.AlfaThen, c.invThen, "after the second choice");
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == field; }));
}

INSTANTIATE_TEST_SUITE_P(Rows, ChoiceCaseTest, ::testing::ValuesIn(fields::testing::kChoiceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An overflow of the number reader while a choice is applied: the typed
// "1e5000" stays in inv, the field typed last, and a precision chosen then
// reads it again. The error box is shown as for a key, and the window works
// on with the menu as the user chose it.
TEST_F(ViewMenuTest, AnOverflowWhileAChoiceIsAppliedShowsTheErrorBox) {
  for (int shown = 0; shown < 2; ++shown) {
    std::atomic<bool> found{false};
    std::wstring text;
    std::thread answer([&] {
      for (int i = 0; i < 500 && !found; ++i) {
        HWND box = FindWindowW(L"#32770", win32_window::ApplicationTitle().c_str());
        if (!box || !IsWindowVisible(box)) {
          Sleep(20);
          continue;
        }
        Sleep(50);
        text = TextOf(GetDlgItem(box, 0xFFFF));
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        found = true;
      }
    });
    if (shown == 0) {
      for (const wchar_t key : std::wstring(L"1e5000")) TypeCharacter(key);
    } else {
      ChooseByKeys("N8");
    }
    const bool seen = PumpUntil([&] { return found.load(); }, 15000);
    answer.join();
    ASSERT_TRUE(seen) << (shown ? "no error box for the choice" : "no error box for the keys");
    EXPECT_EQ(text, L"Floating point overflow.");
    Pump();
    ASSERT_TRUE(Activate(form_->Form1));
  }
  EXPECT_EQ(platform::X87ControlWord(), platform::kX87ControlWord);
  ExpectMenuShows(form_->N5, {.decimals = 6});
  EXPECT_EQ(TextOf(form_->inv), L"1e5000");
  EXPECT_EQ(TextColorOf(form_->inv), kBlack);
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }));
  PressKey('A', kControl);
  TypeCharacter(L'1');
  EXPECT_TRUE(PumpUntil([&] { return TextOf(form_->Alfa) == L"64.874162"; }))
      << Narrow(TextOf(form_->Alfa));
}

}  // namespace
