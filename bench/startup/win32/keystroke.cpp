// keystroke_win32: the time of one keystroke in the real windows of other
// processes, as Windows (or wine) delivers it, several programs interleaved.
//
//   keystroke_win32 ROUNDS NAME=PROGRAM.exe...
//
// Starts every PROGRAM, waits for its first visible top-level window and takes
// the EDIT control that has the focus there (else the first enabled EDIT with a
// tab stop). Then, ROUNDS times, types each of the involute values "0.5",
// "3.58", "1", "0.004", "4" and "1e-300" into each program in turn (A B C A B C
// ...), character by character. One key is a WM_CHAR sent to the control,
// which returns once the control and the program's handler of its EN_CHANGE
// have run ("handled"), followed by RedrawWindow(RDW_UPDATENOW |
// RDW_ALLCHILDREN) of the window, which returns once what the key changed is
// painted ("painted", the whole key). Timed with std::chrono::steady_clock
// (QueryPerformanceCounter); the field is emptied between inputs, untimed.
//
// A timing loop of its own rather than Google Benchmark, which Debian does not
// build for MinGW. Prints one line per key and figure, "NAME handled|painted
// MICROSECONDS", then the text of every EDIT of each window after the last
// input ("# NAME edit: ..."), which shows that the keys did what a user's
// would. Exit status 1 if a program or its field cannot be found.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

HWND FindShownWindow(DWORD process) {
  struct Search {
    DWORD process;
    HWND found;
  } search{process, nullptr};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != s->process || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
          return TRUE;
        s->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool IsEdit(HWND window) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  return lstrcmpiW(name, L"Edit") == 0;
}

std::vector<HWND> Edits(HWND top) {
  std::vector<HWND> edits;
  EnumChildWindows(
      top,
      [](HWND child, LPARAM context) -> BOOL {
        if (IsEdit(child)) reinterpret_cast<std::vector<HWND>*>(context)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&edits));
  return edits;
}

// The control's own text as UTF-8: WM_GETTEXT, which is marshalled across
// processes (GetWindowTextW would return the system's copy of a caption).
std::string Text(HWND edit) {
  wchar_t wide[512] = {};
  SendMessageW(edit, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(wide));
  char utf8[2048] = {};
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8, sizeof utf8, nullptr, nullptr);
  return utf8;
}

struct Program {
  std::string name;
  PROCESS_INFORMATION process{};
  HWND top = nullptr;
  HWND field = nullptr;
};

// Starts `path` and finds its window and field; false if either is missing.
bool Start(Program& p, std::string path) {
  std::string command = "\"" + path + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &p.process))
    return false;
  WaitForInputIdle(p.process.hProcess, 20000);
  for (int i = 0; i < 400 && !p.top; ++i) {
    p.top = FindShownWindow(p.process.dwProcessId);
    if (!p.top) Sleep(50);
  }
  if (!p.top) return false;
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  if (GetGUIThreadInfo(p.process.dwThreadId, &gui) && gui.hwndFocus && IsEdit(gui.hwndFocus))
    p.field = gui.hwndFocus;
  for (HWND edit : Edits(p.top)) {
    if (p.field) break;
    if (IsWindowEnabled(edit) && (GetWindowLongW(edit, GWL_STYLE) & WS_TABSTOP)) p.field = edit;
  }
  return p.field != nullptr;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: keystroke_win32 ROUNDS NAME=PROGRAM.exe...\n");
    return 2;
  }
  const int rounds = std::max(1, std::atoi(argv[1]));
  const std::vector<std::string> inputs = {"0.5", "3.58", "1", "0.004", "4", "1e-300"};
  std::vector<Program> programs(static_cast<size_t>(argc - 2));
  int status = 0;
  for (size_t i = 0; i < programs.size() && status == 0; ++i) {
    const std::string arg = argv[i + 2];
    const size_t eq = arg.find('=');
    programs[i].name = arg.substr(0, eq);
    if (eq == std::string::npos || !Start(programs[i], arg.substr(eq + 1))) {
      std::fprintf(stderr, "no window with an edit field from %s\n", arg.c_str());
      status = 1;
    }
  }
  if (status == 0) {
    Sleep(300);  // let the last one finish its first paint
    using Clock = std::chrono::steady_clock;
    const auto us = [](Clock::time_point from, Clock::time_point to) {
      return std::chrono::duration<double, std::micro>(to - from).count();
    };
    for (int round = 0; round < rounds; ++round) {
      for (const std::string& input : inputs) {
        for (Program& p : programs) {
          SendMessageW(p.field, EM_SETSEL, 0, -1);
          SendMessageW(p.field, WM_CHAR, L'\b', 1);
          RedrawWindow(p.top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
          for (char c : input) {
            const auto start = Clock::now();
            SendMessageW(p.field, WM_CHAR, static_cast<wchar_t>(c), 1);
            const auto handled = Clock::now();
            RedrawWindow(p.top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            const auto painted = Clock::now();
            std::printf("%s handled %.1f\n%s painted %.1f\n", p.name.c_str(), us(start, handled),
                        p.name.c_str(), us(start, painted));
          }
        }
      }
    }
    for (Program& p : programs)
      for (HWND edit : Edits(p.top))
        std::printf("# %s edit%s: \"%s\"\n", p.name.c_str(), edit == p.field ? " (typed into)" : "",
                    Text(edit).c_str());
  }
  std::fflush(stdout);
  for (Program& p : programs) {
    if (!p.process.hProcess) continue;
    if (p.top) PostMessageW(p.top, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(p.process.hProcess, 10000) != WAIT_OBJECT_0)
      TerminateProcess(p.process.hProcess, 1);
    CloseHandle(p.process.hThread);
    CloseHandle(p.process.hProcess);
  }
  return status;
}
