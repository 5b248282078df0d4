// The main window driven as a user drives it: real keys and clicks through
// SendInput under wine, texts, colors and focus read back from the controls
// after every key.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "design/forms.h"
#include "design/window_rules.h"
#include "platform/fp_setting.h"
#include "tests/support/choice_cases.h"
#include "tests/support/window_cases.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"
#include "win32/error_box.h"
#include "win32/tform1.h"
#include "win32/tform2.h"

namespace {

using namespace win32_test;
using win32_window::TForm1;
using win32_window::TForm2;
using TForm1Test = MainWindowTest;

TEST_F(TForm1Test, StartsUntouchedWithTheFocusInInv) {
  EXPECT_EQ(TextOf(form_->Form1), L"Инволюта");
  const std::string_view invText = design::ControlNamed(design::kForm1, "inv").text;
  EXPECT_EQ(Narrow(TextOf(form_->inv)), invText);
  EXPECT_EQ(TextOf(form_->Alfa), L"");  // nothing computed at start-up
  {
    // Before the first change a field shows the system's window-text color.
    ScopedWindowTextColor navy(RGB(0, 0, 128));
    EXPECT_EQ(TextColorOf(form_->inv), RGB(0, 0, 128));
    EXPECT_EQ(TextColorOf(form_->Alfa), RGB(0, 0, 128));
  }
  EXPECT_EQ(GetFocus(), form_->inv);
  DWORD start = 9, end = 9;
  SendMessageW(form_->inv, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, invText.size());  // all of it selected
  // What the user types first replaces the whole text.
  TypeCharacter(L'2');
  EXPECT_TRUE(PumpUntil([&] { return TextOf(form_->inv) == L"2"; }));
  EXPECT_FALSE(TextOf(form_->Alfa).empty());
}

// Every field the design lists as working is a field of the window that the
// shared cases type into and check; a field added to the design fails here
// (and after every key of every row) until the cases cover it.
TEST_F(TForm1Test, EveryWorkingFieldIsDrivenByTheSharedCases) {
  for (const design::WorkingField& working : design::kWorkingFields) {
    wchar_t className[16] = {};
    GetClassNameW(form_->control(working.name), className, 16);
    EXPECT_EQ(std::wstring(className), L"Edit") << working.name;
    EXPECT_TRUE(fields::testing::CoveredAs(working)) << fields::testing::NotCovered(working);
  }
}

struct LaunchCase {
  platform::LaunchShow show;
  bool minimised, maximised;
};

class LaunchTest : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(LaunchTest, ShowsAsTheLaunchAsks) {
  TForm1 launched(computation::Separators{});
  EXPECT_FALSE(IsWindowVisible(launched.Form1));  // created hidden
  launched.showAsLaunched(GetParam().show);
  Pump();
  EXPECT_TRUE(IsWindowVisible(launched.Form1));
  EXPECT_EQ(IsIconic(launched.Form1) != FALSE, GetParam().minimised);
  EXPECT_EQ(IsZoomed(launched.Form1) != FALSE, GetParam().maximised);
}

// clang-format off
const LaunchCase kLaunchTestShows[] = {
    {.show = platform::LaunchShow::Normal, .minimised = false, .maximised = false},
    {.show = platform::LaunchShow::Minimized, .minimised = true, .maximised = false},
    // even without a maximise box
    {.show = platform::LaunchShow::Maximized, .minimised = false, .maximised = true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Shows, LaunchTest, testing::ValuesIn(kLaunchTestShows));

using fields::testing::Edited;
using fields::testing::ExpectedFields;
using fields::testing::KeyCase;

// A row of the shared cases typed into a window as it opens. The system's
// window-text color is changed meanwhile, so that a field the program never
// colored can be told from a black one.
class KeyCaseTest : public TForm1Test, public ::testing::WithParamInterface<KeyCase> {
 protected:
  void run() {
    const KeyCase& row = GetParam();
    if (row.field == Edited::Alfa) tabTo(form_->Alfa);
    ScopedWindowTextColor navy(RGB(0, 0, 128));
    ExpectedFields expected(row.name, form_->separators());
    ASSERT_TRUE(typeChecked(row.field, row.keys, expected)) << row.rule;
    EXPECT_TRUE(expected.done()) << row << ": the row has steps beyond its keys";
    // What the fields show is painted so.
    for (const Edited f : {Edited::Alfa, Edited::inv}) {
      if (expected[f].color == fields::testing::Color::Red && !expected[f].text.empty()) {
        EXPECT_TRUE(ShowsColor(fieldOf(f), kRed)) << row;
      }
      if (expected[f].color != fields::testing::Color::Red) {
        EXPECT_FALSE(ShowsColor(fieldOf(f), kRed)) << row;
      }
    }
  }
};

std::string RowName(const ::testing::TestParamInfo<KeyCase>& info) {
  return std::string(info.param.name);
}

using TypingTest = KeyCaseTest;
TEST_P(TypingTest, ConvertsIntoTheOtherFieldOnly) { run(); }
INSTANTIATE_TEST_SUITE_P(KeyByKey, TypingTest, ::testing::ValuesIn(fields::testing::kTypedCases),
                         RowName);

using RejectedTest = KeyCaseTest;
TEST_P(RejectedTest, TurnsItsOwnFieldRed) { run(); }
INSTANTIATE_TEST_SUITE_P(Texts, RejectedTest, ::testing::ValuesIn(fields::testing::kRejectedCases),
                         RowName);

// What a test thread saw of the error box, which it found and answered.
struct ErrorBoxSeen {
  std::atomic<bool> found{false};
  std::wstring text, caption;
  int buttons = 0;
  bool stopIcon = false;
  bool mainWindowDisabled = false;
};

// Waits up to 10 s for a message box with `caption`, reads it and presses
// its OK button.
std::thread AnswerErrorBox(ErrorBoxSeen& seen, const std::wstring& caption, HWND main) {
  return std::thread([&seen, caption, main] {
    for (int i = 0; i < 500 && !seen.found; ++i) {
      HWND box = FindWindowW(L"#32770", caption.c_str());
      if (!box || !IsWindowVisible(box)) {
        Sleep(20);
        continue;
      }
      Sleep(50);  // let it settle
      seen.caption = TextOf(box);
      seen.text = TextOf(GetDlgItem(box, 0xFFFF));
      seen.mainWindowDisabled = !IsWindowEnabled(main);
      HICON stop = LoadIconW(nullptr, IDI_HAND);
      for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (std::wstring(name) == L"Button") ++seen.buttons;
        if (std::wstring(name) == L"Static" &&
            reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == stop)
          seen.stopIcon = true;
      }
      PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
      seen.found = true;
    }
  });
}

class OverflowTest : public TForm1Test, public ::testing::WithParamInterface<bool> {};

TEST_P(OverflowTest, ShowsTheErrorBoxAndTheProgramWorksOn) {
  const Edited edited = GetParam() ? Edited::Alfa : Edited::inv;
  HWND field = fieldOf(edited);
  if (edited == Edited::Alfa) tabTo(form_->Alfa);
  ExpectedFields expected(fields::testing::OverflowRowOf(edited), form_->separators());
  const std::string_view keys = fields::testing::kOverflowKeys;
  ASSERT_TRUE(typeChecked(edited, keys.substr(0, keys.size() - 1), expected));
  ASSERT_FALSE(expected.overflow());

  ErrorBoxSeen seen;
  std::thread answer = AnswerErrorBox(seen, win32_window::ApplicationTitle(), form_->Form1);
  TypeCharacter(static_cast<wchar_t>(keys.back()));  // the reader overflows
  const std::wstring all = win32_window::Wide(keys);
  const bool typed = PumpUntil([&] { return TextOf(field) == all && seen.found; }, 15000);
  answer.join();
  ASSERT_TRUE(typed);
  Pump();
  expected.edit(edited, std::string(keys));
  ASSERT_TRUE(expected.overflow());
  EXPECT_EQ(seen.text, L"Floating point overflow.");
  EXPECT_EQ(seen.caption, L"tform1_test");  // the executable's name
  EXPECT_EQ(win32_window::ApplicationTitle(), L"tform1_test");
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.stopIcon);
  EXPECT_TRUE(seen.mainWindowDisabled);  // task-modal
  EXPECT_TRUE(IsWindowEnabled(form_->Form1));
  expectFields(expected, "after the overflow");  // the handler stopped after its first step
  EXPECT_EQ(platform::X87ControlWord(), platform::kX87ControlWord);

  // The program works on: the next keys convert as before.
  ASSERT_TRUE(Activate(form_->Form1));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == field; }));
  PressKey('A', kControl);
  Pump();
  ASSERT_TRUE(typeChecked(edited, fields::testing::kAfterOverflowKeys, expected));
  EXPECT_TRUE(expected.accepted());
}

INSTANTIATE_TEST_SUITE_P(Fields, OverflowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Alfa" : "inv"; });

// Any other error that escapes a handler is stopped before the system's
// frames too, and shown in the same box with its own message.
TEST_F(TForm1Test, AnyErrorOfAHandlerIsShownAndTheWindowWorksOn) {
  win32_window::EditField* field = win32_window::EditField::From(form_->inv);
  ASSERT_TRUE(field);
  int calls = 0;
  field->onTextChanged([&calls] {
    ++calls;
    throw std::runtime_error("Test fault");
  });
  ErrorBoxSeen seen;
  std::thread answer = AnswerErrorBox(seen, win32_window::ApplicationTitle(), form_->Form1);
  TypeCharacter(L'5');
  const bool typed = PumpUntil([&] { return TextOf(form_->inv) == L"5" && seen.found; }, 15000);
  answer.join();
  ASSERT_TRUE(typed);
  EXPECT_EQ(seen.text, L"Test fault.");
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(Activate(form_->Form1));
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form_->inv; }));
  field->onTextChanged([&calls] { ++calls; });
  TypeCharacter(L'6');
  EXPECT_TRUE(PumpUntil([&] { return TextOf(form_->inv) == L"56"; }));
  EXPECT_EQ(calls, 2);
}

TEST_F(TForm1Test, TabMovesBetweenTheTwoFieldsOnlySelectingTheText) {
  SetWindowTextW(form_->Alfa, L"12");
  // clang-format off
  const struct {
    unsigned modifiers;
    HWND focus;
  } steps[] = {
      {.modifiers = kNone, .focus = form_->Alfa},
      {.modifiers = kNone, .focus = form_->inv},
      {.modifiers = kShift, .focus = form_->Alfa},
      {.modifiers = kShift, .focus = form_->inv},
      {.modifiers = kShift, .focus = form_->Alfa},
      {.modifiers = kNone, .focus = form_->inv},
  };
  // clang-format on
  for (const auto& step : steps) {
    tabTo(step.focus, step.modifiers);
    DWORD start = 9, end = 9;
    SendMessageW(step.focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, TextOf(step.focus).size());  // entered with Tab: all selected
  }
}

TEST_F(TForm1Test, EnterAndEscInAFieldDoNothing) {
  for (HWND field : {form_->inv, form_->Alfa}) {
    if (GetFocus() != field) tabTo(field);
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    Pump(100);
    EXPECT_EQ(GetFocus(), field);
    EXPECT_TRUE(IsWindowVisible(form_->Form1));
    EXPECT_FALSE(about_->isVisible());
    EXPECT_FALSE(TakeQuit());
  }
  EXPECT_EQ(Narrow(TextOf(form_->inv)), design::ControlNamed(design::kForm1, "inv").text);
  EXPECT_EQ(TextOf(form_->Alfa), L"");
}

TEST_F(TForm1Test, AClickEntersAFieldWithoutSelecting) {
  SetWindowTextW(form_->Alfa, L"12");
  RECT alfa = WindowRectOf(form_->Alfa);
  ClickAt({alfa.left + 4, (alfa.top + alfa.bottom) / 2});
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == form_->Alfa; }));
  Pump();
  DWORD start = 9, end = 9;
  SendMessageW(form_->Alfa, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, end);
  EXPECT_EQ(TextOf(form_->Alfa), L"12");
}

TEST_F(TForm1Test, CoveredControlsExistButCannotBeReached) {
  // With the design's texts (tests/design pins those).
  for (const auto& [control, name] : {std::pair{form_->Edit1, "Edit1"},
                                      {form_->Button1, "Button1"},
                                      {form_->Label1, "Label1"},
                                      {form_->Label2, "Label2"},
                                      {form_->Label3, "Label3"},
                                      {form_->Label7, "Label7"}}) {
    EXPECT_EQ(Narrow(TextOf(control)), design::ControlNamed(design::kForm1, name).text) << name;
  }
  for (HWND covered : {form_->Label1, form_->Edit1, form_->Label2, form_->Label3, form_->Button1}) {
    EXPECT_TRUE(IsWindowVisible(covered));
    EXPECT_TRUE(IsWindowEnabled(covered));
    EXPECT_FALSE(GetWindowLongPtrW(covered, GWL_STYLE) & WS_TABSTOP);
    // Whatever lies at its centre belongs to Panel2, which covers it.
    const RECT rect = WindowRectOf(covered);
    HWND top = WindowFromPoint({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    EXPECT_TRUE(top == form_->Panel2 || IsChild(form_->Panel2, top));
  }
  EXPECT_EQ(WindowRectOf(form_->Panel2).left, WindowRectOf(form_->Panel1).left);
  EXPECT_EQ(WindowRectOf(form_->Panel2).bottom, WindowRectOf(form_->Panel1).bottom);

  // Clicks where Edit1 and Button1 lie reach what covers them.
  tabTo(form_->Alfa);
  for (HWND covered : {form_->Edit1, form_->Button1}) {
    const RECT rect = WindowRectOf(covered);
    ClickAt({rect.left + 4, (rect.top + rect.bottom) / 2});
    Pump(100);
    EXPECT_EQ(GetFocus(), form_->Alfa);
  }
  // A focus given to them goes on to a field; what is typed then is not
  // theirs.
  SetFocus(form_->Edit1);
  EXPECT_EQ(GetFocus(), form_->Alfa);
  SetFocus(form_->Button1);
  EXPECT_EQ(GetFocus(), form_->Alfa);
  TypeCharacter(L'7');
  EXPECT_TRUE(PumpUntil([&] { return TextOf(form_->Alfa) == L"7"; }));
  EXPECT_EQ(TextOf(form_->Edit1), L"Edit1");
  // Keys that reach Edit1 all the same change nothing.
  SendMessageW(form_->Edit1, WM_CHAR, L'x', 0);
  SendMessageW(form_->Edit1, WM_PASTE, 0, 0);
  EXPECT_EQ(TextOf(form_->Edit1), L"Edit1");
  for (int i = 0; i < 4; ++i) {
    PressKey(VK_TAB);
    Pump();
    EXPECT_TRUE(GetFocus() == form_->inv || GetFocus() == form_->Alfa);
  }
}

// The menus through the keyboard: F10 opens the menu bar, the arrows move,
// Enter chooses. The keys go in at once, for the menu's own loop to read.
void ChooseFromMenu(bool help) {
  const int bar = fields::testing::BarPosition(help ? "N3" : "N1");
  std::vector<WORD> keys{VK_F10};
  keys.insert(keys.end(), static_cast<std::size_t>(bar), VK_RIGHT);
  keys.insert(keys.end(), {VK_DOWN, VK_RETURN});
  PressKeys(keys);
}

TEST_F(TForm1Test, MenusAreTheDesigns) {
  wchar_t text[64];
  ASSERT_EQ(GetMenuItemCount(form_->MainMenu1), 3);
  GetMenuStringW(form_->MainMenu1, 0, text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"Файл");
  GetMenuStringW(form_->MainMenu1, 1, text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"Вид");
  GetMenuStringW(form_->MainMenu1, 2, text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"Справка");
  EXPECT_EQ(GetSubMenu(form_->MainMenu1, 0), form_->N1);
  EXPECT_EQ(GetSubMenu(form_->MainMenu1, 1), form_->N5);
  EXPECT_EQ(GetSubMenu(form_->MainMenu1, 2), form_->N3);
  ASSERT_EQ(GetMenuItemCount(form_->N1), 1);
  GetMenuStringW(form_->N1, 0, text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"Выход");
  ASSERT_EQ(GetMenuItemCount(form_->N3), 1);
  GetMenuStringW(form_->N3, 0, text, 64, MF_BYPOSITION);
  EXPECT_EQ(std::wstring(text), L"О программе");
}

TEST_F(TForm1Test, FileExitEndsTheProgram) {
  ChooseFromMenu(false);
  int code = -1;
  ASSERT_TRUE(PumpUntil([&] { return TakeQuit(&code); }));
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(IsWindowVisible(form_->Form1));
}

TEST_F(TForm1Test, HelpAboutShowsTheAboutWindow) {
  EXPECT_FALSE(about_->isVisible());
  tabTo(form_->Alfa);
  ChooseFromMenu(true);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == about_->Form2; }));
  EXPECT_TRUE(about_->isVisible());
  EXPECT_TRUE(IsWindowEnabled(form_->Form1));  // not modal
  EXPECT_EQ(GetFocus(), about_->Memo1);

  // Chosen again while shown: raised and activated, still one window.
  ASSERT_TRUE(Activate(form_->Form1));
  ChooseFromMenu(true);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == about_->Form2; }));

  // Its OK hides it; the main window gets its last focused field back.
  PressKey(VK_TAB);
  ASSERT_TRUE(PumpUntil([&] { return GetFocus() == about_->BitBtn1; }));
  PressKey(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return !about_->isVisible(); }));
  EXPECT_TRUE(IsWindowVisible(form_->Form1));
  EXPECT_TRUE(PumpUntil([&] { return GetFocus() == form_->Alfa; }));
  EXPECT_FALSE(TakeQuit());
}

TEST_F(TForm1Test, MinimisingTakesTheAboutWindowAlong) {
  // The title bar's buttons send these.
  SendMessageW(form_->Form1, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_TRUE(IsIconic(form_->Form1));
  SendMessageW(form_->Form1, WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_FALSE(IsIconic(form_->Form1));
  EXPECT_FALSE(about_->isVisible());  // not open: not brought along

  form_->N4Click();
  Pump();
  ASSERT_TRUE(about_->isVisible());
  SendMessageW(form_->Form1, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  Pump();
  EXPECT_TRUE(IsIconic(form_->Form1));
  EXPECT_FALSE(about_->isVisible());
  SendMessageW(form_->Form1, WM_SYSCOMMAND, SC_RESTORE, 0);
  Pump();
  EXPECT_FALSE(IsIconic(form_->Form1));
  EXPECT_TRUE(about_->isVisible());
}

enum class Closing { ByMenu, ByAltF4, BySystemMenu };

class ClosingTest : public TForm1Test, public ::testing::WithParamInterface<Closing> {};

TEST_P(ClosingTest, EndsTheProgramWhileAboutIsOpen) {
  form_->N4Click();
  Pump();
  ASSERT_TRUE(about_->isVisible());
  ASSERT_TRUE(Activate(form_->Form1));
  switch (GetParam()) {
    case Closing::ByMenu:
      ChooseFromMenu(false);
      break;
    case Closing::ByAltF4:
      PressKey(VK_F4, kAlt);
      break;
    case Closing::BySystemMenu:  // as the title bar's close button and the system menu do
      PostMessageW(form_->Form1, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
  }
  int code = -1;
  ASSERT_TRUE(PumpUntil([&] { return TakeQuit(&code); }));
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(IsWindowVisible(form_->Form1));
  EXPECT_FALSE(about_->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingTest,
                         ::testing::Values(Closing::ByMenu, Closing::ByAltF4,
                                           Closing::BySystemMenu),
                         [](const auto& info) {
                           switch (info.param) {
                             case Closing::ByMenu:
                               return "FileExit";
                             case Closing::ByAltF4:
                               return "AltF4";
                             case Closing::BySystemMenu:
                               return "SystemMenu";
                           }
                           return "";
                         });

TEST_F(TForm1Test, ToolTipOnInvAloneAppearsAndGoes) {
  // Made when a pointer first comes to a field, if not before.
  const RECT inv = WindowRectOf(form_->inv);
  SetCursorPos(inv.left + 10, (inv.top + inv.bottom) / 2);
  ASSERT_TRUE(PumpUntil([&] { return form_->ToolTip != nullptr; }, 3000));
  HWND tip = form_->ToolTip;
  ASSERT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
  wchar_t text[80] = {};
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.lpszText = text;
  ASSERT_TRUE(SendMessageW(tip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(reinterpret_cast<HWND>(tool.uId), form_->inv);
  EXPECT_EQ(std::wstring(text), L"Введите значение инвалюты [0;4]");
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_INITIAL, 0), 500);
  EXPECT_EQ(SendMessageW(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0), 2500);

  // The pointer rests on inv: the tip appears, then goes by itself.
  Pump(50);
  SetCursorPos(inv.left + 12, (inv.top + inv.bottom) / 2);
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(tip) != FALSE; }, 3000));
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(tip); }, 5000));

  // Over Alfa: none.
  const RECT alfa = WindowRectOf(form_->Alfa);
  SetCursorPos(alfa.left + 10, (alfa.top + alfa.bottom) / 2);
  Pump(50);
  SetCursorPos(alfa.left + 12, (alfa.top + alfa.bottom) / 2);
  EXPECT_FALSE(PumpUntil([&] { return IsWindowVisible(tip) != FALSE; }, 1500));
}

TEST_F(TForm1Test, StatusBarHasNoGripAndNoText) {
  HWND bar = form_->StatusBar1;
  EXPECT_FALSE(GetWindowLongPtrW(bar, GWL_STYLE) & SBARS_SIZEGRIP);
  EXPECT_EQ(SendMessageW(bar, SB_GETPARTS, 0, 0), 1);
  EXPECT_EQ(LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, 0, 0)), 0);
  EXPECT_FALSE(TakeQuit());
}

TEST_F(TForm1Test, WindowIsFixedSizeWithoutMaximiseBox) {
  const LONG_PTR style = GetWindowLongPtrW(form_->Form1, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_EQ(GetWindow(form_->Form1, GW_OWNER), nullptr);
  EXPECT_TRUE(SendMessageW(form_->Form1, WM_GETICON, ICON_BIG, 0));
  EXPECT_TRUE(SendMessageW(form_->Form1, WM_GETICON, ICON_SMALL, 0));
}

}  // namespace
