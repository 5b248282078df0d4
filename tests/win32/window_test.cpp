// What the Win32 window tests share: the message loop in steps, real input.
#include "tests/win32/window_test.h"

#include <algorithm>
#include <vector>

#include "win32/message_loop.h"
#include "win32/text.h"

namespace win32_test {
namespace {

// These helpers drive windows from the test's own thread. The input helpers only queue input
// through SendInput and return before a window has handled it, so a test pumps next and then reads
// the window back. Pump and PumpUntil both take messages through DeliverOne, which keeps a WM_QUIT
// in the two variables here until TakeQuit collects it.
bool quit = false;
int quitCode = 0;

constexpr UINT kSystemTimer = 0x0118;  // WM_SYSTIMER: caret blink, button animation

// Delivers one message; false when there was none. `timer` tells whether it
// was a timer's, which comes by itself forever and so never counts as work.
bool DeliverOne(bool* timer = nullptr) {
  MSG message;
  if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) return false;
  // Written only when a message was taken, so the caller sets its own starting value.
  if (timer) *timer = message.message == WM_TIMER || message.message == kSystemTimer;
  // A quit message belongs to no window: it is recorded instead of delivered, and pumping goes on.
  if (message.message == WM_QUIT) {
    quit = true;
    quitCode = static_cast<int>(message.wParam);
    return true;
  }
  win32_window::DeliverMessage(message);
  return true;
}

void Send(std::vector<INPUT>& inputs) {
  // One call for the whole array keeps other input from slipping in between its events.
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT Key(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

void Pump(int idleMs) {
  // Unsigned tick differences stay right when the counter wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
  const DWORD start = GetTickCount();
  DWORD idleSince = start;
  for (;;) {
    bool timer = false;
    const bool delivered = DeliverOne(&timer);
    // Timer messages leave the idle clock running; otherwise a blinking caret could keep
    // restarting it.
    if (delivered && !timer) idleSince = GetTickCount();
    if (static_cast<int>(GetTickCount() - start) >= 5000) return;  // busy for good: enough
    if (delivered) continue;
    if (static_cast<int>(GetTickCount() - idleSince) >= idleMs) return;
    // Sleeps until something arrives, but at most 5 ms, so that the idle time is checked again.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  const DWORD start = GetTickCount();
  // Tested before the time limit and before any delivery: a condition that already holds succeeds
  // without pumping.
  while (!done()) {
    if (static_cast<int>(GetTickCount() - start) >= timeoutMs) return false;
    if (!DeliverOne()) MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

bool TakeQuit(int* code) {
  const bool was = quit;
  // The code outlives the flag, so it means something only when this returns true.
  if (code) *code = quitCode;
  quit = false;
  return was;
}

void PressKey(WORD key, unsigned modifiers) {
  std::vector<INPUT> inputs;
  if (modifiers & kShift) inputs.push_back(Key(VK_SHIFT, false));
  if (modifiers & kControl) inputs.push_back(Key(VK_CONTROL, false));
  if (modifiers & kAlt) inputs.push_back(Key(VK_MENU, false));
  inputs.push_back(Key(key, false));
  inputs.push_back(Key(key, true));
  // Modifiers come up in reverse order, leaving none held for later input. Shift and Control with
  // a key make six events: Shift, Control and key down, then key, Control and Shift up.
  if (modifiers & kAlt) inputs.push_back(Key(VK_MENU, true));
  if (modifiers & kControl) inputs.push_back(Key(VK_CONTROL, true));
  if (modifiers & kShift) inputs.push_back(Key(VK_SHIFT, true));
  Send(inputs);
}

void PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD key : keys) {
    inputs.push_back(Key(key, false));
    inputs.push_back(Key(key, true));
  }
  Send(inputs);
}

void TypeCharacter(wchar_t character) {
  std::vector<INPUT> inputs(2);
  for (int i = 0; i < 2; ++i) {
    inputs[i].type = INPUT_KEYBOARD;
    // The virtual key stays 0, as KEYEVENTF_UNICODE needs; the scan code carries one UTF-16 unit.
    inputs[i].ki.wScan = character;
    inputs[i].ki.dwFlags = KEYEVENTF_UNICODE | (i ? KEYEVENTF_KEYUP : 0);
  }
  Send(inputs);
}

void ClickAt(POINT screen) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  std::vector<INPUT> inputs(3);
  for (INPUT& input : inputs) {
    input.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 across the primary screen. At a width of 1920,
    // x = 1919 gives 65535 and x = 960 gives 32785.
    input.mi.dx = MulDiv(screen.x, 65535, width - 1);
    input.mi.dy = MulDiv(screen.y, 65535, height - 1);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
  }
  // All three events carry the same position: the first only moves, the second also presses, the
  // third also releases.
  inputs[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
  Send(inputs);
}

bool SetClipboardText(const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // The clipboard takes movable memory, with room for the terminating zero: "abc" needs 8 bytes.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  bool done = false;
  if (memory) {
    auto* data = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), data);
    data[text.size()] = L'\0';
    GlobalUnlock(memory);
    done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    // After a successful SetClipboardData the system owns the memory, so it is freed here only on
    // failure.
    if (!done) GlobalFree(memory);
  }
  CloseClipboard();
  return done;
}

bool Activate(HWND window) {
  SetForegroundWindow(window);
  SetActiveWindow(window);
  // The foreground can change after the call returns, so this pumps until the window has it and
  // some window of this thread has the focus.
  return PumpUntil([&] { return GetForegroundWindow() == window && GetFocus() != nullptr; });
}

std::wstring TextOf(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  // Cuts the text to what was really copied, which also drops the place kept for the terminating
  // zero.
  text.resize(static_cast<size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

COLORREF TextColorOf(HWND edit) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A marker color: if it comes back, the parent set none, which the DC's default black would not
  // show.
  SetTextColor(dc, RGB(1, 2, 3));
  SendMessageW(GetParent(edit), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(edit));
  const COLORREF color = GetTextColor(dc);
  DeleteDC(dc);
  return color;
}

bool ShowsColor(HWND window, COLORREF color) {
  // RDW_UPDATENOW has the window paint before the call returns, so the pixels read below are
  // current.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(window, &client);
  HDC dc = GetDC(window);
  bool found = false;
  for (int y = client.top; y < client.bottom && !found; ++y)
    for (int x = client.left; x < client.right && !found; ++x) found = GetPixel(dc, x, y) == color;
  ReleaseDC(window, dc);
  return found;
}

SIZE ClientSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return {client.right - client.left, client.bottom - client.top};
}

RECT WindowRectOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return rect;
}

std::string Narrow(const std::wstring& text) { return win32_window::Utf8(text); }

}  // namespace win32_test
