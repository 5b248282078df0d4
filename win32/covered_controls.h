// The design's covered controls: there for the design, out of the way for the user.
#pragma once

#include <windows.h>

namespace win32_window {

// Makes `control` a covered control (the design's `covered`): enabled and
// visible, yet it never holds the focus, takes no keyboard or mouse input,
// tells screen readers it is invisible, and draws nothing. A focus given to
// it goes on at once to the control that had it, when that is a tab stop of
// the same form, or else to `firstField`. Takes the control's user data and
// its window procedure (Subclass): for a control not subclassed otherwise.
void Cover(HWND control, HWND firstField) noexcept;

}  // namespace win32_window
