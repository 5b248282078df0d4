// The covered controls kept from screen readers: their accessible objects
// are the system's own, marked invisible.
#pragma once

#include <windows.h>

namespace win32_window {

// From now on `control` (one that exists, is enabled and in place, but is
// covered by a later sibling and never seen) answers WM_GETOBJECT for its
// window and client objects with the system's standard objects, their state
// with STATE_SYSTEM_INVISIBLE added, so that a screen reader's object
// navigation passes it by. Everything else of the objects (name, role,
// place, children) is the standard objects' own. oleacc.dll is loaded when a
// client first asks, so a start-up without one never pays for it; without it
// the control answers as before.
void HideFromScreenReaders(HWND control) noexcept;

}  // namespace win32_window
