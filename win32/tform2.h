// The About window, Form2, as a native window built from design::kForm2: the
// read-only memo with the About text and the OK button with the check mark
// (design/forms.h has the table of its controls).
#pragma once

#include <windows.h>

#include <memory>

#include "win32/form_builder.h"

namespace win32_window {

class TForm2 {
 public:
  // Makes nothing yet: the window is built when it is first shown (nothing
  // a user sees depends on when), and then lives as long as this object, so
  // that its state carries over from one showing to the next. Until then
  // the window and control members are null and the window counts as hidden.
  TForm2();
  ~TForm2();
  TForm2(const TForm2&) = delete;
  TForm2& operator=(const TForm2&) = delete;

  // The window activated again when this one is hidden.
  void setMainWindow(HWND main) noexcept { main_ = main; }

  // Builds the window, hidden, with every control, unless it is built
  // already. It is owned by the application's hidden window, not by the main
  // window: either can lie above the other, and it has no taskbar button of
  // its own. Throws std::runtime_error, with nothing left half made, if a
  // window cannot be made.
  void build();

  // Shows the window (built first, if need be), or raises it when shown, and
  // activates it; the focus goes back to the control that had it last (Memo1
  // the first time).
  void show();
  // Shows it again without activating it (the main window restored).
  void showInactive();
  // Hides it; with `activateMain` the main window becomes active again.
  void hide(bool activateMain = true);
  bool isVisible() const noexcept;

  void BitBtn1Click();  // hides the window

  // The window class of the About window.
  static constexpr wchar_t kClassName[] = L"InvoluteTForm2";

  HWND Form2 = nullptr;
  HWND Panel1 = nullptr;
  HWND Memo1 = nullptr;
  HWND BitBtn1 = nullptr;

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void loadGlyph();
  void destroy() noexcept;  // the window, if made, and all that goes with it

  std::unique_ptr<FormBuilder> builder_;
  HWND main_ = nullptr;
  HWND lastFocus_ = nullptr;
  HICON glyph_ = nullptr;
};

}  // namespace win32_window
