// The main window, Form1, as a native window: the two linked fields over EDIT
// controls, the covered first panel, the menus, the tool-tip on inv and the
// empty status bar, all built from design::kForm1 (design/forms.h, where the
// table of its controls says what each is for: Label4 is the caption of inv,
// Panel2 covers Panel1's own controls, ...).
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "computation/field_texts.h"
#include "computation/separators.h"
#include "platform/platform.h"
#include "win32/edit_field.h"
#include "win32/form_builder.h"

namespace fields {
class LinkedFields;
}

namespace win32_window {

class TForm2;
class TForm3;

class TForm1 {
 public:
  // Creates the window hidden, with every control; links the fields only
  // once their initial texts are in place, so they compute nothing. Results
  // are written with `separators` until the system announces a change.
  explicit TForm1(computation::Separators separators);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The About window that N4Click shows and that minimising takes along.
  void setAboutWindow(TForm2* about) noexcept { about_ = about; }

  // Shows the window the first time, as the launch asks.
  void showAsLaunched(platform::LaunchShow show);

  computation::Separators separators() const;

  // The window of design::kForm1's control `name`.
  HWND control(std::string_view name) const { return builder_->control(name); }

  // The window class of the main window.
  static constexpr wchar_t kClassName[] = L"InvoluteTForm1";

  // The menu commands, as WM_COMMAND carries them: kFirstCommand plus the
  // item's place in the design's menu table; far from IDOK and IDCANCEL,
  // which IsDialogMessage sends with no control for Enter and Esc.
  static constexpr int kFirstCommand = 1000;
  // The command of the design's menu item `name`.
  static UINT CommandOf(std::string_view name);

  HWND Form1 = nullptr;  // the window
  HMENU MainMenu1 = nullptr;
  HMENU N1 = nullptr;  // "Файл"
  HMENU N5 = nullptr;  // "Вид"
  HMENU N3 = nullptr;  // "Справка"
  HWND StatusBar1 = nullptr;
  HWND Panel1 = nullptr;
  HWND Label1 = nullptr;
  HWND Edit1 = nullptr;
  HWND Label2 = nullptr;
  HWND Label3 = nullptr;
  HWND Button1 = nullptr;
  HWND Panel2 = nullptr;
  HWND Label4 = nullptr;
  HWND Label5 = nullptr;
  HWND Label6 = nullptr;
  HWND inv = nullptr;
  HWND Label7 = nullptr;
  HWND Alfa = nullptr;
  HWND Label8 = nullptr;
  HWND ToolTip = nullptr;  // inv's; made when a pointer first comes to a field

  void N2Click();  // File > Exit: closes the window, which ends the program
  void N4Click();  // Help > About: shows, raises and activates the About window
  // A precision, angle-form or decimal-comma item of the View menu chosen
  // (its command): its radio group or check mark follows, and the fields
  // take the choice the menu's items now show (design::MenuChoice), the
  // typed field keeping its text. An overflow of the number reader on the
  // way is shown in the error box, as a field's handler shows it; the menu
  // keeps what the user chose. Nothing leaves this call.
  void ChoiceClick(UINT command) noexcept;
  // View > Таблица…: shows, raises and activates the table window, built the
  // first time, owned by this window, and kept, hidden between showings.
  void N14Click();
  // The table window N14Click shows; null before its first showing.
  TForm3* tableWindow() const noexcept { return table_.get(); }
  // The View menu's choice: the fields follow it (LinkedFields::setChoice,
  // whose FloatingPointOverflow leaves this call), and so does the table
  // window, whatever the fields' handling does.
  void setTextChoice(computation::TextChoice choice);
  // The reading and display rules the fields and the table follow now.
  computation::FieldTexts fieldTexts() const;
  void invChange();
  void AlfaChange();

 private:
  static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept;
  LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
  void buildMenu();
  void buildToolTip();
  void reloadSeparators();

  std::unique_ptr<FormBuilder> builder_;
  std::unique_ptr<EditField> invField_;
  std::unique_ptr<EditField> AlfaField_;
  std::unique_ptr<fields::LinkedFields> fields_;
  TForm2* about_ = nullptr;
  std::unique_ptr<TForm3> table_;
  bool tableHiddenByMinimise_ = false;
  HWND lastFocus_ = nullptr;            // given back when the window is activated
  bool aboutHiddenByMinimise_ = false;  // brought back on restore
  bool toolTipTried_ = false;           // ToolTip made, or tried once
};

}  // namespace win32_window
