// The window class of the design's panels.
#pragma once

namespace win32_window {

// The window class of the design's panels: a raised bevel in the button-face
// color. A panel passes the notifications of its children (WM_COMMAND,
// WM_NOTIFY, WM_CTLCOLOR*) and DM_GETDEFID on to its top-level window, so
// that the form's window procedure handles them all; it never closes.
// Registered the first time it is asked for; null if it cannot be.
const wchar_t* PanelClass();

}  // namespace win32_window
