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

}  // namespace

void DeliverMessage(MSG& message) noexcept {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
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
