// Makes a form of design/ as a top-level window with native child windows,
// lays it out again at another size or resolution, and holds what every
// form's window shares: its window procedure and its focus across activations.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "design/forms.h"
#include "win32/error_box.h"

namespace win32_window {

// The first child control's identifier; the others follow in the design's
// order. Far from IDOK and IDCANCEL, which IsDialogMessage sends for Enter
// and Esc.
inline constexpr int kFirstControlId = 100;

// Sizes `frame` so that its client area (below its menu bar, if any) is
// `width` x `height` at `dpi`, its outer frame's top-left corner at `left`,
// `top` (never scaled).
void PlaceFrame(HWND frame, int left, int top, int width, int height, int dpi);

// Creates the top-level window of `form`, hidden, with its caption, a single
// fixed border (a sizing border where the design makes it resizable), the
// system menu and, where the design has it, the minimise box (never a
// maximise box), in the window class `windowClass` (registered
// here the first time, with `procedure` and the button-face background;
// common controls initialised first), showing the program's icon, small in
// its title bar and big for Alt+Tab (WM_GETICON answers both; the icons are
// loaded once and shared by every form). `self` is the creation parameter
// FormWindowProc expects. Throws std::runtime_error if the class or the
// window cannot be made.
HWND CreateFormWindow(const design::Form& form, const wchar_t* windowClass, WNDPROC procedure,
                      HWND owner, void* self);

// The window procedure of a form object: the window is created with the
// object as its creation parameter; from WM_NCCREATE on, the object's window
// handle (`*Window`) is set and `Handle` answers every message. Before that,
// and after the object has let go of the window (its user data cleared), the
// default procedure answers. Exception-tight, as every window procedure is.
template <typename Form, HWND Form::*Window, LRESULT (Form::*Handle)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK FormWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return Guarded(
      [&]() -> LRESULT {
        if (message == WM_NCCREATE) {
          auto* self = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
          self->*Window = window;
          SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
        auto* self = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (!self) return DefWindowProcW(window, message, wParam, lParam);
        return (self->*Handle)(message, wParam, lParam);
      },
      0);
}

// A control's messages answered by `procedure` first, set as its window
// procedure (comctl32's subclassing keeps a window property, a wineserver
// round trip per message under wine); `procedure` passes what it does not
// answer on to ClassProcedure. Only for a control not subclassed otherwise.
void Subclass(HWND control, WNDPROC procedure) noexcept;
// The control's own answer to a message: its window class's procedure.
LRESULT ClassProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

// A form's WM_ACTIVATE, the same for every form: deactivated, it remembers
// in `*lastFocus` the control of `form` that has the focus; activated again
// (not while minimised), it gives the focus back to that control.
void KeepFocus(HWND form, WPARAM activation, HWND* lastFocus) noexcept;

class FormBuilder {
 public:
  FormBuilder(const design::Form& form, HWND frame);
  ~FormBuilder();
  FormBuilder(const FormBuilder&) = delete;
  FormBuilder& operator=(const FormBuilder&) = delete;

  // Creates every control of the design, in its order, each above its
  // earlier siblings, laid out at `dpi`; puts the form's outer frame at its
  // designed place and sizes its client area. A covered control exists,
  // enabled and visible, but never takes the focus or input (a focus given
  // to it goes on to the form's first field) and tells screen readers it is
  // invisible.
  // Tab visits the tab stops in the order of the siblings, topmost first:
  // the main and the About windows have two each, so either way round is
  // the design's; in a form without covered controls they are put in the
  // design's Tab order. A radio group is one tab stop, its first button.
  void build(int dpi);
  // Places, sizes and fonts everything again for `dpi`, the frame where it
  // stands now.
  void layout(int dpi);
  // WM_DPICHANGED's handling, from its wParam and lParam: the frame goes to
  // the place the system suggests, keeping its size, and everything is laid
  // out again at the new resolution (layout()).
  void followDpiChange(WPARAM wParam, LPARAM lParam);
  // Lays out again what follows the frame's client area, for its size now
  // (maximised, or resized by the user or the system): a status bar lies
  // along the bottom edge across the full width, at its design height; a
  // control with an anchor moves and grows by it (design::Anchored).
  // Everything else keeps its design place.
  void alignToClient();

  HWND control(std::string_view name) const;
  int scaled(int designPixels) const noexcept;
  HFONT font(const design::Font& font);

 private:
  struct Built {
    const design::Control* control;
    HWND window;
  };
  // Fonts, sizes and places one control, its label text measured in
  // `measure`; `raise` puts it above its siblings too.
  void placeControl(const Built& built, HDC measure, bool raise);

  const design::Form& form_;
  HWND frame_;
  int dpi_ = 96;
  std::vector<Built> built_;
  std::map<std::string, HFONT> fonts_;  // of the current resolution
};

}  // namespace win32_window
