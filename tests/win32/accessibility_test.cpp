// What a Windows screen reader finds in the windows through MSAA: the
// covered controls reported invisible, though they stay enabled and in
// place; the fields named by the captions beside them, the angle field
// described by its unit, a red entry said in the description; the About
// memo named. Wine answers the
// questions a screen reader asks (AccessibleObjectFromWindow, get_accState,
// get_accName), though its window objects report no state of their own;
// what it cannot show is how a real screen reader walks the tree.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>
#include <string_view>

#include "design/accessible.h"
#include "design/forms.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"
#include "win32/text.h"

namespace {

using namespace win32_test;

struct Asked {
  bool found = false;
  long state = 0;
  long role = 0;
  std::wstring name;
  std::wstring value;
  std::wstring description;
};

// The text a get_acc* method gives through `ask`, freed; empty when it gives
// none.
template <typename Ask>
std::wstring Text(Ask ask) {
  BSTR text = nullptr;
  std::wstring taken;
  if (SUCCEEDED(ask(&text)) && text) taken = text;
  SysFreeString(text);
  return taken;
}
// What a screen reader gets of `window`'s accessible `object`: its state,
// role, name, value and description.
Asked Ask(HWND window, LONG object) {
  Asked asked;
  IAccessible* accessible = nullptr;
  // __uuidof: MinGW's import library has no IID_IAccessible of its own.
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(object), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible))) ||
      !accessible)
    return asked;
  asked.found = true;
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT answer;
  VariantInit(&answer);
  if (SUCCEEDED(accessible->get_accState(self, &answer)) && answer.vt == VT_I4)
    asked.state = answer.lVal;
  VariantClear(&answer);
  if (SUCCEEDED(accessible->get_accRole(self, &answer)) && answer.vt == VT_I4)
    asked.role = answer.lVal;
  VariantClear(&answer);
  asked.name = Text([&](BSTR* text) { return accessible->get_accName(self, text); });
  asked.value = Text([&](BSTR* text) { return accessible->get_accValue(self, text); });
  asked.description = Text([&](BSTR* text) { return accessible->get_accDescription(self, text); });
  accessible->Release();
  return asked;
}

std::wstring Designed(const design::Form& form, std::string_view control) {
  return win32_window::Wide(design::ControlNamed(form, control).text);
}

using AccessibilityTest = MainWindowTest;

TEST_F(AccessibilityTest, CoveredControlsAreInvisibleToScreenReadersTheOthersNot) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring label4 =
      win32_window::Wide(design::ControlNamed(design::kForm1, "Label4").text);
  // clang-format off
  const struct {
    const char* name;
    HWND window;
    bool covered;
    const wchar_t* accessibleName;  // what a reader would say; null: not checked
  } controls[] = {
      {.name = "Edit1", .window = form_->Edit1, .covered = true, .accessibleName = nullptr},
      {.name = "Button1", .window = form_->Button1, .covered = true, .accessibleName = L"Вычислить >>>"},  // the standard object's answer
      {.name = "Label1", .window = form_->Label1, .covered = true, .accessibleName = nullptr},
      {.name = "Label2", .window = form_->Label2, .covered = true, .accessibleName = nullptr},
      {.name = "Label3", .window = form_->Label3, .covered = true, .accessibleName = nullptr},
      {.name = "inv", .window = form_->inv, .covered = false, .accessibleName = nullptr},
      {.name = "Alfa", .window = form_->Alfa, .covered = false, .accessibleName = nullptr},
      {.name = "Label4", .window = form_->Label4, .covered = false, .accessibleName = label4.c_str()},  // the design's caption
      {.name = "Panel2", .window = form_->Panel2, .covered = false, .accessibleName = nullptr},
  };
  // clang-format on
  for (const auto& control : controls) {
    for (const LONG object : {OBJID_WINDOW, OBJID_CLIENT}) {
      SCOPED_TRACE(std::string(control.name) + (object == OBJID_WINDOW ? " window" : " client"));
      const Asked asked = Ask(control.window, object);
      ASSERT_TRUE(asked.found);
      EXPECT_EQ((asked.state & STATE_SYSTEM_INVISIBLE) != 0, control.covered);
      EXPECT_FALSE(asked.state & STATE_SYSTEM_UNAVAILABLE);  // enabled, all of them
      if (control.accessibleName && object == OBJID_CLIENT) {
        EXPECT_EQ(asked.name, control.accessibleName);
      }
    }
    // The window itself is as it was: enabled, shown, where the design has it.
    EXPECT_TRUE(IsWindowEnabled(control.window)) << control.name;
    EXPECT_TRUE(IsWindowVisible(control.window)) << control.name;
  }
  CoUninitialize();
}

// The names, literal: "Значение инволюты X=", "Угол а =" (one blank where
// the caption has two, the Cyrillic "а"), "(град)", "Недопустимое значение".
constexpr wchar_t kInvName[] =
    L"\u0417\u043d\u0430\u0447\u0435\u043d\u0438\u0435 "
    L"\u0438\u043d\u0432\u043e\u043b\u044e\u0442\u044b X=";
constexpr wchar_t kAlfaName[] = L"\u0423\u0433\u043e\u043b \u0430 =";
constexpr wchar_t kUnit[] = L"(\u0433\u0440\u0430\u0434)";
constexpr wchar_t kInvalid[] =
    L"\u041d\u0435\u0434\u043e\u043f\u0443\u0441\u0442\u0438\u043c\u043e\u0435 "
    L"\u0437\u043d\u0430\u0447\u0435\u043d\u0438\u0435";

TEST_F(AccessibilityTest, FieldsAreNamedByTheirCaptionsAndARedEntryIsSaid) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // The captions as the design spells them, two blanks in Label7's.
  ASSERT_EQ(Designed(design::kForm1, "Label7"), L"\u0423\u0433\u043e\u043b  \u0430 =");
  ASSERT_EQ(Designed(design::kForm1, "Label8"), kUnit);
  struct Row {
    const char* name;
    HWND window;
    std::wstring value, description;
    const wchar_t* accessibleName;
  };
  const auto expect = [](const Row& row) {
    for (const LONG object : {OBJID_CLIENT, OBJID_WINDOW}) {
      SCOPED_TRACE(std::string(row.name) + (object == OBJID_WINDOW ? " window" : " client"));
      const Asked asked = Ask(row.window, object);
      ASSERT_TRUE(asked.found);
      EXPECT_EQ(asked.name, row.accessibleName);
      EXPECT_EQ(asked.description, row.description);
      EXPECT_FALSE(asked.state & STATE_SYSTEM_INVISIBLE);
      if (object == OBJID_CLIENT) {  // the edit's own, as the system gives them
        EXPECT_EQ(asked.role, ROLE_SYSTEM_TEXT);
        EXPECT_EQ(asked.value, row.value);
      }
    }
  };
  // At start: inv "1.00", Alfa empty; nothing red.
  expect({"inv", form_->inv, L"1.00", L"", kInvName});
  expect({"Alfa", form_->Alfa, L"", kUnit, kAlfaName});

  // "5" in inv: beyond its range, red; the description says so, and Alfa's
  // stays as it was.
  PressKey('A', kControl);
  TypeCharacter(L'5');
  ASSERT_TRUE(PumpUntil([&] { return TextOf(form_->inv) == L"5"; }));
  Pump();
  expect({"inv", form_->inv, L"5", kInvalid, kInvName});
  expect({"Alfa", form_->Alfa, TextOf(form_->Alfa), kUnit, kAlfaName});

  // Back to an accepted text: the description is gone again.
  PressKey(VK_BACK);
  TypeCharacter(L'2');
  ASSERT_TRUE(PumpUntil([&] { return TextOf(form_->inv) == L"2"; }));
  Pump();
  expect({"inv", form_->inv, L"2", L"", kInvName});

  // "95" in Alfa: red, the unit and the rejection both said.
  tabTo(form_->Alfa);
  PressKey('A', kControl);
  TypeCharacter(L'9');
  TypeCharacter(L'5');
  ASSERT_TRUE(PumpUntil([&] { return TextOf(form_->Alfa) == L"95"; }));
  Pump();
  expect({"Alfa", form_->Alfa, L"95", std::wstring(kUnit) + L". " + kInvalid, kAlfaName});

  // The tab order is the design's still: Alfa, then inv.
  tabTo(form_->inv);
  CoUninitialize();
}

TEST_F(AccessibilityTest, TheAboutMemoHasAName) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  about_->show();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(about_->Form2) != FALSE; }));
  for (const LONG object : {OBJID_CLIENT, OBJID_WINDOW}) {
    const Asked asked = Ask(about_->Memo1, object);
    ASSERT_TRUE(asked.found);
    // "Сведения о программе"
    EXPECT_EQ(asked.name,
              L"\u0421\u0432\u0435\u0434\u0435\u043d\u0438\u044f \u043e "
              L"\u043f\u0440\u043e\u0433\u0440\u0430\u043c\u043c\u0435");
    if (object == OBJID_CLIENT) {
      EXPECT_EQ(asked.role, ROLE_SYSTEM_TEXT);
      EXPECT_EQ(asked.value, win32_window::Wide(design::AboutText("\r\n")));
    }
  }
  about_->hide();
  CoUninitialize();
}

}  // namespace
