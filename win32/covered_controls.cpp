// The covered controls' window procedure: no focus, input, paint or visibility to screen readers.
#include "win32/covered_controls.h"

#include "win32/accessibility.h"
#include "win32/error_box.h"
#include "win32/form_builder.h"

namespace win32_window {
namespace {

// A covered control (the design's `covered`): enabled and visible, yet it
// never holds the focus, takes no keyboard or mouse input, tells screen
// readers it is invisible, and draws nothing: the later sibling over it
// would clip all it drew, so its painting is only validated. A focus given
// to one (a click through a gap, an accessibility tool) goes on at once to
// the control that had it, when that is a tab stop of the same form, or else
// to the form's first field, kept in the control's user data. The control's
// own procedure answers the rest.
LRESULT CoveredMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_GETOBJECT: {
      LRESULT answer = 0;
      if (AnswerAsInvisible(control, wParam, lParam, &answer)) return answer;
      break;
    }
    case WM_SETFOCUS: {
      HWND previous = reinterpret_cast<HWND>(wParam);
      HWND root = GetAncestor(control, GA_ROOT);
      const bool back = previous && previous != control && IsChild(root, previous) &&
                        (GetWindowLongPtrW(previous, GWL_STYLE) & WS_TABSTOP);
      SetFocus(back ? previous : reinterpret_cast<HWND>(GetWindowLongPtrW(control, GWLP_USERDATA)));
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(control, &paint);
      EndPaint(control, &paint);
      return 0;
    }
    case WM_NCPAINT:
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
      return 0;
    default:
      break;
  }
  return ClassProcedure(control, message, wParam, lParam);
}

LRESULT CALLBACK CoveredProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return Guarded([&] { return CoveredMessage(control, message, wParam, lParam); }, 0);
}

}  // namespace

void Cover(HWND control, HWND firstField) noexcept {
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(firstField));
  Subclass(control, CoveredProc);
}

}  // namespace win32_window
