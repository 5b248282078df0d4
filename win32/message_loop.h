// The program's message loop: keyboard navigation in both forms (Tab,
// Shift+Tab, Enter on the default button, Esc) as in a dialog, and F10 that
// opens the main window's first menu.
#pragma once

#include <windows.h>

namespace win32_window {

// Delivers one message taken from the queue: F10 alone in a form with a
// menu bar opens its first menu; otherwise through IsDialogMessageW of its
// top-level window when that is one of the program's forms, otherwise
// translated and dispatched.
void DeliverMessage(MSG& message) noexcept;

// Runs until WM_QUIT; returns its exit code.
int RunMessageLoop() noexcept;

}  // namespace win32_window
