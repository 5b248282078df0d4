// A 32-bit top-down DIB section, the bitmap the program and its tests draw
// into and read back pixel by pixel.
#pragma once

#include <windows.h>

#include <cstdint>

namespace win32_window {

// A 32-bit top-down DIB section of `width` x `height` compatible with `dc`,
// its pixels (0x00RRGGBB, row by row from the top) at `*bits`; null, with
// `*bits` null, when the system cannot make it. The caller deletes it with
// DeleteObject.
HBITMAP Dib(HDC dc, int width, int height, std::uint32_t** bits);

}  // namespace win32_window
