// The 32-bit top-down DIB section that win32/dib.h describes.
#include "win32/dib.h"

namespace win32_window {

// One header describes the bitmap to GDI, which allocates the pixels itself; the handle and the
// pointer leave here either both set or both null.
HBITMAP Dib(HDC dc, int width, int height, std::uint32_t** bits) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // Negative for top-down rows: pixel (x, y) is at index y * width + x.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  HBITMAP made = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  if (made && !pixels) {
    DeleteObject(made);
    made = nullptr;
  }
  *bits = made ? static_cast<std::uint32_t*>(pixels) : nullptr;
  return made;
}

}  // namespace win32_window
