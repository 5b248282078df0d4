#include "win32/tform2.h"

#include <commctrl.h>

#include <stdexcept>

#include "design/forms.h"
#include "win32/error_box.h"
#include "win32/resource_ids.h"
#include "win32/text.h"

namespace win32_window {
namespace {

constexpr wchar_t kClass[] = L"InvoluteTForm2";
constexpr wchar_t kApplicationClass[] = L"InvoluteApplication";
constexpr UINT_PTR kMemoSubclass = 1;

// The application's window: never shown, the owner of the About window, as
// the application object of a VCL program owns its forms.
HWND ApplicationWindow() {
  static const HWND window = [] {
    WNDCLASSEXW application{};
    application.cbSize = sizeof application;
    application.lpfnWndProc = DefWindowProcW;
    application.hInstance = GetModuleHandleW(nullptr);
    application.lpszClassName = kApplicationClass;
    RegisterClassExW(&application);
    return CreateWindowExW(0, kApplicationClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }();
  return window;
}

// Memo1 takes Enter itself (read-only, it does nothing with it), so Enter
// presses the OK button only while the button has the focus; Tab and Esc it
// leaves to the window: Tab moves the focus, Esc does nothing.
LRESULT CALLBACK MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) noexcept {
  return Guarded(
      [&]() -> LRESULT {
        if (message != WM_GETDLGCODE) return DefSubclassProc(window, message, wParam, lParam);
        LRESULT code = DefSubclassProc(window, message, wParam, lParam) & ~DLGC_WANTALLKEYS;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
        return code;
      },
      0);
}

}  // namespace

TForm2::TForm2() {
  const design::Form& form = design::kForm2;
  CreateFormWindow(form, kClass, windowProc, ApplicationWindow(), this);  // sets Form2

  builder_ = std::make_unique<FormBuilder>(form, Form2);
  builder_->build(WindowDpi(Form2));
  Panel1 = builder_->control("Panel1");
  Memo1 = builder_->control("Memo1");
  BitBtn1 = builder_->control("BitBtn1");
  SetWindowSubclass(Memo1, MemoProc, kMemoSubclass, 0);
  loadGlyph();
  lastFocus_ = Memo1;
}

TForm2::~TForm2() {
  if (Form2) {
    SetWindowLongPtrW(Form2, GWLP_USERDATA, 0);
    DestroyWindow(Form2);
  }
  if (glyph_) DestroyIcon(glyph_);
}

void TForm2::loadGlyph() {
  const int size = builder_->scaled(16);
  HICON glyph = static_cast<HICON>(LoadImageW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(INVOLUTE_CHECK_ICON), IMAGE_ICON, size, size, 0));
  if (!glyph) return;
  SendMessageW(BitBtn1, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph));
  if (glyph_) DestroyIcon(glyph_);
  glyph_ = glyph;
}

void TForm2::show() {
  ShowWindow(Form2, SW_SHOW);
  SetWindowPos(Form2, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(Form2);
  SetActiveWindow(Form2);
}

void TForm2::showInactive() { ShowWindow(Form2, SW_SHOWNOACTIVATE); }

void TForm2::hide(bool activateMain) {
  if (!IsWindowVisible(Form2)) return;
  ShowWindow(Form2, SW_HIDE);
  if (activateMain && main_ && IsWindowVisible(main_)) {
    SetForegroundWindow(main_);
    SetActiveWindow(main_);
  }
}

bool TForm2::isVisible() const noexcept { return IsWindowVisible(Form2) != FALSE; }

void TForm2::BitBtn1Click() { hide(); }

LRESULT CALLBACK TForm2::windowProc(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  return FormWindowProc<TForm2, &TForm2::Form2, &TForm2::handle>(window, message, wParam, lParam);
}

LRESULT TForm2::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case DM_GETDEFID:  // Enter on the focused button presses it
      return MAKELONG(GetDlgCtrlID(BitBtn1), DC_HASDEFID);
    case WM_COMMAND:
      if (lParam && reinterpret_cast<HWND>(lParam) == BitBtn1 && HIWORD(wParam) == BN_CLICKED)
        BitBtn1Click();
      return 0;  // IDCANCEL, Esc, does nothing
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      if (reinterpret_cast<HWND>(lParam) == Memo1) {  // a read-only edit asks this
        SetBkColor(dc, GetSysColor(COLOR_ACTIVEBORDER));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_ACTIVEBORDER));
      }
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(Form2, focus)) lastFocus_ = focus;
      } else if (lastFocus_) {
        SetFocus(lastFocus_);
      }
      return 0;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(Form2, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
      builder_->layout(HIWORD(wParam));
      loadGlyph();
      return 0;
    }
    case WM_CLOSE:  // the close button, the system menu, Alt+F4: hidden, never destroyed
      hide();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Form2, message, wParam, lParam);
}

}  // namespace win32_window
