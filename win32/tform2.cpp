// The Win32 About window, Form2, built from design::kForm2.
#include "win32/tform2.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "design/accessible.h"
#include "design/forms.h"
#include "win32/accessibility.h"
#include "win32/dib.h"
#include "win32/dpi.h"
#include "win32/error_box.h"
#include "win32/resource_ids.h"
#include "win32/text.h"

namespace win32_window {
namespace {

constexpr wchar_t kApplicationClass[] = L"InvoluteApplication";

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

std::wstring MemoName(HWND) { return Wide(design::AccessibleName(design::kForm2, "Memo1")); }

// Memo1 takes Enter itself (read-only, it does nothing with it), so Enter
// presses the OK button only while the button has the focus; Tab and Esc it
// leaves to the window: Tab moves the focus, Esc does nothing. A screen
// reader gets its name from the design.
LRESULT CALLBACK MemoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return Guarded(
      [&]() -> LRESULT {
        if (message == WM_GETOBJECT) {
          LRESULT answer = 0;
          if (AnswerAsTold(window, wParam, lParam, Told{.name = MemoName}, &answer)) return answer;
        }
        if (message != WM_GETDLGCODE) return ClassProcedure(window, message, wParam, lParam);
        LRESULT code = ClassProcedure(window, message, wParam, lParam) & ~DLGC_WANTALLKEYS;
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
        return code;
      },
      0);
}

// BitBtn1, the window's one button, keeps the default button's look
// whichever control has the focus: the dialog manager makes it a plain
// button when the focus goes to the memo and, finding no default button
// among the form's own children (the button is the panel's), never makes it
// the default again.
LRESULT CALLBACK OkButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message == BM_SETSTYLE && LOWORD(wParam) == BS_PUSHBUTTON) wParam = BS_DEFPUSHBUTTON;
  return ClassProcedure(window, message, wParam, lParam);
}

// The check-mark glyph at `size` x `size` pixels followed by `gap`
// transparent columns, as one icon: a button lays its image and caption out
// side by side with nothing between them, so the gap travels with the image.
// The glyph's colors and transparency are read back from drawing it over
// black and over white, which any icon format gives alike. Null when the
// glyph cannot be loaded or the icon made.
HICON SpacedGlyph(int size, int gap) {
  HICON glyph = static_cast<HICON>(LoadImageW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(INVOLUTE_CHECK_ICON), IMAGE_ICON, size, size, 0));
  if (!glyph) return nullptr;
  const int width = size + gap;
  HDC dc = CreateCompatibleDC(nullptr);
  std::uint32_t* overBlack = nullptr;
  std::uint32_t* overWhite = nullptr;
  std::uint32_t* spaced = nullptr;
  HBITMAP black = Dib(dc, size, size, &overBlack);
  HBITMAP white = Dib(dc, size, size, &overWhite);
  HBITMAP color = Dib(dc, width, size, &spaced);
  // The AND mask, rows of whole 16-bit words, the leftmost pixel in the
  // highest bit: set (transparent) wherever the glyph has no color.
  const int maskRow = (width + 15) / 16 * 2;
  std::vector<std::uint8_t> maskBits(static_cast<size_t>(maskRow) * size, 0xFF);
  HICON made = nullptr;
  if (black && white && color) {
    const RECT all{0, 0, size, size};
    HGDIOBJ previous = SelectObject(dc, black);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    DrawIconEx(dc, 0, 0, glyph, size, size, 0, nullptr, DI_NORMAL);
    SelectObject(dc, white);
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 0, 0, glyph, size, size, 0, nullptr, DI_NORMAL);
    SelectObject(dc, previous);
    GdiFlush();
    std::fill(spaced, spaced + static_cast<size_t>(width) * size, 0u);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const std::uint32_t b = overBlack[y * size + x];
        const std::uint32_t w = overWhite[y * size + x];
        // Over black a pixel shows color x alpha; over white that plus
        // (1 - alpha) x 255 in each channel.
        const int green = static_cast<int>((w >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
        const int alpha = std::clamp(255 - green, 0, 255);
        if (alpha == 0) continue;
        auto straight = [&](int shift) {
          const int premultiplied = static_cast<int>((b >> shift) & 0xFF);
          return static_cast<std::uint32_t>(std::min(255, premultiplied * 255 / alpha)) << shift;
        };
        spaced[y * width + x] =
            static_cast<std::uint32_t>(alpha) << 24 | straight(16) | straight(8) | straight(0);
        maskBits[static_cast<size_t>(y) * maskRow + x / 8] &=
            static_cast<std::uint8_t>(~(0x80 >> (x % 8)));
      }
    }
    HBITMAP mask = CreateBitmap(width, size, 1, 1, maskBits.data());
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = mask;
    info.hbmColor = color;
    if (mask) {
      made = CreateIconIndirect(&info);
      DeleteObject(mask);
    }
  }
  for (HBITMAP bitmap : {black, white, color})
    if (bitmap) DeleteObject(bitmap);
  DeleteDC(dc);
  DestroyIcon(glyph);
  return made;
}

}  // namespace

TForm2::TForm2() = default;

void TForm2::build() {
  if (builder_) return;
  const design::Form& form = design::kForm2;
  try {
    CreateFormWindow(form, kClassName, windowProc, ApplicationWindow(), this);  // sets Form2
    builder_ = std::make_unique<FormBuilder>(form, Form2);
    builder_->build(WindowDpi(Form2));
  } catch (...) {
    destroy();
    throw;
  }
  Panel1 = builder_->control("Panel1");
  Memo1 = builder_->control("Memo1");
  BitBtn1 = builder_->control("BitBtn1");
  Subclass(Memo1, MemoProc);
  Subclass(BitBtn1, OkButtonProc);
  loadGlyph();
  lastFocus_ = Memo1;
}

TForm2::~TForm2() { destroy(); }

void TForm2::destroy() noexcept {
  if (Form2) {
    SetWindowLongPtrW(Form2, GWLP_USERDATA, 0);
    DestroyWindow(Form2);
  }
  Form2 = Panel1 = Memo1 = BitBtn1 = lastFocus_ = nullptr;
  builder_.reset();
  if (glyph_) DestroyIcon(glyph_);
  glyph_ = nullptr;
}

void TForm2::loadGlyph() {
  HICON glyph =
      SpacedGlyph(builder_->scaled(design::kGlyphSize), builder_->scaled(design::kGlyphSpacing));
  if (!glyph) return;
  SendMessageW(BitBtn1, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(glyph));
  if (glyph_) DestroyIcon(glyph_);
  glyph_ = glyph;
}

void TForm2::show() {
  build();
  // The focus shown however the window was opened (Windows hides the focus
  // frame until a key is pressed when a click opened it).
  SendMessageW(Form2, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  ShowWindow(Form2, SW_SHOW);
  SetWindowPos(Form2, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(Form2);
  SetActiveWindow(Form2);
}

void TForm2::showInactive() {
  if (Form2) ShowWindow(Form2, SW_SHOWNOACTIVATE);
}

void TForm2::hide(bool activateMain) {
  if (!IsWindowVisible(Form2)) return;
  ShowWindow(Form2, SW_HIDE);
  if (activateMain && main_ && IsWindowVisible(main_)) {
    SetForegroundWindow(main_);
    SetActiveWindow(main_);
  }
}

bool TForm2::isVisible() const noexcept { return Form2 && IsWindowVisible(Form2); }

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
      KeepFocus(Form2, wParam, &lastFocus_);
      return 0;
    case WM_DPICHANGED: {
      builder_->followDpiChange(wParam, lParam);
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
