// The overflow error box as a user meets it: owned by the main window,
// every window of the program disabled while it shows, answered with a real
// Enter or a real click, and typing going on in the field afterwards with no
// click.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/fp_setting.h"
#include "tests/support/window_cases.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"
#include "win32/error_box.h"
#include "win32/text.h"

namespace {

using namespace win32_test;

// What a second thread saw of the box while it showed, before it answered it.
struct BoxSeen {
  std::atomic<bool> answered{false};
  HWND owner = nullptr;
  LONG_PTR exStyle = 0;
  bool mainEnabled = true;
  bool aboutEnabled = true;
};

// Waits up to 10 s for the box to be the foreground window, notes what it
// sees, then answers it as a user does: Enter, or a click on its OK button.
std::thread AnswerErrorBox(BoxSeen& seen, HWND main, HWND about, bool byMouse) {
  return std::thread([&seen, main, about, byMouse] {
    const std::wstring caption = win32_window::ApplicationTitle();
    for (int i = 0; i < 500; ++i) {
      HWND box = FindWindowW(L"#32770", caption.c_str());
      if (!box || !IsWindowVisible(box) || GetForegroundWindow() != box) {
        Sleep(20);
        continue;
      }
      Sleep(100);  // let it settle
      seen.owner = GetWindow(box, GW_OWNER);
      seen.exStyle = GetWindowLongPtrW(box, GWL_EXSTYLE);
      seen.mainEnabled = IsWindowEnabled(main) != FALSE;
      seen.aboutEnabled = IsWindowEnabled(about) != FALSE;
      if (byMouse) {
        const RECT ok = WindowRectOf(GetDlgItem(box, IDOK));
        ClickAt({(ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2});
      } else {
        PressKey(VK_RETURN);
      }
      seen.answered = true;
      return;
    }
  });
}

struct AnswerCase {
  const char* name;
  bool aboutOpen;  // the About window shown, not active, when the box comes
  bool byMouse;    // OK clicked; otherwise Enter
};

class ErrorBoxTest : public MainWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ErrorBoxTest, OwnedByTheMainWindowAndTypingGoesOnInTheField) {
  const AnswerCase& c = GetParam();
  about_->build();  // shown or not, it is there
  if (c.aboutOpen) {
    form_->N4Click();
    ASSERT_TRUE(PumpUntil([&] { return about_->isVisible(); }));
    ASSERT_TRUE(Activate(form_->Form1));
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }));
  }
  // All but the last key are read and rejected; the last one overflows.
  const std::wstring overflowing = win32_window::Wide(fields::testing::kOverflowKeys);
  ASSERT_FALSE(
      typeInto(form_->inv, form_->Alfa, overflowing.substr(0, overflowing.size() - 1)).empty());

  BoxSeen seen;
  std::thread answer = AnswerErrorBox(seen, form_->Form1, about_->Form2, c.byMouse);
  TypeCharacter(overflowing.back());
  const bool answered = PumpUntil(
      [&] {
        return seen.answered && !FindWindowW(L"#32770", win32_window::ApplicationTitle().c_str());
      },
      15000);
  answer.join();
  ASSERT_TRUE(answered);
  EXPECT_EQ(seen.owner, form_->Form1);
  EXPECT_FALSE(seen.exStyle & WS_EX_APPWINDOW);  // owned: no taskbar button of its own
  EXPECT_FALSE(seen.mainEnabled);                // task-modal
  EXPECT_EQ(seen.aboutEnabled, !c.aboutOpen);    // a hidden window is left alone
  EXPECT_EQ(platform::X87ControlWord(), platform::kX87ControlWord);

  // No click, no activation by the test: the window and the field are back.
  EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == form_->Form1; }, 3000));
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }, 3000));
  EXPECT_TRUE(IsWindowEnabled(form_->Form1));
  EXPECT_TRUE(IsWindowEnabled(about_->Form2));
  EXPECT_EQ(about_->isVisible(), c.aboutOpen);
  EXPECT_EQ(TextOf(form_->inv), overflowing);

  // Backspaces down to nothing, then "2": Alfa shows the angle for 2
  // ("73.02" with the fixture's ".", ",").
  const std::vector<std::wstring> alfa =
      typeInto(form_->inv, form_->Alfa, std::wstring(overflowing.size(), L'\b') + L"2");
  ASSERT_FALSE(alfa.empty());
  EXPECT_EQ(TextOf(form_->inv), L"2");
  EXPECT_EQ(Narrow(alfa.back()), "73.02");  // the angle of 2 is 73.0173°
  EXPECT_EQ(TextColorOf(form_->inv), kBlack);
  EXPECT_EQ(TextColorOf(form_->Alfa), kBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ErrorBoxTest,
    ::testing::Values(AnswerCase{.name = "Enter", .aboutOpen = false, .byMouse = false},
                      AnswerCase{.name = "Click", .aboutOpen = false, .byMouse = true},
                      AnswerCase{.name = "EnterWithAboutOpen", .aboutOpen = true, .byMouse = false},
                      AnswerCase{.name = "ClickWithAboutOpen", .aboutOpen = true, .byMouse = true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
