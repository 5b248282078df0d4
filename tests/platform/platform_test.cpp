// The launch show command from STARTUPINFO and the settings-change messages, on every platform.
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace platform {

// GoogleTest finds this overload by argument-dependent lookup, so it stays in namespace platform,
// outside the unnamed namespace below. A failed EXPECT_EQ then prints a name such as Minimized.
void PrintTo(LaunchShow show, std::ostream* os) {
  // The enumerator's value is the index, which relies on Normal, Minimized and Maximized being 0,
  // 1 and 2; a further enumerator needs a name here, or the lookup runs past the array.
  const char* names[] = {"Normal", "Minimized", "Maximized"};
  *os << names[static_cast<int>(show)];
}

namespace {

// One row of the mapping table. The codes are plain numbers, not SW_ constants, so the table also
// builds where windows.h is not included.
struct StartupCase {
  bool use_show_window;
  unsigned show_window;
  LaunchShow expected;
  const char* why;
};
// Names the row in test output by its reason.
void PrintTo(const StartupCase& c, std::ostream* os) { *os << c.why; }

// Stands outside the _WIN32 blocks: LaunchShowFromStartupInfo gets its input as arguments, so the
// whole table runs on every platform without launching anything.
class LaunchShowMapping : public testing::TestWithParam<StartupCase> {};

TEST_P(LaunchShowMapping, FollowsTheShowWindowCode) {
  const StartupCase& c = GetParam();
  EXPECT_EQ(LaunchShowFromStartupInfo(c.use_show_window, c.show_window), c.expected) << c.why;
}

// Codes 2, 6, 7 and 11 must give Minimized, 3 alone Maximized, and the other rows Normal. The two
// rows without the flag reuse 3 and 7: with the flag these give Maximized and Minimized, so a
// mapping that forgot to look at the flag would fail there.
INSTANTIATE_TEST_SUITE_P(
    Codes, LaunchShowMapping,
    testing::Values(StartupCase{.use_show_window = true,
                                .show_window = 0,
                                .expected = LaunchShow::Normal,
                                .why = "SW_HIDE: the window is shown all the same"},
                    StartupCase{.use_show_window = true,
                                .show_window = 1,
                                .expected = LaunchShow::Normal,
                                .why = "SW_SHOWNORMAL"},
                    StartupCase{.use_show_window = true,
                                .show_window = 2,
                                .expected = LaunchShow::Minimized,
                                .why = "SW_SHOWMINIMIZED"},
                    StartupCase{.use_show_window = true,
                                .show_window = 3,
                                .expected = LaunchShow::Maximized,
                                .why = "SW_SHOWMAXIMIZED"},
                    StartupCase{.use_show_window = true,
                                .show_window = 4,
                                .expected = LaunchShow::Normal,
                                .why = "SW_SHOWNOACTIVATE"},
                    StartupCase{.use_show_window = true,
                                .show_window = 5,
                                .expected = LaunchShow::Normal,
                                .why = "SW_SHOW"},
                    StartupCase{.use_show_window = true,
                                .show_window = 6,
                                .expected = LaunchShow::Minimized,
                                .why = "SW_MINIMIZE"},
                    StartupCase{.use_show_window = true,
                                .show_window = 7,
                                .expected = LaunchShow::Minimized,
                                .why = "SW_SHOWMINNOACTIVE (start /min)"},
                    StartupCase{.use_show_window = true,
                                .show_window = 8,
                                .expected = LaunchShow::Normal,
                                .why = "SW_SHOWNA"},
                    StartupCase{.use_show_window = true,
                                .show_window = 9,
                                .expected = LaunchShow::Normal,
                                .why = "SW_RESTORE"},
                    StartupCase{.use_show_window = true,
                                .show_window = 10,
                                .expected = LaunchShow::Normal,
                                .why = "SW_SHOWDEFAULT"},
                    StartupCase{.use_show_window = true,
                                .show_window = 11,
                                .expected = LaunchShow::Minimized,
                                .why = "SW_FORCEMINIMIZE"},
                    StartupCase{.use_show_window = true,
                                .show_window = 12,
                                .expected = LaunchShow::Normal,
                                .why = "beyond the codes"},
                    StartupCase{.use_show_window = true,
                                .show_window = 0xFFFF,
                                .expected = LaunchShow::Normal,
                                .why = "garbage in wShowWindow"},
                    StartupCase{.use_show_window = false,
                                .show_window = 3,
                                .expected = LaunchShow::Normal,
                                .why = "no STARTF_USESHOWWINDOW: code ignored"},
                    StartupCase{.use_show_window = false,
                                .show_window = 7,
                                .expected = LaunchShow::Normal,
                                .why = "no STARTF_USESHOWWINDOW: code ignored"}));

#if !defined(_WIN32)

TEST(Platform, LaunchIsNormalAndNoMessageIsASettingsChange) {
  EXPECT_EQ(LaunchShowCommand(), LaunchShow::Normal);
  for (unsigned message : {0u, 0x1Au, 0xC000u, 0xFFFFu}) {
    // The number is streamed in decimal: a failure for 0x1A is reported as 26, one for 0xC000 as
    // 49152.
    EXPECT_FALSE(IsSettingsChangeMessage(message)) << message;
  }
}

#else

TEST(Platform, SettingsChangeMessages) {
  // Windows picks the number of a registered message at run time and gives the same one to every
  // caller that registers this string in the session, so it cannot be a constant here.
  const UINT taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
  // Zero means that the registration failed. The test must stop then, because 0 is also among the
  // messages to be rejected below and the checks would contradict each other.
  ASSERT_NE(taskbar_created, 0u);
  EXPECT_TRUE(IsSettingsChangeMessage(WM_SETTINGCHANGE));
  EXPECT_TRUE(IsSettingsChangeMessage(WM_WININICHANGE));  // the same number, by its old name
  EXPECT_TRUE(IsSettingsChangeMessage(taskbar_created));
  // The braces make the WM_ constants unsigned, since the elements of the list must share one
  // type. The neighbour taskbar_created + 1 catches a check that accepts a range of registered
  // numbers instead of the exact one.
  for (UINT other : {0u, unsigned{WM_PAINT}, unsigned{WM_SYSCOLORCHANGE},
                     unsigned{WM_DISPLAYCHANGE}, taskbar_created + 1}) {
    EXPECT_FALSE(IsSettingsChangeMessage(other)) << other;
  }
}

// A child run of this test program checks LaunchShowCommand() against the
// value its parent put in INVOLUTE_EXPECTED_LAUNCH_SHOW; it is skipped when
// the program runs on its own.
TEST(LaunchShowChild, ReportsTheShowStateOfItsLaunch) {
  // A skipped test is no failure, so a child that did not receive the variable would exit with 0
  // and look like agreement. The last row of Launches, which demands a non-zero exit code, exposes
  // that.
  const char* expected = std::getenv("INVOLUTE_EXPECTED_LAUNCH_SHOW");
  if (!expected) GTEST_SKIP() << "runs only as the child of LaunchShowCommand tests";
  const LaunchShow show = LaunchShowCommand();
  // These spellings must match LaunchCase::expected, because the environment carries the
  // expectation as text.
  const char* names[] = {"Normal", "Minimized", "Maximized"};
  EXPECT_STREQ(names[static_cast<int>(show)], expected);
}

struct LaunchCase {
  DWORD flags;
  WORD show_window;
  const char* expected;
  bool child_agrees;  // false: a wrong expectation, proving the child checks
};

class LaunchShowCommandTest : public testing::TestWithParam<LaunchCase> {};

// Starts this very program again with the STARTUPINFO of the row, the way
// Explorer starts a shortcut set to "Minimized" or "Maximized", and lets the
// child check what LaunchShowCommand() reads.
TEST_P(LaunchShowCommandTest, ReadsTheStartupInfo) {
  wchar_t self[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  // The quotes keep a path with spaces together as one argument. The filter limits the child to
  // the one checking test; without it the child would run the launching tests too and start
  // children of its own.
  std::wstring command = L"\"" + std::wstring(self) +
                         L"\" --gtest_filter=LaunchShowChild.ReportsTheShowStateOfItsLaunch";
  // This must come before CreateProcessW: the child gets a copy of the environment as it stands at
  // its creation.
  ASSERT_TRUE(SetEnvironmentVariableA("INVOLUTE_EXPECTED_LAUNCH_SHOW", GetParam().expected));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = GetParam().flags;
  startup.wShowWindow = GetParam().show_window;
  // The child's report would read as this run's own; it goes to NUL.
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  // The child can use this handle only if it is marked inheritable here and CreateProcessW is told
  // to inherit handles; both are set to TRUE.
  const HANDLE null_device =
      CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(null_device, INVALID_HANDLE_VALUE);
  // Or-ed in, so the row's own flags survive: with flags 0 the child still sees no
  // STARTF_USESHOWWINDOW. Without this bit the three handles below would be ignored.
  startup.dwFlags |= STARTF_USESTDHANDLES;
  startup.hStdInput = null_device;
  startup.hStdOutput = null_device;
  startup.hStdError = null_device;
  PROCESS_INFORMATION child{};
  // CreateProcessW may write into the command line it is given, so it gets the string's own
  // buffer, not a literal.
  const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &child);
  // The child holds its own inherited handle by now. Handle and variable are both released before
  // the assertion on the start, which would leave the function early.
  CloseHandle(null_device);
  SetEnvironmentVariableA("INVOLUTE_EXPECTED_LAUNCH_SHOW", nullptr);
  ASSERT_TRUE(started) << GetLastError();
  // A bound, not a timing: the child does nothing slow; this only keeps a
  // broken child from hanging the run.
  const DWORD waited = WaitForSingleObject(child.hProcess, 60000);
  // Starts as a failure, so that an exit code that could not be read does not pass for agreement.
  DWORD exit_code = 1;
  // Read only after the process has ended; a running process would yield the placeholder
  // STILL_ACTIVE instead of a result.
  if (waited == WAIT_OBJECT_0) GetExitCodeProcess(child.hProcess, &exit_code);
  if (waited != WAIT_OBJECT_0) TerminateProcess(child.hProcess, 1);
  // The caller owns both handles from PROCESS_INFORMATION. They are closed before the assertions,
  // the first of which returns from the test when it fails.
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  ASSERT_EQ(waited, WAIT_OBJECT_0) << "child did not end";
  if (GetParam().child_agrees) {
    EXPECT_EQ(exit_code, 0u) << "child saw another show state than " << GetParam().expected;
  } else {
    EXPECT_NE(exit_code, 0u) << "child did not check its show state";
  }
}

// The first row asks for a maximized window without the flag, so the child must see Normal. In the
// last row the child reads Normal, compares it with "Maximized" and fails; the parent takes that
// non-zero exit code as the pass.
INSTANTIATE_TEST_SUITE_P(Launches, LaunchShowCommandTest,
                         testing::Values(LaunchCase{.flags = 0,
                                                    .show_window = SW_SHOWMAXIMIZED,
                                                    .expected = "Normal",
                                                    .child_agrees = true},
                                         LaunchCase{.flags = STARTF_USESHOWWINDOW,
                                                    .show_window = SW_SHOWNORMAL,
                                                    .expected = "Normal",
                                                    .child_agrees = true},
                                         LaunchCase{.flags = STARTF_USESHOWWINDOW,
                                                    .show_window = SW_SHOWMINNOACTIVE,
                                                    .expected = "Minimized",
                                                    .child_agrees = true},
                                         LaunchCase{.flags = STARTF_USESHOWWINDOW,
                                                    .show_window = SW_SHOWMAXIMIZED,
                                                    .expected = "Maximized",
                                                    .child_agrees = true},
                                         LaunchCase{.flags = STARTF_USESHOWWINDOW,
                                                    .show_window = SW_SHOWNORMAL,
                                                    .expected = "Maximized",
                                                    .child_agrees = false}));

#endif

}  // namespace
}  // namespace platform
