// How an error that escapes an event handler is reported, and the guard that
// keeps every exception out of the system's frames.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32_window {

// The application's standard error box: design::ErrorBoxText(message), the
// application title of this executable as caption, a stop icon, one OK
// button. It is owned by the main window (SetMainWindow), so it has no
// taskbar button of its own, and it is task-modal: every window of the
// program's thread is disabled while it is shown. Returns when the user has
// answered it, with the window that was active and its focused control
// active and focused again, so that typing goes on where it was; then the
// floating-point setting is given to the unit again. Without a shown main
// window the box has no owner.
void ShowErrorBox(std::string_view message) noexcept;

// The application's main window, the owner of the error box: the first
// TForm1 made sets it, and clears it (`window` null) when it goes.
void SetMainWindow(HWND window) noexcept;
HWND MainWindow() noexcept;

// The caption of the error box: design::ApplicationTitle of this executable.
std::wstring ApplicationTitle();

// Runs `handle(hwnd, message, wParam, lParam)`, a window procedure's body,
// and returns its result. An exception is never let out: it would unwind
// through user32's frames. One that reaches here is reported in the error
// box with its message, and the message is answered with `failed`.
template <typename Handler>
LRESULT Guarded(Handler&& handle, LRESULT failed) noexcept;

namespace detail {
void ReportEscaped() noexcept;  // inside a catch: reports the current exception
}

template <typename Handler>
LRESULT Guarded(Handler&& handle, LRESULT failed) noexcept {
  try {
    return handle();
  } catch (...) {
    detail::ReportEscaped();
    return failed;
  }
}

}  // namespace win32_window
