// Each window painted once when it is shown, and not again while nothing
// changes; a key sets and repaints only the field whose text or color it
// changes; the focused OK button looks focused. Every WM_PAINT and WM_SETTEXT of the thread
// counted, whether the system sends it (UpdateWindow) or the message loop takes it from the queue.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/win32/window_test.h"
#include "win32/text.h"
#include "win32/tform1.h"
#include "win32/tform2.h"

namespace {

using namespace win32_test;

std::map<HWND, int> paints;    // WM_PAINTs by window, since the last clear
std::map<HWND, int> settexts;  // WM_SETTEXTs by window, since the last clear

LRESULT CALLBACK SentHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code >= 0 && sent->message == WM_PAINT) ++paints[sent->hwnd];
  if (code >= 0 && sent->message == WM_SETTEXT) ++settexts[sent->hwnd];
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK QueuedHook(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (code >= 0 && wParam == PM_REMOVE && message->message == WM_PAINT) ++paints[message->hwnd];
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sent_ = SetWindowsHookExW(WH_CALLWNDPROC, SentHook, nullptr, GetCurrentThreadId());
    queued_ = SetWindowsHookExW(WH_GETMESSAGE, QueuedHook, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(sent_ && queued_);
    // A themed button under the pointer repaints when it turns hot: the
    // pointer is parked in the screen's far corner, away from both windows,
    // wherever the test before this one left it.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    Pump();
    paints.clear();
    settexts.clear();
  }
  void TearDown() override {
    UnhookWindowsHookEx(sent_);
    UnhookWindowsHookEx(queued_);
  }

  // `root` and each of its descendants painted exactly `times` since the
  // last clear.
  static void ExpectPainted(HWND root, int times) {
    std::vector<HWND> windows{root};
    EnumChildWindows(
        root,
        [](HWND child, LPARAM list) -> BOOL {
          reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
      wchar_t name[64] = {};
      GetClassNameW(window, name, 64);
      const auto found = paints.find(window);
      EXPECT_EQ(found == paints.end() ? 0 : found->second, times)
          << Narrow(name) << " \"" << Narrow(TextOf(window)) << "\"";
    }
  }

  HHOOK sent_ = nullptr;
  HHOOK queued_ = nullptr;
};

TEST_F(PaintTest, MainWindowIsPaintedOnceWhenShown) {
  win32_window::TForm1 form(computation::Separators{});
  win32_window::TForm2 about;
  form.setAboutWindow(&about);
  Pump();
  EXPECT_TRUE(paints.empty());  // nothing drawn while it is built, hidden
  form.showAsLaunched(platform::LaunchShow::Normal);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == form.Form1; }));
  Pump(300);  // activation, focus, the first timers
  ExpectPainted(form.Form1, 1);
}

TEST_F(PaintTest, AboutWindowIsPaintedOnceWhenFirstShown) {
  win32_window::TForm2 about;
  Pump();
  about.show();
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == about.Form2; }));
  Pump(300);
  ExpectPainted(about.Form2, 1);
}

// "0" typed over inv's selected "1.00" writes Alfa; "." after it makes
// "0.", whose angle Alfa shows already: Alfa is neither set nor repainted.
TEST_F(PaintTest, AKeySetsAndRepaintsOnlyWhatItChanges) {
  win32_window::TForm1 form(computation::Separators{U'.', U','});
  form.showAsLaunched(platform::LaunchShow::Normal);
  ASSERT_TRUE(Activate(form.Form1));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form.inv; }));
  Pump();
  paints.clear();
  settexts.clear();
  const std::wstring angle = L"0.00";  // the angle of 0
  TypeCharacter(L'0');
  ASSERT_TRUE(PumpUntil([&] { return TextOf(form.Alfa) == angle; }));
  Pump();
  EXPECT_EQ(settexts[form.Alfa], 1);
  EXPECT_EQ(settexts[form.inv], 0);  // the typed text is the user's
  EXPECT_GE(paints[form.Alfa], 1);

  paints.clear();
  settexts.clear();
  TypeCharacter(L'.');
  ASSERT_TRUE(PumpUntil([&] { return TextOf(form.inv) == L"0."; }));
  Pump();
  EXPECT_EQ(TextOf(form.Alfa), angle);
  EXPECT_EQ(settexts[form.Alfa], 0);
  EXPECT_EQ(paints[form.Alfa], 0);
  EXPECT_GE(paints[form.inv], 1);
  EXPECT_EQ(settexts[form.inv], 0);
}

// Every pixel of `window` as the screen shows it, freshly painted.
std::vector<COLORREF> PixelsOf(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(window, &client);
  std::vector<COLORREF> pixels;
  HDC dc = GetDC(window);
  for (int y = client.top; y < client.bottom; ++y)
    for (int x = client.left; x < client.right; ++x) pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(window, dc);
  return pixels;
}

// The OK button in each state of the About window's focus: a focus frame
// when it has the focus, and the default button's look always, the focus
// in the memo as at the start.
TEST_F(PaintTest, TheFocusedOkButtonLooksFocused) {
  win32_window::TForm2 about;
  about.show();
  ASSERT_TRUE(Activate(about.Form2));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == about.Memo1; }));
  Pump();
  const std::vector<COLORREF> unfocused = PixelsOf(about.BitBtn1);
  ASSERT_FALSE(unfocused.empty());
  const auto focusOn = [&](HWND control) {
    PressKey(VK_TAB);
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == control; }));
    Pump();
  };
  focusOn(about.BitBtn1);
  const std::vector<COLORREF> focused = PixelsOf(about.BitBtn1);
  EXPECT_NE(focused, unfocused) << "the focused button looks like the unfocused one";
  focusOn(about.Memo1);
  EXPECT_EQ(PixelsOf(about.BitBtn1), unfocused) << "the button lost its default look";
  EXPECT_TRUE(GetWindowLongPtrW(about.BitBtn1, GWL_STYLE) & BS_DEFPUSHBUTTON);

  // Shown again with the focus kept on the button (Enter pressed it): the
  // frame is there from the start.
  focusOn(about.BitBtn1);
  PressKey(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(about.Form2); }));
  about.show();
  ASSERT_TRUE(Activate(about.Form2));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == about.BitBtn1; }));
  Pump();
  EXPECT_EQ(PixelsOf(about.BitBtn1), focused);
}

}  // namespace
