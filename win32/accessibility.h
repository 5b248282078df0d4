// What screen readers get of the controls: the system's own accessible
// objects, marked invisible for the covered controls, and with the design's
// name and description for the fields and the About memo.
#pragma once

#include <windows.h>

#include <string>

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

// What a control tells a screen reader of itself, asked anew at each
// question (a held object follows the control's state): functions of the
// control's window, so that an object a client keeps after the control has
// gone asks nothing of freed memory. A null function: the standard object's
// answer; an empty description: none.
struct Told {
  std::wstring (*name)(HWND control) = nullptr;
  std::wstring (*description)(HWND control) = nullptr;
};

// As AnswerAsInvisible, for a control that is seen: its window and client
// objects are the standard ones with the name and description `told` gives.
bool AnswerAsTold(HWND control, WPARAM wParam, LPARAM lParam, const Told& told,
                  LRESULT* answer) noexcept;

}  // namespace win32_window
