// The table window, Form3, as a native window built from design::kForm3
// (design/forms.h has the table of its controls): the direction, the From,
// To and Step fields over EDIT controls, a list view in owner-data mode over
// fields::TableModel's rows, the status line and the copy button.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "computation/field_texts.h"
#include "win32/edit_field.h"
#include "win32/form_builder.h"

namespace fields {
class TableFields;
}

namespace win32_window {

class TForm3 {
 public:
  // Builds the window hidden, owned by `owner` (the main window): it has no
  // taskbar button, lies above its owner, and is hidden and shown again
  // with it when the owner is minimised and restored. Its texts are read and
  // shown by `fieldTexts`. Throws std::runtime_error, with nothing left half
  // made, if a window cannot be made.
  TForm3(HWND owner, computation::FieldTexts fieldTexts);
  ~TForm3();
  TForm3(const TForm3&) = delete;
  TForm3& operator=(const TForm3&) = delete;

  // Shows the window, or raises it when shown, and activates it; the focus
  // goes back to the control that had it last (From the first time).
  void show();
  // Hides it (Esc, the close button), keeping its texts, rows and selection;
  // the owner becomes active again.
  void hide();
  bool isVisible() const noexcept;

  // The main window's display choice or separators changed.
  void setFieldTexts(computation::FieldTexts fieldTexts);

  // Copies the selected rows, or every row when none is selected, to the
  // clipboard as CF_UNICODETEXT, the model's copied text with CR LF line ends.
  void Button1Click();

  const fields::TableFields& table() const { return *table_; }

  // The window class of the table window.
  static constexpr wchar_t kClassName[] = L"InvoluteTForm3";

  HWND Form3 = nullptr;
  HWND RadioButton1 = nullptr;
  HWND RadioButton2 = nullptr;
  HWND From = nullptr;
  HWND To = nullptr;
  HWND Step = nullptr;
  HWND ListView1 = nullptr;
  HWND StatusLine = nullptr;
  HWND Button1 = nullptr;

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT notify(const NMHDR& header);
  void showTable();
  void fitColumns();
  std::vector<std::size_t> selectedRows() const;
  void destroy() noexcept;

  std::unique_ptr<FormBuilder> builder_;
  std::unique_ptr<EditField> FromField_, ToField_, StepField_;
  std::unique_ptr<fields::TableFields> table_;
  HWND owner_ = nullptr;
  HWND lastFocus_ = nullptr;
  std::wstring cell_;  // the text a list view's LVN_GETDISPINFOW was given
};

}  // namespace win32_window
