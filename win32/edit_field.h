// The Field of the linked-field logic over a one-line EDIT control: UTF-16 in
// the control, UTF-8 at the interface.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "fields/field.h"

namespace win32_window {

class EditField final : public fields::Field {
 public:
  // Takes over `edit`, a child EDIT control, for the lifetime of this object
  // (its GWLP_USERDATA and its window procedure): its parent's window
  // procedure hands the control's EN_CHANGE and WM_CTLCOLOREDIT to
  // From(edit) (see Panel). Neither a window property nor comctl32's
  // subclassing, which cost a wineserver round trip per message under wine.
  // A paste with a line break (Ctrl+V, Shift+Insert, the context menu's)
  // puts in only its first line (fields::FirstLine).
  explicit EditField(HWND edit);
  ~EditField() override;
  EditField(const EditField&) = delete;
  EditField& operator=(const EditField&) = delete;

  // The control's text as of its last change notification, which the
  // control sends for every change of its text, typed or set.
  std::string text() const override;
  // Compares first; a different text goes in with SetWindowTextW, whose
  // EN_CHANGE the control sends before the call returns.
  void setText(const std::string& text) override;
  void setTextColor(fields::TextColor color) override;
  void onTextChanged(std::function<void()> handler) override;

  // The field over `control`, or null when it is not one.
  static EditField* From(HWND control) noexcept;

  // From now on the mouse messages the control gets go to the tool-tip
  // `toolTip(true)` returns (TTM_RELAYEVENT), whose tool the control may be,
  // and a key pressed in it takes away at once (TTM_POP) the one
  // `toolTip(false)` returns, if any: the tool-tip may be made only when a
  // pointer first comes, so a start-up nobody points at never pays for it.
  // `toolTip` answers without throwing; null means none.
  void relayTo(std::function<HWND(bool make)> toolTip) { toolTip_ = std::move(toolTip); }

  // Runs the handler for an EN_CHANGE of the control whose text differs
  // from the text of the last one (some EDIT implementations notify a
  // change of the selection, Ctrl+A, as a change of the text). A floating-point
  // overflow of the number reader ends the handler there and is shown in
  // the error box; nothing leaves this call.
  void notify() noexcept;

  // Answers WM_CTLCOLOREDIT: the text color the logic gave, or the
  // system's window-text color before the first; the window background.
  HBRUSH paint(HDC dc) const noexcept;

  HWND handle() const noexcept { return edit_; }

  // From now on a screen reader gets `name` as the field's accessible name
  // and, as its description, `description` while the text is accepted and
  // `invalidDescription` while it is red (MSAA has no state for a rejected
  // entry); a change between the two is announced
  // (EVENT_OBJECT_DESCRIPTIONCHANGE).
  void describeAs(std::wstring name, std::wstring description, std::wstring invalidDescription);
  const std::wstring& accessibleName() const noexcept { return name_; }
  // The description for the text as it is now, accepted or red.
  const std::wstring& accessibleDescription() const noexcept {
    return color_ == fields::TextColor::Red ? invalidDescription_ : description_;
  }

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;

  HWND edit_;
  WNDPROC editProc_;  // the control's own window procedure
  std::function<HWND(bool make)> toolTip_;
  std::optional<fields::TextColor> color_;  // unset: never colored
  std::function<void()> handler_;
  std::wstring notified_;   // the text at creation or at the last notification
  bool described_ = false;  // describeAs called
  std::wstring name_;
  std::wstring description_;
  std::wstring invalidDescription_;
};

}  // namespace win32_window
