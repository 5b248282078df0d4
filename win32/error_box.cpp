// The Win32 error box and the guard that keeps exceptions out of system frames.
#include "win32/error_box.h"

#include <exception>
#include <string>
#include <vector>

#include "design/window_rules.h"
#include "platform/fp_setting.h"
#include "win32/text.h"

namespace win32_window {
namespace {

HWND mainWindow = nullptr;

struct TaskWindows {
  HWND except;
  std::vector<HWND> windows;
};

// Collects the shown and enabled top-level windows of the thread but the
// box's owner, which the box disables itself.
BOOL CALLBACK CollectTaskWindow(HWND window, LPARAM collected) noexcept {
  auto& task = *reinterpret_cast<TaskWindows*>(collected);
  if (window != task.except && IsWindowVisible(window) && IsWindowEnabled(window)) {
    try {
      task.windows.push_back(window);
    } catch (...) {
      return FALSE;  // no memory: the rest stay usable
    }
  }
  return TRUE;
}

}  // namespace

void SetMainWindow(HWND window) noexcept { mainWindow = window; }

HWND MainWindow() noexcept { return mainWindow; }

std::wstring ApplicationTitle() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) return Wide(design::ApplicationTitle(Utf8({path.data(), length})));
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}

void ShowErrorBox(std::string_view message) noexcept {
  try {
    const std::wstring text = Wide(design::ErrorBoxText(message));
    const std::wstring title = ApplicationTitle();
    HWND owner = mainWindow && IsWindowVisible(mainWindow) ? mainWindow : nullptr;
    if (!owner) {
      MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_ICONSTOP | MB_OK | MB_TASKMODAL);
    } else {
      HWND active = GetActiveWindow();
      HWND focus = GetFocus();
      // An owned box disables its owner only; the other windows (the About
      // window) are disabled here for as long as it shows.
      TaskWindows task{owner, {}};
      EnumThreadWindows(GetCurrentThreadId(), CollectTaskWindow, reinterpret_cast<LPARAM>(&task));
      for (HWND window : task.windows) EnableWindow(window, FALSE);
      MessageBoxW(owner, text.c_str(), title.c_str(), MB_ICONSTOP | MB_OK | MB_APPLMODAL);
      for (HWND window : task.windows)
        if (IsWindow(window)) EnableWindow(window, TRUE);
      // The system activates the owner when the box goes; the window that was
      // active before, and the control in it that had the focus, take over
      // again.
      if (active && IsWindow(active) && IsWindowVisible(active) && GetActiveWindow() != active) {
        SetForegroundWindow(active);
        SetActiveWindow(active);
      }
      if (focus && IsWindow(focus) && GetFocus() != focus && GetAncestor(focus, GA_ROOT) == active)
        SetFocus(focus);
    }
  } catch (...) {
    // Not even the box could be made (no memory): the event is dropped, the
    // program goes on.
  }
  platform::ApplyFloatingPointSetting();
}

namespace detail {

void ReportEscaped() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Unknown error");
  }
}

}  // namespace detail
}  // namespace win32_window
