// How the launch asks the window to be shown and which messages announce a settings change.
#include "platform/platform.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace platform {
namespace {

// The ShowWindow codes, by value, so that the mapping compiles everywhere.
constexpr unsigned kShowMinimized = 2;    // SW_SHOWMINIMIZED
constexpr unsigned kShowMaximized = 3;    // SW_SHOWMAXIMIZED, SW_MAXIMIZE
constexpr unsigned kMinimize = 6;         // SW_MINIMIZE
constexpr unsigned kShowMinNoActive = 7;  // SW_SHOWMINNOACTIVE
constexpr unsigned kForceMinimize = 11;   // SW_FORCEMINIMIZE

#if defined(_WIN32)
static_assert(kShowMinimized == SW_SHOWMINIMIZED && kShowMaximized == SW_SHOWMAXIMIZED &&
              kMinimize == SW_MINIMIZE && kShowMinNoActive == SW_SHOWMINNOACTIVE &&
              kForceMinimize == SW_FORCEMINIMIZE);
#endif

}  // namespace

LaunchShow LaunchShowFromStartupInfo(bool use_show_window, unsigned show_window) noexcept {
  if (!use_show_window) return LaunchShow::Normal;
  switch (show_window) {
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive:
    case kForceMinimize:
      return LaunchShow::Minimized;
    case kShowMaximized:
      return LaunchShow::Maximized;
    default:
      return LaunchShow::Normal;
  }
}

#if defined(_WIN32)

LaunchShow LaunchShowCommand() noexcept {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  return LaunchShowFromStartupInfo((startup.dwFlags & STARTF_USESHOWWINDOW) != 0,
                                   startup.wShowWindow);
}

bool IsSettingsChangeMessage(unsigned message) noexcept {
  // Registered once; the system gives every process the same number for the
  // same name. 0 (registration failed) matches no real message.
  static const UINT taskbar_created = RegisterWindowMessageW(L"TaskbarCreated");
  return message == WM_SETTINGCHANGE || (taskbar_created != 0 && message == taskbar_created);
}

#else

LaunchShow LaunchShowCommand() noexcept { return LaunchShow::Normal; }

bool IsSettingsChangeMessage(unsigned) noexcept { return false; }

#endif

}  // namespace platform
