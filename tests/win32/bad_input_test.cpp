// What the main window survives: pastes of 10 million characters, lone UTF-16
// surrogates and line breaks, and a second copy of the program running beside
// the first.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/paste_cases.h"
#include "tests/support/window_cases.h"
#include "tests/win32/form1_fixture.h"
#include "tests/win32/window_test.h"

namespace {

using namespace win32_test;

// Ctrl+A, then Ctrl+V: the clipboard replaces the focused field's text.
void PasteOver(HWND field, const std::wstring& text) {
  ASSERT_TRUE(SetClipboardText(text));
  ASSERT_EQ(GetFocus(), field);
  PressKey('A', kControl);
  PressKey('V', kControl);
}

using BadInputTest = MainWindowTest;

TEST_F(BadInputTest, TenMillionCharactersPastedStopAtTheEditLimit) {
  const auto limit = static_cast<size_t>(SendMessageW(form_->inv, EM_GETLIMITTEXT, 0, 0));
  ASSERT_GT(limit, 0u);
  PasteOver(form_->inv, std::wstring(10'000'000, L'x'));
  ASSERT_TRUE(PumpUntil([&] { return TextOf(form_->inv).size() == limit; }, 30000));
  EXPECT_EQ(TextColorOf(form_->inv), kRed);
  EXPECT_EQ(TextOf(form_->Alfa), L"");  // untouched

  // Zeros read as 0, however many: computed.
  tabTo(form_->Alfa);
  PasteOver(form_->Alfa, std::wstring(10'000'000, L'0'));
  ASSERT_TRUE(PumpUntil([&] { return TextOf(form_->Alfa).size() == limit; }, 30000));
  EXPECT_EQ(TextColorOf(form_->Alfa), kBlack);
  EXPECT_EQ(Narrow(TextOf(form_->inv)), "0.00");

  // And the window answers the next key at once.
  PressKey(VK_END);
  Pump();
  ASSERT_FALSE(typeInto(form_->Alfa, form_->inv, L"\b\b").empty());
}

TEST_F(BadInputTest, LoneSurrogatesPastedAreRejected) {
  for (const std::wstring& text :
       {std::wstring(L"1\xD800"), std::wstring(L"\xDC00"), std::wstring(L"0.5\xDFFF\xD800")}) {
    PasteOver(form_->inv, text);
    ASSERT_TRUE(PumpUntil([&] { return TextOf(form_->inv) == text; }));
    EXPECT_EQ(TextColorOf(form_->inv), kRed);
    EXPECT_EQ(TextOf(form_->Alfa), L"");
  }
  PressKey('A', kControl);
  Pump();
  ASSERT_FALSE(typeInto(form_->inv, form_->Alfa, L"1").empty());
  EXPECT_EQ(Narrow(TextOf(form_->Alfa)), "64.87");  // the angle of 1 is 64.8742°
}

// A paste with line breaks puts its first line in, with Ctrl+V and
// Shift+Insert alike, where the caret is.
struct PasteRoute {
  const fields::testing::PasteCase* paste;
  bool shiftInsert;
};

class PasteTest : public MainWindowTest, public ::testing::WithParamInterface<PasteRoute> {};

TEST_P(PasteTest, PutsItsFirstLineIn) {
  const fields::testing::PasteCase& row = *GetParam().paste;
  if (row.field == fields::testing::Edited::Alfa) tabTo(form_->Alfa);
  HWND edit = fieldOf(row.field);
  fields::testing::ExpectedFields expected(row.name, form_->separators());
  ASSERT_TRUE(typeChecked(row.field, row.before, expected));
  for (std::size_t i = 0; i < row.left; ++i) PressKey(VK_LEFT);
  const std::wstring pasted = win32_window::Wide(std::string(row.pasted));
  ASSERT_TRUE(SetClipboardText(pasted));
  if (GetParam().shiftInsert)
    PressKey(VK_INSERT, kShift);
  else
    PressKey('V', kControl);
  const std::string after(row.after);
  EXPECT_TRUE(PumpUntil([&] { return Narrow(TextOf(edit)) == after; }))
      << row.rule << ": the field holds \"" << Narrow(TextOf(edit)) << '"';
  Pump();
  if (after != row.before) expected.edit(row.field, after);  // else no change at all
  expectFields(expected, std::string(row.name));
  DWORD start = 0, end = 0;
  SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, after.size() - row.left);
  EXPECT_EQ(end, start);
}

std::vector<PasteRoute> PasteRoutes() {
  std::vector<PasteRoute> routes;
  for (const fields::testing::PasteCase& paste : fields::testing::kPasteCases)
    for (const bool shiftInsert : {false, true}) routes.push_back({&paste, shiftInsert});
  return routes;
}

INSTANTIATE_TEST_SUITE_P(LineBreaks, PasteTest, ::testing::ValuesIn(PasteRoutes()),
                         [](const ::testing::TestParamInfo<PasteRoute>& info) {
                           return std::string(info.param.paste->name) +
                                  (info.param.shiftInsert ? "_ShiftInsert" : "_CtrlV");
                         });

// The program built beside the tests, as a path from this executable's folder.
std::wstring ProgramPath() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self);
  path.erase(path.find_last_of(L'\\') + 1);
  for (const char* c = INVOLUTE_PROGRAM_FROM_TESTS; *c; ++c) path += *c == '/' ? L'\\' : *c;
  return path;
}

struct Launched {
  PROCESS_INFORMATION process{};
  HWND window = nullptr;
};

// Starts involute.exe as a shortcut would, with the show state `show`, and
// waits for its main window.
Launched Launch(WORD show) {
  Launched launched;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = show;
  std::wstring path = ProgramPath();
  std::wstring command = L"\"" + path + L"\"";
  if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &launched.process))
    return launched;
  struct Search {
    DWORD process;
    HWND found;
  } search{launched.process.dwProcessId, nullptr};
  for (int i = 0; i < 400 && !search.found; ++i) {
    Sleep(50);
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          DWORD process = 0;
          GetWindowThreadProcessId(window, &process);
          wchar_t name[32] = {};
          GetClassNameW(window, name, 32);
          if (process == s->process && std::wstring(name) == win32_window::TForm1::kClassName &&
              IsWindowVisible(window)) {
            s->found = window;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
  }
  launched.window = search.found;
  return launched;
}

TEST(Program, SecondInstanceRunsBesideTheFirstAndTheLaunchShowStateHolds) {
  Launched first = Launch(SW_SHOWNORMAL);
  ASSERT_TRUE(first.process.hProcess) << "cannot start " << Narrow(ProgramPath());
  ASSERT_TRUE(first.window);
  Launched second = Launch(SW_SHOWMINIMIZED);
  ASSERT_TRUE(second.process.hProcess);
  ASSERT_TRUE(second.window);
  EXPECT_NE(first.window, second.window);
  EXPECT_EQ(TextOf(first.window), L"Инволюта");
  EXPECT_FALSE(IsIconic(first.window));
  EXPECT_TRUE(IsIconic(second.window));  // as the launch asked

  // Each ends by itself, with exit code 0, when its window closes.
  for (Launched* launched : {&second, &first}) {
    PostMessageW(launched->window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(launched->process.hProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 99;
    GetExitCodeProcess(launched->process.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(launched->process.hThread);
    CloseHandle(launched->process.hProcess);
  }
}

}  // namespace
