// The floors of the Windows figures, shared by the bare floor (bare.cpp), the
// fair floor (fair.cpp) and the probe (probe.cpp): one top-level window
// holding one EDIT, and what every window with common controls adds to it.
#pragma once

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

namespace floor_window {

inline LRESULT CALLBACK QuitOnDestroy(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

struct Window {
  HWND frame;
  HWND edit;
};

// Registers the class `class_name` and creates its window, `width` x `height`
// with the title `title`, holding one EDIT at 8,8; hidden until shown.
inline Window Create(const wchar_t* class_name, const wchar_t* title, int width, int height) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = QuitOnDestroy;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = class_name;
  RegisterClassW(&window_class);
  HWND frame = CreateWindowExW(0, class_name, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                               CW_USEDEFAULT, width, height, nullptr, nullptr, instance, nullptr);
  HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 8, 8, 200, 24,
                              frame, nullptr, instance, nullptr);
  return {frame, edit};
}

// The common controls every window of this kind pays for: initialised (call
// before Create), then a status bar and a tool-tip on the EDIT.
inline void InitCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
}
inline void AddStatusBarAndToolTip(const Window& window) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window.frame,
                  nullptr, instance, nullptr);
  HWND tip =
      CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                      WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, window.frame, nullptr, instance, nullptr);
  static wchar_t text[] = L"tip";
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window.frame;
  tool.uId = reinterpret_cast<UINT_PTR>(window.edit);
  tool.lpszText = text;
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Shows the window the way the launch asks, paints it, focuses its EDIT and
// runs the message loop until the window is destroyed.
inline int ShowAndRun(const Window& window, int show) {
  ShowWindow(window.frame, show);
  UpdateWindow(window.frame);
  SetFocus(window.edit);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace floor_window
