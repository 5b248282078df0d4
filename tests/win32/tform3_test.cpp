// The table window under wine, opened from the main window's View menu and
// driven by real keys and clicks: the list's rows read back, a rejected
// field, too many rows, selection and the clipboard, Esc, minimising and
// resizing.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fields/table_model.h"
#include "tests/win32/window_test.h"
#include "win32/text.h"
#include "win32/tform1.h"
#include "win32/tform3.h"

namespace {

using namespace win32_test;
using win32_window::TForm1;
using win32_window::TForm3;

constexpr COLORREF kRed = RGB(255, 0, 0);

// Asks the control for one cell as it would draw it. The row travels in WPARAM and the column in
// iSubItem; the buffer holds at most 255 characters and the terminating null.
std::wstring Cell(HWND list, int row, int column) {
  wchar_t text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

int Rows(HWND list) { return int(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

// Needs a list with at least one row: with none it would ask for row -1.
std::wstring LastCell(HWND list, int column) { return Cell(list, Rows(list) - 1, column); }

std::wstring Header(HWND list, int column) {
  wchar_t text[64] = {};
  LVCOLUMNW header{};
  header.mask = LVCF_TEXT;
  header.pszText = text;
  header.cchTextMax = 64;
  SendMessageW(list, LVM_GETCOLUMNW, WPARAM(column), reinterpret_cast<LPARAM>(&header));
  return text;
}

POINT CentreOf(HWND window) {
  const RECT r = WindowRectOf(window);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The color the status line's parent makes it paint its text in.
COLORREF StaticColorOf(HWND control) {
  // A parent answers WM_CTLCOLORSTATIC by setting colors on the device context it is handed, so a
  // throwaway memory one is enough to read the answer. A new context starts with black text, hence
  // a parent that sets no color reads as black, not red.
  HDC dc = CreateCompatibleDC(nullptr);
  SendMessageW(GetParent(control), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(control));
  const COLORREF color = GetTextColor(dc);
  DeleteDC(dc);
  return color;
}

// A click on a row of the list, with Shift or Ctrl held if asked.
void ClickRow(HWND list, int row, unsigned modifiers = kNone) {
  RECT item{};
  // LVM_GETITEMRECT takes its input in `left`: which part of the row to measure. The answer then
  // overwrites the whole rectangle, in client coordinates, and the row has to be scrolled into
  // view for the click to hit it.
  item.left = LVIR_BOUNDS;
  SendMessageW(list, LVM_GETITEMRECT, WPARAM(row), reinterpret_cast<LPARAM>(&item));
  POINT at{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &at);
  // Shift wins if both are asked for; 0 means that no key is sent.
  const WORD held = modifiers & kShift ? VK_SHIFT : modifiers & kControl ? VK_CONTROL : 0;
  INPUT key{};
  key.type = INPUT_KEYBOARD;
  key.ki.wVk = held;
  if (held) SendInput(1, &key, sizeof key);
  Pump(0);
  ClickAt(at);
  Pump(30);
  // The same INPUT record, turned into the release. It goes out only after the click has been
  // pumped, so the list sees the key held; without it the key would stay down for the keystrokes
  // that follow.
  key.ki.dwFlags = KEYEVENTF_KEYUP;
  if (held) SendInput(1, &key, sizeof key);
  Pump(30);
}

// The handle stays the clipboard's property, so the text is copied out before CloseClipboard and
// nothing is freed. No Unicode text gives an empty string.
std::wstring Clipboard() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"<no clipboard>";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// A new main window for each test, with its table window already open and in front. `table_` is
// borrowed from `main_` and is not valid after TearDown resets it.
class TForm3Test : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = std::make_unique<TForm1>(computation::Separators{U'.', U','});
    main_->showAsLaunched(platform::LaunchShow::Normal);
    ASSERT_TRUE(Activate(main_->Form1));
    ASSERT_TRUE(openByMenu());
    TakeQuit();
  }
  void TearDown() override {
    main_.reset();
    Pump(0);
    TakeQuit();
  }

  // View > Таблица… by the keyboard: F10 opens the first menu, Right opens
  // "Вид" on its first item, Up goes round to the last, Enter. The keys go
  // in at once, for the menu's own loop to read.
  bool openByMenu() {
    // Two waits, because a table that is already visible passes the first at once; the second, for
    // the foreground and a focused control, shows that it was brought up. `table_` is read again
    // each time, which lets a test compare the pointers.
    PressKeys({VK_F10, VK_RIGHT, VK_UP, VK_RETURN});
    if (!PumpUntil([&] { return main_->tableWindow() && main_->tableWindow()->isVisible(); }))
      return false;
    table_ = main_->tableWindow();
    return PumpUntil([&] { return GetForegroundWindow() == table_->Form3 && GetFocus(); });
  }

  // Replaces a field's text by typing it: a click puts the focus there, all
  // of it selected, then one key for each character.
  void typeInto(HWND edit, const std::wstring& text) {
    ClickAt(CentreOf(edit));
    ASSERT_TRUE(PumpUntil([&] { return GetFocus() == edit; }));
    Pump();  // the rest of the click, which places the caret
    // Has to follow the Pump above: the click's caret placement would undo the selection, and the
    // typed text would be inserted into the old one instead of replacing it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (wchar_t c : text) TypeCharacter(c);
    ASSERT_TRUE(PumpUntil([&] { return TextOf(edit) == text; })) << Narrow(TextOf(edit));
    Pump(0);
  }

  std::unique_ptr<TForm1> main_;
  TForm3* table_ = nullptr;
};

TEST_F(TForm3Test, OpensByTheMenuWithTheStartTableOwnedByTheMainWindow) {
  EXPECT_EQ(TextOf(table_->Form3), L"Таблица инволют");
  EXPECT_EQ(GetWindow(table_->Form3, GW_OWNER), main_->Form1);  // no taskbar button
  EXPECT_FALSE(GetWindowLongPtrW(table_->Form3, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  EXPECT_TRUE(GetWindowLongPtrW(table_->Form3, GWL_STYLE) & WS_THICKFRAME);
  EXPECT_EQ(GetFocus(), table_->From);
  EXPECT_EQ(SendMessageW(table_->RadioButton1, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(table_->From), L"0");
  EXPECT_EQ(TextOf(table_->To), L"45");
  EXPECT_EQ(TextOf(table_->Step), L"0.5");
  EXPECT_TRUE(GetWindowLongPtrW(table_->ListView1, GWL_STYLE) & LVS_OWNERDATA);
  EXPECT_EQ(Header(table_->ListView1, 0), L"Угол, °");
  EXPECT_EQ(Header(table_->ListView1, 1), L"Угол, рад");
  EXPECT_EQ(Header(table_->ListView1, 2), L"inv(a)");
  // 45 / 0.5 = 90 steps, and the row for 0 makes 91.
  ASSERT_EQ(Rows(table_->ListView1), 91);
  EXPECT_EQ(Cell(table_->ListView1, 0, 0), L"0.00");
  EXPECT_EQ(LastCell(table_->ListView1, 0), L"45.00");
  EXPECT_EQ(LastCell(table_->ListView1, 1), L"0.79");
  EXPECT_EQ(LastCell(table_->ListView1, 2), L"0.21");
  EXPECT_EQ(TextOf(table_->StatusLine), L"91 строка");

  // A second View > Таблица… brings the same window to the front.
  ASSERT_TRUE(Activate(main_->Form1));
  TForm3* first = table_;
  ASSERT_TRUE(openByMenu());
  EXPECT_EQ(table_, first);
}

TEST_F(TForm3Test, TypedFieldsRefillTheListAndARejectedOneIsRed) {
  typeInto(table_->From, L"10");
  typeInto(table_->To, L"20");
  // The next step would give 20.2, past the end, so the list stops at 19.90 and adds no row for 20
  // itself.
  typeInto(table_->Step, L"0.3");  // 10 + 33 * 0.3 = 19.9
  ASSERT_EQ(Rows(table_->ListView1), 34);
  EXPECT_EQ(Cell(table_->ListView1, 0, 0), L"10.00");
  EXPECT_EQ(LastCell(table_->ListView1, 0), L"19.90");

  // A rejected field empties the list as well; no rows of the earlier range remain.
  typeInto(table_->To, L"90");
  EXPECT_EQ(TextColorOf(table_->To), kRed);
  EXPECT_NE(TextColorOf(table_->From), kRed);
  EXPECT_EQ(Rows(table_->ListView1), 0);
  EXPECT_EQ(TextOf(table_->StatusLine), L"Поле «До»: вне допустимого диапазона");
  EXPECT_EQ(StaticColorOf(table_->StatusLine), kRed);

  typeInto(table_->From, L"0");
  typeInto(table_->To, L"45");
  // 45 / 0.001 + 1 = 45 001 rows. Each field is valid by itself here, so only the status line
  // turns red.
  typeInto(table_->Step, L"0.001");
  EXPECT_EQ(TextColorOf(table_->To), RGB(0, 0, 0));
  EXPECT_EQ(Rows(table_->ListView1), 0);
  EXPECT_EQ(TextOf(table_->StatusLine), L"Слишком много строк: 45 001 (не более 10 000)");
  EXPECT_EQ(StaticColorOf(table_->StatusLine), kRed);
  // 9.999 / 0.001 + 1 = 10 000, which shows that the limit itself is still accepted.
  typeInto(table_->To, L"9.999");  // exactly 10 000 rows
  EXPECT_EQ(Rows(table_->ListView1), 10'000);
  EXPECT_EQ(TextOf(table_->StatusLine), L"10 000 строк");
  EXPECT_NE(StaticColorOf(table_->StatusLine), kRed);
}

TEST_F(TForm3Test, EachDirectionKeepsItsTexts) {
  // Changed from the starting 45, so that the return to the first direction can tell a kept text
  // from a default one.
  typeInto(table_->To, L"30");
  ClickAt(CentreOf(table_->RadioButton2));
  ASSERT_TRUE(PumpUntil([&] { return TextOf(table_->To) == L"0.1"; }));
  EXPECT_EQ(SendMessageW(table_->RadioButton2, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(table_->Step), L"0.005");
  EXPECT_EQ(Header(table_->ListView1, 0), L"inv(a)");
  EXPECT_EQ(Header(table_->ListView1, 1), L"Угол, °");
  // 0.1 / 0.005 + 1 = 21 rows; back in degrees, 30 / 0.5 + 1 = 61.
  ASSERT_EQ(Rows(table_->ListView1), 21);
  EXPECT_EQ(LastCell(table_->ListView1, 1), L"36.19");  // the angle of X = 0.1
  ClickAt(CentreOf(table_->RadioButton1));
  ASSERT_TRUE(PumpUntil([&] { return TextOf(table_->To) == L"30"; }));
  EXPECT_EQ(Rows(table_->ListView1), 61);
}

TEST_F(TForm3Test, ShiftClickAndCtrlCCopyTheSelectedRowsWithCrLf) {
  // Rows for 0 to 5 by 1, so a row's index equals its angle: clicking 1 and then 3 with Shift
  // selects 1.00 to 3.00.
  typeInto(table_->To, L"5");
  typeInto(table_->Step, L"1");
  ClickRow(table_->ListView1, 1);
  ClickRow(table_->ListView1, 3, kShift);
  ASSERT_EQ(GetFocus(), table_->ListView1);
  // Emptied first, or text left from before could end the wait below.
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  PressKey('C', kControl);
  ASSERT_TRUE(PumpUntil([] { return !Clipboard().empty(); }));
  EXPECT_EQ(Clipboard(),
            L"Угол, °\tУгол, рад\tinv(a)\r\n"
            L"1.00\t0.02\t0.00\r\n"
            L"2.00\t0.03\t0.00\r\n"
            L"3.00\t0.05\t0.00\r\n");
  // Ctrl+A and the button: every row.
  PressKey('A', kControl);
  Pump();
  ClickAt(CentreOf(table_->Button1));
  // The length tells the new copy from the previous one: the header takes 26 characters and a row
  // 16, so three rows make 74 and six make 122.
  ASSERT_TRUE(PumpUntil([] { return Clipboard().size() > 100; }));
  const std::wstring all = Clipboard();
  EXPECT_EQ(std::count(all.begin(), all.end(), L'\n'), 7);  // the header and six rows
  EXPECT_TRUE(all.ends_with(L"5.00\t0.09\t0.00\r\n")) << Narrow(all);
}

TEST_F(TForm3Test, EscapeHidesAndTheContentsStay) {
  typeInto(table_->To, L"12");
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(PumpUntil([&] { return !table_->isVisible(); }));
  EXPECT_TRUE(IsWindowVisible(main_->Form1));
  ASSERT_TRUE(Activate(main_->Form1));
  ASSERT_TRUE(openByMenu());
  EXPECT_EQ(TextOf(table_->To), L"12");
  // 12 / 0.5 + 1 = 25 rows.
  EXPECT_EQ(Rows(table_->ListView1), 25);
  // Sent, not posted: it is handled before the call returns, so the check needs no pumping.
  SendMessageW(table_->Form3, WM_CLOSE, 0, 0);  // the close button
  EXPECT_FALSE(table_->isVisible());
  EXPECT_TRUE(IsWindowVisible(main_->Form1));
}

// Nothing is done to the table directly: the system hides an owned window when its owner is
// minimised and shows it again on restore.
TEST_F(TForm3Test, MinimisedAndRestoredWithTheMainWindow) {
  ShowWindow(main_->Form1, SW_MINIMIZE);
  EXPECT_TRUE(PumpUntil([&] { return !table_->isVisible(); }));
  ShowWindow(main_->Form1, SW_RESTORE);
  EXPECT_TRUE(PumpUntil([&] { return table_->isVisible(); }));
}

TEST_F(TForm3Test, ResizingGrowsTheList) {
  const SIZE list = ClientSize(table_->ListView1);
  const RECT button = WindowRectOf(table_->Button1);
  const RECT frame = WindowRectOf(table_->Form3);
  // SWP_NOMOVE makes the two zeros ignored. The frame grows by 100 by 80, and the list takes up
  // all of it while the button moves by the same amount at its old size.
  SetWindowPos(table_->Form3, nullptr, 0, 0, frame.right - frame.left + 100,
               frame.bottom - frame.top + 80, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  const SIZE grown = ClientSize(table_->ListView1);
  EXPECT_EQ(grown.cx, list.cx + 100);
  EXPECT_EQ(grown.cy, list.cy + 80);
  const RECT moved = WindowRectOf(table_->Button1);
  EXPECT_EQ(moved.left, button.left + 100);
  EXPECT_EQ(moved.top, button.top + 80);
}

// The last Tab goes round to the radio buttons and lands on the checked one; RadioButton2 is not a
// stop.
TEST_F(TForm3Test, TabGoesThroughFieldsListAndButton) {
  ASSERT_EQ(GetFocus(), table_->From);
  for (HWND next :
       {table_->To, table_->Step, table_->ListView1, table_->Button1, table_->RadioButton1}) {
    PressKey(VK_TAB);
    EXPECT_TRUE(PumpUntil([&] { return GetFocus() == next; })) << GetDlgCtrlID(next);
  }
}

// The View menu's precision and angle form reach the open table at once.
TEST_F(TForm3Test, FollowsTheMainWindowsChoice) {
  // No pumping before the reads: the table has the new texts when the call returns. 45° is π/4
  // rad, and 1 - 0.785398 = 0.214602.
  main_->setTextChoice({.decimals = 6, .dms = true});
  EXPECT_EQ(LastCell(table_->ListView1, 0), L"45°00′00.0000″");
  EXPECT_EQ(LastCell(table_->ListView1, 2), L"0.214602");
  // 30 minutes are half a degree, the starting step, so the count is again 91.
  typeInto(table_->Step, L"0°30′");
  EXPECT_EQ(Rows(table_->ListView1), 91);
}

}  // namespace
