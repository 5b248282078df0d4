// The panels' window class: a bevel that hands its children's messages to the form.
#include "win32/panel.h"

#include <windows.h>

#include "win32/error_box.h"

namespace win32_window {
namespace {

LRESULT PanelMessage(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case DM_GETDEFID:
      return SendMessageW(GetAncestor(panel, GA_ROOT), message, wParam, lParam);
    case WM_CLOSE:
      // A multi-line edit posts it to its parent on Esc; a panel never goes.
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(panel, &paint);
      RECT rect;
      GetClientRect(panel, &rect);
      FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
      DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
      EndPaint(panel, &paint);
      return 0;
    }
    default:
      return DefWindowProcW(panel, message, wParam, lParam);
  }
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return Guarded([&] { return PanelMessage(panel, message, wParam, lParam); }, 0);
}

}  // namespace

const wchar_t* PanelClass() {
  static const ATOM atom = [] {
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = PanelProc;
    panel.hInstance = GetModuleHandleW(nullptr);
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = L"InvolutePanel";
    return RegisterClassExW(&panel);
  }();
  return atom ? L"InvolutePanel" : nullptr;
}

}  // namespace win32_window
