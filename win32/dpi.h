// The resolution a window is shown at and the frame it needs there, from the
// system's per-window DPI functions where it has them.
#pragma once

#include <windows.h>

namespace win32_window {

// The resolution a window is shown at: GetDpiForWindow where the system has
// it, the screen's LOGPIXELSY otherwise.
int WindowDpi(HWND window) noexcept;

// Grows `rect`, a client area, to the outer frame of a window with `style`,
// `exStyle` and, where `menu`, a one-row menu bar, at `dpi`:
// AdjustWindowRectExForDpi where the system has it, AdjustWindowRectEx (at
// the system's resolution) otherwise.
void AdjustFrameForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, int dpi) noexcept;

}  // namespace win32_window
