// The system's DPI look-ups, found in user32 at run time: older Windows has none.
#include "win32/dpi.h"

namespace win32_window {
namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// Null when the function is missing, so callers test the result before calling. GetModuleHandleW
// adds no reference to user32, so there is nothing to free.
template <typename Fn>
Fn User32Function(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  return user32 ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                : nullptr;
}

}  // namespace

int WindowDpi(HWND window) noexcept {
  // Looked up once, on the first call, and kept, even when null.
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
  if (getDpiForWindow && window) {
    const UINT dpi = getDpiForWindow(window);
    // Zero means the call failed, as for an invalid window; the screen's resolution then serves.
    if (dpi > 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  // 96 is Windows' standard resolution, at 100% scaling.
  return dpi > 0 ? dpi : 96;
}

void AdjustFrameForDpi(RECT* rect, DWORD style, BOOL menu, DWORD exStyle, int dpi) noexcept {
  static const auto adjustForDpi =
      User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
  // Falls back both when the function is missing and when it fails; `dpi` then plays no part.
  if (!(adjustForDpi && adjustForDpi(rect, style, menu, exStyle, static_cast<UINT>(dpi))))
    AdjustWindowRectEx(rect, style, menu, exStyle);
}

}  // namespace win32_window
