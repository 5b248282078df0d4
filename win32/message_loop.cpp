// The Win32 message loop with dialog-like keyboard navigation in the forms.
#include "win32/message_loop.h"

#include <cwchar>

#include "win32/tform1.h"
#include "win32/tform2.h"
#include "win32/tform3.h"

namespace win32_window {
namespace {

bool IsForm(HWND window) {
  wchar_t name[32] = {};
  if (!GetClassNameW(window, name, 32)) return false;
  return std::wcscmp(name, TForm1::kClassName) == 0 || std::wcscmp(name, TForm2::kClassName) == 0 ||
         std::wcscmp(name, TForm3::kClassName) == 0;
}

// F10 alone opens a form's first menu, as on the Linux desktops (and in the
// Qt program), where Windows would only highlight it: the menu bar's
// keyboard mode, with a Down already waiting for its loop. Shift+F10 (the
// context menu), Ctrl+F10 and Alt+F10 stay the system's.
bool OpenFirstMenu(HWND root, const MSG& message) {
  constexpr LPARAM kAltHeld = LPARAM{1} << 29;
  constexpr LPARAM kRepeat = LPARAM{1} << 30;
  if (message.message != WM_SYSKEYDOWN || message.wParam != VK_F10) return false;
  if (message.lParam & (kAltHeld | kRepeat)) return false;
  if (GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || !GetMenu(root)) return false;
  PostMessageW(root, WM_KEYDOWN, VK_DOWN, 0);
  SendMessageW(root, WM_SYSCOMMAND, SC_KEYMENU, 0);
  return true;
}

}  // namespace

void DeliverMessage(MSG& message) noexcept {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  if (root && IsForm(root) && OpenFirstMenu(root, message)) return;
  if (root && IsForm(root) && IsDialogMessageW(root, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int RunMessageLoop() noexcept {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);
    if (got == -1) return 1;
    DeliverMessage(message);
  }
}

}  // namespace win32_window
