// keystroke_win32: the time of one keystroke in a real window of another
// process, as Windows (or wine) delivers it.
//
//   keystroke_win32 PROGRAM.exe [ROUNDS] [INPUT...]
//
// Starts PROGRAM, waits for its first visible top-level window and takes the
// EDIT control that has the focus there (else the first enabled EDIT with a
// tab stop). Then, ROUNDS times (default 100), types each INPUT (default: the
// involute values "0.5", "3.58", "1", "0.004", "4", "1e-300") into it
// character by character. One key is a WM_CHAR sent to the control, which
// returns once the control and the program's handler of its EN_CHANGE have
// run ("handled"), followed by RedrawWindow(RDW_UPDATENOW | RDW_ALLCHILDREN)
// of the window, which returns once what the key changed is painted
// ("painted", the whole key). Timed with std::chrono::steady_clock
// (QueryPerformanceCounter). Between inputs the field is emptied (select all,
// Backspace), untimed.
//
// A timing loop of its own rather than Google Benchmark, which Debian does not
// build for MinGW: it prints, for both and for each input's keys painted, the
// number of keys, the median, the 90th percentile and the slowest key, and the text of every EDIT
// of the window after the last input, so the run shows that the keys did what a user's would. Exit
// status 1 if the program or its window cannot be found.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD process;
  HWND found;
};

HWND FindShownWindow(DWORD process) {
  Search search{process, nullptr};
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

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

// The control's own text: WM_GETTEXT, which is marshalled across processes
// (GetWindowTextW would return the system's copy of a caption).
std::wstring Text(HWND edit) {
  wchar_t buffer[512] = {};
  SendMessageW(edit, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: keystroke_win32 PROGRAM.exe [ROUNDS] [INPUT...]\n");
    return 2;
  }
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100;
  std::vector<std::string> inputs(argv + std::min(argc, 3), argv + argc);
  if (inputs.empty()) inputs = {"0.5", "3.58", "1", "0.004", "4", "1e-300"};

  std::string command = std::string("\"") + argv[1] + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "cannot start %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  WaitForInputIdle(process.hProcess, 20000);
  HWND top = nullptr;
  for (int i = 0; i < 400 && !top; ++i) {
    top = FindShownWindow(process.dwProcessId);
    if (!top) Sleep(50);
  }
  if (!top) {
    std::fprintf(stderr, "no window of %s appeared\n", argv[1]);
    TerminateProcess(process.hProcess, 1);
    return 1;
  }
  Sleep(300);  // let it finish its first paint

  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  HWND field = nullptr;
  if (GetGUIThreadInfo(process.dwThreadId, &gui) && gui.hwndFocus && IsEdit(gui.hwndFocus))
    field = gui.hwndFocus;
  const std::vector<HWND> edits = Edits(top);
  for (HWND edit : edits) {
    if (field) break;
    if (IsWindowEnabled(edit) && (GetWindowLongW(edit, GWL_STYLE) & WS_TABSTOP)) field = edit;
  }
  if (!field) {
    std::fprintf(stderr, "no edit field in the window\n");
    PostMessageW(top, WM_CLOSE, 0, 0);
    return 1;
  }

  using Clock = std::chrono::steady_clock;
  auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  };
  // To the end of the handler, and to the end of painting; all keys, and by input.
  std::vector<double> handled, painted;
  std::vector<std::vector<double>> paintedBy(inputs.size());
  for (int round = 0; round < rounds; ++round) {
    for (size_t i = 0; i < inputs.size(); ++i) {
      const std::string& input = inputs[i];
      SendMessageW(field, EM_SETSEL, 0, -1);
      SendMessageW(field, WM_CHAR, L'\b', 1);
      RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      for (char c : input) {
        const auto start = Clock::now();
        SendMessageW(field, WM_CHAR, static_cast<wchar_t>(static_cast<unsigned char>(c)), 1);
        handled.push_back(since(start));
        RedrawWindow(top, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        painted.push_back(since(start));
        paintedBy[i].push_back(painted.back());
      }
    }
  }

  auto report = [](const std::string& what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    auto at = [&](double p) { return times[static_cast<size_t>(p * (times.size() - 1))]; };
    std::printf("%-16s keys=%zu median_us=%.1f p90_us=%.1f max_us=%.1f\n", what.c_str(),
                times.size(), at(0.5), at(0.9), times.back());
  };
  report("handled", handled);
  report("painted", painted);
  for (size_t i = 0; i < inputs.size(); ++i) report("painted \"" + inputs[i] + "\"", paintedBy[i]);
  for (HWND edit : edits)
    std::printf("edit%s: \"%s\"\n", edit == field ? " (typed into)" : "", Utf8(Text(edit)).c_str());
  std::fflush(stdout);

  PostMessageW(top, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0)
    TerminateProcess(process.hProcess, 1);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return 0;
}
