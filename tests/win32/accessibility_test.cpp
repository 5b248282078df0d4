// What a Windows screen reader finds in the main window through MSAA: the
// covered controls reported invisible, though they stay enabled and in
// place, and the seen ones as the system reports them. Wine answers the
// questions a screen reader asks (AccessibleObjectFromWindow, get_accState,
// get_accName), though its window objects report no state of their own;
// what it cannot show is how a real screen reader walks the tree.
#include <windows.h>

#include <gtest/gtest.h>
#include <oleacc.h>

#include <string>

#include "design/forms.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"
#include "win32/text.h"

namespace {

using namespace win32_test;

struct Asked {
  bool found = false;
  long state = 0;
  std::wstring name;
};

// The state and name of `window`'s accessible `object`, as a screen reader
// gets them.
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
  VARIANT state;
  VariantInit(&state);
  if (SUCCEEDED(accessible->get_accState(self, &state)) && state.vt == VT_I4)
    asked.state = state.lVal;
  VariantClear(&state);
  BSTR name = nullptr;
  if (SUCCEEDED(accessible->get_accName(self, &name)) && name) {
    asked.name = name;
    SysFreeString(name);
  }
  accessible->Release();
  return asked;
}

using AccessibilityTest = MainWindowTest;

TEST_F(AccessibilityTest, CoveredControlsAreInvisibleToScreenReadersTheOthersNot) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::wstring label4 =
      win32_window::Wide(design::ControlNamed(design::kForm1, "Label4").text);
  const struct {
    const char* name;
    HWND window;
    bool covered;
    const wchar_t* accessibleName;  // what a reader would say; null: not checked
  } controls[] = {
      {"Edit1", form_->Edit1, true, nullptr},
      {"Button1", form_->Button1, true, L"Вычислить >>>"},  // the standard object's answer
      {"Label1", form_->Label1, true, nullptr},
      {"Label2", form_->Label2, true, nullptr},
      {"Label3", form_->Label3, true, nullptr},
      {"inv", form_->inv, false, nullptr},
      {"Alfa", form_->Alfa, false, nullptr},
      {"Label4", form_->Label4, false, label4.c_str()},  // the design's caption
      {"Panel2", form_->Panel2, false, nullptr},
  };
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

}  // namespace
