// The About window under wine: the memo, the OK button and the keys that
// hide the window or do not, driven by real keys and clicks.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "design/forms.h"
#include "tests/win32/window_test.h"
#include "win32/form_builder.h"
#include "win32/text.h"
#include "win32/tform2.h"

namespace {

using namespace win32_test;
using win32_window::TForm2;

class TForm2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    about_ = std::make_unique<TForm2>();
    about_->build();  // hidden, as the first showing would find it
    TakeQuit();
  }
  void TearDown() override {
    about_.reset();
    Pump(0);
  }

  bool showActive() {
    about_->show();
    return Activate(about_->Form2) && PumpUntil([&] { return IsChild(about_->Form2, GetFocus()); });
  }

  std::unique_ptr<TForm2> about_;
};

TEST_F(TForm2Test, MemoHoldsTheAboutTextReadOnlyWrappedWithoutScrollBars) {
  EXPECT_EQ(TextOf(about_->Form2), L"О программе");
  EXPECT_EQ(TextOf(about_->Memo1), win32_window::Wide(design::AboutText("\r\n")));
  const LONG_PTR style = GetWindowLongPtrW(about_->Memo1, GWL_STYLE);
  EXPECT_TRUE(style & ES_MULTILINE);
  EXPECT_TRUE(style & ES_READONLY);
  EXPECT_FALSE(style & ES_AUTOHSCROLL);  // wrapped at its width
  EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
  // Its twelve lines, the long ones wrapped, all fit: the first line shown
  // is the first, and the last line lies within the memo.
  EXPECT_EQ(SendMessageW(about_->Memo1, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
  const LRESULT lines = SendMessageW(about_->Memo1, EM_GETLINECOUNT, 0, 0);
  EXPECT_GE(lines, 12);
  const LRESULT lastChar = SendMessageW(about_->Memo1, EM_LINEINDEX, lines - 1, 0);
  const LRESULT where = SendMessageW(about_->Memo1, EM_POSFROMCHAR, lastChar, 0);
  RECT client;
  GetClientRect(about_->Memo1, &client);
  EXPECT_LT(static_cast<short>(HIWORD(where)), client.bottom);

  // The background is the system's active-border color.
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(GetParent(about_->Memo1), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(about_->Memo1));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_ACTIVEBORDER));
  DeleteDC(dc);
}

TEST_F(TForm2Test, TypingChangesNothingYetTheTextCanBeCopied) {
  ASSERT_TRUE(showActive());
  ASSERT_EQ(GetFocus(), about_->Memo1);  // the first showing starts in the memo
  const std::wstring before = TextOf(about_->Memo1);
  for (wchar_t c : std::wstring(L"x1 ")) TypeCharacter(c);
  PressKey(VK_BACK);
  PressKey(VK_DELETE);
  PressKey('X', kControl);
  PressKey('V', kControl);
  Pump(100);
  EXPECT_EQ(TextOf(about_->Memo1), before);
  EXPECT_TRUE(about_->isVisible());

  PressKey('A', kControl);
  PressKey('C', kControl);
  Pump(100);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  std::wstring copied = data ? static_cast<const wchar_t*>(GlobalLock(data)) : L"";
  if (data) GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(copied, before);
}

TEST_F(TForm2Test, TabMovesBetweenMemoAndButton) {
  ASSERT_TRUE(showActive());
  const std::wstring before = TextOf(about_->Memo1);
  // clang-format off
  const struct {
    unsigned modifiers;
    HWND focus;
  } steps[] = {
      {.modifiers = kNone, .focus = about_->BitBtn1},
      {.modifiers = kNone, .focus = about_->Memo1},
      {.modifiers = kShift, .focus = about_->BitBtn1},
      {.modifiers = kShift, .focus = about_->Memo1},
  };
  // clang-format on
  for (const auto& step : steps) {
    PressKey(VK_TAB, step.modifiers);
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == step.focus; }));
  }
  EXPECT_EQ(TextOf(about_->Memo1), before);  // no Tab typed into the memo
}

struct KeyCase {
  const char* name;
  bool onButton;  // the focus on BitBtn1, else on Memo1
  WORD key;
  unsigned modifiers;
  bool hides;
};

class KeyTest : public TForm2Test, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, HidesOnlyAsTheDesignSays) {
  const KeyCase& c = GetParam();
  ASSERT_TRUE(showActive());
  if (c.onButton) {
    PressKey(VK_TAB);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == about_->BitBtn1; }));
  }
  PressKey(c.key, c.modifiers);
  if (c.hides) {
    EXPECT_TRUE(PumpUntil([&] { return !about_->isVisible(); }));
  } else {
    Pump(150);
    EXPECT_TRUE(about_->isVisible());
  }
  EXPECT_TRUE(IsWindow(about_->Form2));  // hidden, never destroyed
  EXPECT_FALSE(TakeQuit());              // and the program goes on
}

// clang-format off
const KeyCase kKeyTestKeys[] = {
    {.name = "EnterOnTheButton", .onButton = true, .key = VK_RETURN, .modifiers = kNone, .hides = true},
    {.name = "SpaceOnTheButton", .onButton = true, .key = VK_SPACE, .modifiers = kNone, .hides = true},
    {.name = "EnterInTheMemo", .onButton = false, .key = VK_RETURN, .modifiers = kNone, .hides = false},
    {.name = "EscInTheMemo", .onButton = false, .key = VK_ESCAPE, .modifiers = kNone, .hides = false},
    {.name = "EscOnTheButton", .onButton = true, .key = VK_ESCAPE, .modifiers = kNone, .hides = false},
    {.name = "AltF4", .onButton = false, .key = VK_F4, .modifiers = kAlt, .hides = true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, KeyTest, testing::ValuesIn(kKeyTestKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TForm2Test, CloseButtonAndSystemMenuHide) {
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(showActive());
    PostMessageW(about_->Form2, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(PumpUntil([&] { return !about_->isVisible(); }));
    EXPECT_FALSE(TakeQuit());
  }
}

TEST_F(TForm2Test, AClickedButtonKeepsTheFocusForTheNextShowing) {
  ASSERT_TRUE(showActive());
  EXPECT_EQ(GetFocus(), about_->Memo1);
  const RECT button = WindowRectOf(about_->BitBtn1);
  ClickAt({(button.left + button.right) / 2, (button.top + button.bottom) / 2});
  ASSERT_TRUE(PumpUntil([&] { return !about_->isVisible(); }));
  ASSERT_TRUE(showActive());
  EXPECT_EQ(GetFocus(), about_->BitBtn1);
}

TEST_F(TForm2Test, WindowAndButtonAreTheDesigns) {
  const LONG_PTR style = GetWindowLongPtrW(about_->Form2, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  EXPECT_FALSE(about_->isVisible());  // created hidden
  // Owned by the application's hidden window, so no taskbar button of its own.
  HWND owner = GetWindow(about_->Form2, GW_OWNER);
  ASSERT_TRUE(owner);
  EXPECT_FALSE(IsWindowVisible(owner));

  EXPECT_EQ(TextOf(about_->BitBtn1), L"OK");
  EXPECT_EQ(GetWindowLongPtrW(about_->BitBtn1, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  EXPECT_TRUE(SendMessageW(about_->BitBtn1, BM_GETIMAGE, IMAGE_ICON, 0));  // the check mark
  EXPECT_EQ(SendMessageW(about_->Form2, DM_GETDEFID, 0, 0),
            MAKELONG(GetDlgCtrlID(about_->BitBtn1), DC_HASDEFID));

  // The glyph is painted: the button shows the check mark's green.
  ASSERT_TRUE(showActive());
  RedrawWindow(about_->BitBtn1, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  HDC dc = GetDC(about_->BitBtn1);
  const SIZE size = ClientSize(about_->BitBtn1);
  int green = 0;
  for (int y = 0; y < size.cy; ++y)
    for (int x = 0; x < size.cx; ++x) {
      const COLORREF pixel = GetPixel(dc, x, y);
      if (GetGValue(pixel) > 120 && GetRValue(pixel) < 80 && GetBValue(pixel) < 80) ++green;
    }
  ReleaseDC(about_->BitBtn1, dc);
  EXPECT_GT(green, 10);
}

// The window is made when it is first shown, not before, and the same window
// serves every later showing.
TEST(TForm2Lifetime, BuiltWhenFirstShownAndKeptAfterwards) {
  TForm2 about;
  EXPECT_FALSE(FindWindowW(TForm2::kClassName, nullptr));
  EXPECT_FALSE(about.isVisible());
  about.hide();  // nothing to hide yet
  about.show();
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == about.Form2; }));
  HWND made = about.Form2;
  EXPECT_EQ(FindWindowW(TForm2::kClassName, nullptr), made);
  about.hide();
  Pump();
  about.show();
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == about.Form2; }));
  EXPECT_EQ(about.Form2, made);
}

}  // namespace
