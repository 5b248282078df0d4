#include "win32/edit_field.h"

#include "computation/number_text.h"
#include "design/forms.h"
#include "win32/error_box.h"
#include "win32/text.h"

namespace win32_window {
namespace {

constexpr wchar_t kFieldProperty[] = L"involute.EditField";

COLORREF ColorOf(const design::Rgb& rgb) { return RGB(rgb.red, rgb.green, rgb.blue); }

std::wstring WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
  return text;
}

}  // namespace

EditField::EditField(HWND edit) : edit_(edit), notified_(WindowText(edit)) {
  SetPropW(edit_, kFieldProperty, this);
}

EditField::~EditField() {
  if (IsWindow(edit_)) RemovePropW(edit_, kFieldProperty);
}

EditField* EditField::From(HWND control) noexcept {
  if (!control) return nullptr;
  return static_cast<EditField*>(GetPropW(control, kFieldProperty));
}

std::string EditField::text() const { return Utf8(WindowText(edit_)); }

void EditField::setText(const std::string& text) {
  const std::wstring wanted = Wide(text);
  if (wanted == WindowText(edit_)) return;
  SetWindowTextW(edit_, wanted.c_str());
}

void EditField::setTextColor(fields::TextColor color) {
  if (color_ == color) return;
  color_ = color;
  InvalidateRect(edit_, nullptr, TRUE);
}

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
