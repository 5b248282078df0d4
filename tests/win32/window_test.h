// What the window tests share: the message loop run in small steps, real
// keyboard and mouse input through SendInput, and what a window shows read
// back from it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace win32_test {

// Delivers the messages the thread has, as the program's loop does, until
// none has come for `idleMs`. A WM_QUIT taken on the way is remembered.
void Pump(int idleMs = 30);
// Pumps until `done()` or `timeoutMs`; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
// Whether a WM_QUIT has been taken since the last call, and its code.
bool TakeQuit(int* code = nullptr);

// Real keys: a virtual key with modifiers held around it, and a character
// typed as the keyboard types it (KEYEVENTF_UNICODE, whatever the layout).
enum Modifier : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };
void PressKey(WORD key, unsigned modifiers = kNone);
void TypeCharacter(wchar_t character);
// Several keys at once into the input queue (for a menu's own loop).
void PressKeys(const std::vector<WORD>& keys);
// A click of the left mouse button at a point of the screen.
void ClickAt(POINT screen);

// Puts `text` on the clipboard as the system's Unicode text.
bool SetClipboardText(const std::wstring& text);

// Makes `window` the foreground window with its focus settled.
bool Activate(HWND window);

std::wstring TextOf(HWND window);
// The color `edit`'s parent makes it paint its text in: the answer to a
// WM_CTLCOLOREDIT sent with a memory DC.
COLORREF TextColorOf(HWND edit);
// Whether any pixel of `window`'s client area has exactly `color`.
bool ShowsColor(HWND window, COLORREF color);
SIZE ClientSize(HWND window);
RECT WindowRectOf(HWND window);

std::string Narrow(const std::wstring& text);  // for test messages, UTF-8

}  // namespace win32_test
