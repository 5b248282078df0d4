// The covered controls kept from screen readers: their accessible objects
// are the system's own, marked invisible.
#pragma once

#include <windows.h>

namespace win32_window {

// Answers WM_GETOBJECT for `control` (one that exists, is enabled and in
// place, but is covered by a later sibling and never seen) in `*answer`: its
// window and client objects are the system's standard objects, their state
// with STATE_SYSTEM_INVISIBLE added, so that a screen reader's object
// navigation passes it by; everything else of them (name, role, place,
// children) is the standard objects' own. False for any other object, or
// without oleacc.dll, which is loaded when a client first asks (a start-up
// without one never pays for it); the message then goes to the control.
bool AnswerAsInvisible(HWND control, WPARAM wParam, LPARAM lParam, LRESULT* answer) noexcept;

}  // namespace win32_window
