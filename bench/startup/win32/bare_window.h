// The bare program's window, shared by the yardstick (bare.cpp) and the probe
// that adds the calculator's ingredients to it (probe.cpp): one top-level
// window holding one EDIT control.
#pragma once

#include <windows.h>

namespace bare {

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
// with the title `title`, holding one EDIT at 8,8; both hidden until shown.
inline Window Create(HINSTANCE instance, const wchar_t* class_name, const wchar_t* title, int width,
                     int height) {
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

// Shows the window the way the launch asks, focuses its EDIT and runs the
// message loop until the window is destroyed.
inline int ShowAndRun(const Window& window, int show) {
  ShowWindow(window.frame, show);
  SetFocus(window.edit);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace bare
