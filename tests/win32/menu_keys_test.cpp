// The menu bar from the keyboard, seen from inside the menu's own loop: F10
// opens the first menu (the convention of the Linux desktops, which the Qt
// program keeps too), a lone Alt highlights the first menu and opens
// nothing, as Windows does.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"

namespace {

using namespace win32_test;

// What the menu shows while its loop runs, looked at once from a timer that
// the loop dispatches, which then ends the menu.
struct Seen {
  bool looked = false;
  HMENU bar = nullptr;  // the form's menu bar, set before
  bool firstHighlighted = false;
  HMENU popup = nullptr;  // the menu of the open drop-down, if one is shown
};
Seen seen;

void CALLBACK Look(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (seen.looked) return;
  seen.looked = true;
  seen.firstHighlighted = (GetMenuState(seen.bar, 0, MF_BYPOSITION) & MF_HILITE) != 0;
  HWND shown = FindWindowW(L"#32768", nullptr);  // the drop-down's window class
  if (shown && IsWindowVisible(shown))
    seen.popup = reinterpret_cast<HMENU>(SendMessageW(shown, MN_GETHMENU, 0, 0));
  EndMenu();
}

using MenuKeysTest = MainWindowTest;

TEST_F(MenuKeysTest, F10OpensTheFirstMenuALoneAltHighlightsIt) {
  // clang-format off
  const struct {
    const char* name;
    WORD key;
    bool opens;  // the first menu drops down
  } cases[] = {
      {.name = "F10", .key = VK_F10, .opens = true},
      {.name = "Alt", .key = VK_MENU, .opens = false},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    seen = Seen{.bar = form_->MainMenu1};
    ASSERT_NE(SetTimer(nullptr, 0, 400, Look), 0u);
    PressKey(c.key);
    ASSERT_TRUE(PumpUntil([] { return seen.looked; }));
    Pump();
    EXPECT_TRUE(seen.firstHighlighted);
    EXPECT_EQ(seen.popup, c.opens ? form_->N1 : nullptr);
    // The menu gone, the focus is back in the field it left.
    EXPECT_EQ(GetFocus(), form_->inv);
  }
}

}  // namespace
