#include "win32/edit_field.h"

#include <commctrl.h>

#include "computation/number_text.h"
#include "design/forms.h"
#include "win32/accessibility.h"
#include "win32/error_box.h"
#include "win32/text.h"

namespace win32_window {
namespace {

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

COLORREF ColorOf(const design::Rgb& rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

// A screen reader's questions, answered from the field over `control` as it
// is now; nothing once the field has gone.
std::wstring NameOf(HWND control);
std::wstring DescriptionOf(HWND control);

}  // namespace

EditField::EditField(HWND edit)
    : edit_(edit),
      editProc_(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_WNDPROC))),
      notified_(WindowText(edit)) {
  SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditField::windowProc));
}

EditField::~EditField() {
  if (!IsWindow(edit_) || From(edit_) != this) return;
  SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc_));
  SetWindowLongPtrW(edit_, GWLP_USERDATA, 0);
}

EditField* EditField::From(HWND control) noexcept {
  if (!control) return nullptr;
  // Only a field's window procedure marks the user data as a field's.
  if (GetWindowLongPtrW(control, GWLP_WNDPROC) !=
      reinterpret_cast<LONG_PTR>(&EditField::windowProc))
    return nullptr;
  return reinterpret_cast<EditField*>(GetWindowLongPtrW(control, GWLP_USERDATA));
}

LRESULT CALLBACK EditField::windowProc(HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept {
  auto* self = reinterpret_cast<EditField*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_GETOBJECT && self->described_) {
    LRESULT answer = 0;
    if (AnswerAsTold(window, wParam, lParam, Told{.name = NameOf, .description = DescriptionOf},
                     &answer))
      return answer;
  }
  if (self->toolTip_) {
    switch (message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        if (HWND tip = self->toolTip_(false)) SendMessageW(tip, TTM_POP, 0, 0);
        break;
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_MBUTTONDOWN:
      case WM_MBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP: {
        if (HWND tip = self->toolTip_(true)) {
          MSG relayed{window, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
          SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
        }
        break;
      }
      default:
        break;
    }
  }
  return CallWindowProcW(self->editProc_, window, message, wParam, lParam);
}

std::string EditField::text() const { return Utf8(notified_); }

void EditField::setText(const std::string& text) {
  std::wstring wanted = Wide(text);
  if (wanted == notified_) return;
  SetWindowTextW(edit_, wanted.c_str());
}

void EditField::setTextColor(fields::TextColor color) {
  if (color_ == color) return;
  const bool wasRed = color_ == fields::TextColor::Red;
  color_ = color;
  InvalidateRect(edit_, nullptr, TRUE);
  if (described_ && wasRed != (color == fields::TextColor::Red))
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, edit_, OBJID_CLIENT, CHILDID_SELF);
}

void EditField::describeAs(std::wstring name, std::wstring description,
                           std::wstring invalidDescription) {
  name_ = std::move(name);
  description_ = std::move(description);
  invalidDescription_ = std::move(invalidDescription);
  described_ = true;
}

namespace {

std::wstring NameOf(HWND control) {
  const EditField* field = EditField::From(control);
  return field ? field->accessibleName() : std::wstring();
}

std::wstring DescriptionOf(HWND control) {
  const EditField* field = EditField::From(control);
  return field ? field->accessibleDescription() : std::wstring();
}

}  // namespace

void EditField::onTextChanged(std::function<void()> handler) { handler_ = std::move(handler); }

void EditField::notify() noexcept {
  try {
    std::wstring now = WindowText(edit_);
    if (now == notified_) return;
    notified_ = std::move(now);
    if (handler_) handler_();
  } catch (const computation::FloatingPointOverflow& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    detail::ReportEscaped();
  }
}

HBRUSH EditField::paint(HDC dc) const noexcept {
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  if (color_)
    text =
        ColorOf(*color_ == fields::TextColor::Red ? design::kRejectedText : design::kAcceptedText);
  SetTextColor(dc, text);
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace win32_window
