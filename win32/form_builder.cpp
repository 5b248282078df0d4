// Builds and lays out the design's forms as native windows, and what every form's window shares.
#include "win32/form_builder.h"

#include <commctrl.h>

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "design/window_rules.h"
#include "win32/covered_controls.h"
#include "win32/dpi.h"
#include "win32/error_box.h"
#include "win32/icons.h"
#include "win32/panel.h"
#include "win32/text.h"

namespace win32_window {
namespace {

// A memory DC like the screen's, where the labels' texts are measured: one
// for a whole layout, instead of each label's own window DC.
struct MeasuringDc {
  MeasuringDc() : dc(CreateCompatibleDC(nullptr)) {}
  ~MeasuringDc() {
    if (dc) DeleteDC(dc);
  }
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;
  HDC dc;
};

std::string FontKey(const design::Font& font, int height) {
  return std::string(font.face) + "/" + std::to_string(height) + (font.bold ? "b" : "") + "/" +
         std::to_string(static_cast<int>(font.charset));
}

}  // namespace

void PlaceFrame(HWND frame, int left, int top, int width, int height, int dpi) {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(frame, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(frame, GWL_EXSTYLE));
  const BOOL menu = GetMenu(frame) != nullptr;
  RECT outer{0, 0, width, height};
  AdjustFrameForDpi(&outer, style, menu, exStyle, dpi);
  SetWindowPos(frame, nullptr, left, top, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The menu bar may take more than the one row the rule above assumes:
  // whatever the client area lacks, the frame grows by.
  RECT client;
  GetClientRect(frame, &client);
  const int dx = width - (client.right - client.left);
  const int dy = height - (client.bottom - client.top);
  if (dx != 0 || dy != 0) {
    SetWindowPos(frame, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
}

FormBuilder::FormBuilder(const design::Form& form, HWND frame) : form_(form), frame_(frame) {}

FormBuilder::~FormBuilder() {
  // The controls go with their window; the fonts are this object's.
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

int FormBuilder::scaled(int designPixels) const noexcept {
  return design::Scale(form_, designPixels, dpi_);
}

HFONT FormBuilder::font(const design::Font& font) {
  const int height = design::FontHeight(form_, font, dpi_);
  const std::string key = FontKey(font, height);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  LOGFONTW logfont{};
  logfont.lfHeight = -height;  // the character height, without the internal leading
  logfont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logfont.lfCharSet = static_cast<BYTE>(font.charset);
  logfont.lfQuality = DEFAULT_QUALITY;
  logfont.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  const std::wstring face = Wide(font.face);
  face.copy(logfont.lfFaceName, LF_FACESIZE - 1);
  HFONT made = CreateFontIndirectW(&logfont);
  fonts_.emplace(key, made);
  return made;
}

HWND FormBuilder::control(std::string_view name) const {
  for (const Built& built : built_)
    if (built.control->name == name) return built.window;
  std::terminate();  // every name asked for is the design's
}

void FormBuilder::build(int dpi) {
  dpi_ = dpi;
  SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(font(form_.font)), FALSE);
  const MeasuringDc measure;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  int id = kFirstControlId;
  bool afterRadio = false;  // the control before this one was a Radio
  for (const design::Control& control : form_.controls) {
    HWND parent = control.parent.empty() ? frame_ : this->control(control.parent);
    const DWORD common = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    const DWORD tabStop = control.tabOrder > 0 && !control.covered ? WS_TABSTOP : 0;
    const wchar_t* windowClass = L"STATIC";
    DWORD style = common;
    DWORD exStyle = 0;
    std::wstring text = Wide(control.text);
    switch (control.kind) {
      case design::Kind::StatusBar:
        windowClass = STATUSCLASSNAMEW;  // without SBARS_SIZEGRIP: no size grip
        style |= CCS_NOPARENTALIGN | CCS_NORESIZE;
        break;
      case design::Kind::Panel:
        windowClass = PanelClass();
        style |= WS_CLIPCHILDREN;
        exStyle = WS_EX_CONTROLPARENT;  // Tab finds the fields inside
        break;
      case design::Kind::Label:
        style |= SS_LEFT | SS_NOPREFIX;
        break;
      case design::Kind::Edit:
        windowClass = L"EDIT";
        style |= ES_LEFT | ES_AUTOHSCROLL | tabStop;
        exStyle = WS_EX_CLIENTEDGE;
        break;
      case design::Kind::Button:
        windowClass = L"BUTTON";
        style |= BS_PUSHBUTTON | tabStop;
        break;
      case design::Kind::OkButton:
        windowClass = L"BUTTON";
        style |= BS_DEFPUSHBUTTON | tabStop;
        break;
      case design::Kind::Memo:
        windowClass = L"EDIT";
        // Wrapped at its width (no ES_AUTOHSCROLL), no scroll bars; Enter is
        // the memo's own, so it never presses the default button.
        style |= ES_LEFT | ES_MULTILINE | ES_READONLY | ES_WANTRETURN | tabStop;
        exStyle = WS_EX_CLIENTEDGE;
        text = Wide(design::AboutText("\r\n"));
        break;
      case design::Kind::Radio:
        // One tab stop for the group, its first button, which starts it;
        // the arrows move between its buttons.
        windowClass = L"BUTTON";
        style |= BS_AUTORADIOBUTTON | (afterRadio ? 0 : WS_GROUP | tabStop);
        break;
      case design::Kind::List:
        windowClass = WC_LISTVIEWW;
        style |= LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS | tabStop;
        exStyle = WS_EX_CLIENTEDGE;
        break;
      case design::Kind::StatusText:
        style |= SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS;
        break;
    }
    // The control after a radio group ends it.
    if (afterRadio && control.kind != design::Kind::Radio) style |= WS_GROUP;
    afterRadio = control.kind == design::Kind::Radio;
    HWND window =
        CreateWindowExW(exStyle, windowClass, text.c_str(), style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)), instance, nullptr);
    if (!window) throw std::runtime_error("A control could not be created.");
    if (control.kind == design::Kind::Radio && control.checked)
      SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
    if (control.kind == design::Kind::List)
      SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                   LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    if (control.kind == design::Kind::StatusBar) {
      int right = -1;  // one section, as wide as the bar; it never shows a text
      SendMessageW(window, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(&right));
    }
    built_.push_back({&control, window});
    // Placed, and above its earlier siblings, in one move.
    placeControl(built_.back(), measure.dc, true);
  }
  // Tab visits a form's controls in their order among their siblings, the
  // topmost first, and each was raised when made. Where nothing is covered
  // no control lies over another, so the tab stops can be put in the
  // design's Tab order without changing what is seen.
  const bool anyCovered = std::any_of(built_.begin(), built_.end(),
                                      [](const Built& built) { return built.control->covered; });
  if (!anyCovered) {
    std::vector<Built> stops;
    for (const Built& built : built_)
      if (built.control->tabOrder > 0) stops.push_back(built);
    std::sort(stops.begin(), stops.end(), [](const Built& a, const Built& b) {
      return a.control->tabOrder < b.control->tabOrder;
    });
    for (const Built& stop : stops)
      SetWindowPos(stop.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  // The covered controls hand a focus they get to the first field.
  HWND firstField = nullptr;
  int firstOrder = 0;
  for (const Built& built : built_) {
    const int order = built.control->tabOrder;
    if (order > 0 && !built.control->covered && (!firstField || order < firstOrder)) {
      firstField = built.window;
      firstOrder = order;
    }
  }
  for (const Built& built : built_) {
    if (!built.control->covered) continue;
    Cover(built.window, firstField);
  }
  PlaceFrame(frame_, form_.left, form_.top, scaled(form_.clientWidth), scaled(form_.clientHeight),
             dpi);
  alignToClient();
}

void FormBuilder::followDpiChange(WPARAM wParam, LPARAM lParam) {
  const auto* suggested = reinterpret_cast<const RECT*>(lParam);
  SetWindowPos(frame_, nullptr, suggested->left, suggested->top, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
  layout(HIWORD(wParam));
}

void FormBuilder::layout(int dpi) {
  dpi_ = dpi;
  std::map<std::string, HFONT> old;
  old.swap(fonts_);
  SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(font(form_.font)), FALSE);
  {
    const MeasuringDc measure;
    for (const Built& built : built_) placeControl(built, measure.dc, false);
  }
  for (auto& [key, stale] : old) DeleteObject(stale);
  RECT frame{};
  GetWindowRect(frame_, &frame);
  PlaceFrame(frame_, frame.left, frame.top, scaled(form_.clientWidth), scaled(form_.clientHeight),
             dpi);
  alignToClient();
  InvalidateRect(frame_, nullptr, TRUE);
}

void FormBuilder::alignToClient() {
  RECT client;
  if (!GetClientRect(frame_, &client)) return;
  // A resizable form's controls follow the client area by their anchors.
  const int extraWidth = client.right - scaled(form_.clientWidth);
  const int extraHeight = client.bottom - scaled(form_.clientHeight);
  for (const Built& built : built_) {
    if (built.control->anchor == design::Anchor::TopLeft) continue;
    const design::Rect r = design::Anchored(design::Scale(form_, built.control->rect, dpi_),
                                            built.control->anchor, extraWidth, extraHeight);
    SetWindowPos(built.window, nullptr, r.left, r.top, r.width, r.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  for (const Built& built : built_) {
    if (built.control->kind != design::Kind::StatusBar || !built.control->parent.empty()) continue;
    const int height = scaled(built.control->rect.height);
    SetWindowPos(built.window, nullptr, 0, client.bottom - height, client.right, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void FormBuilder::placeControl(const Built& built, HDC measure, bool raise) {
  const design::Control& control = *built.control;
  const design::Rect rect = design::Scale(form_, control.rect, dpi_);
  HFONT controlFont = font(control.font);
  SendMessageW(built.window, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
  int width = rect.width;
  int height = rect.height;
  if (control.kind == design::Kind::Label) {
    // A label sizes itself to its text.
    const std::wstring text = Wide(control.text);
    HGDIOBJ previous = SelectObject(measure, controlFont);
    SIZE extent{};
    GetTextExtentPoint32W(measure, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measure, &metrics);
    SelectObject(measure, previous);
    width = extent.cx;
    height = metrics.tmHeight;
  }
  // A later sibling lies above an earlier one: raised when it is made.
  SetWindowPos(built.window, raise ? HWND_TOP : nullptr, rect.left, rect.top, width, height,
               SWP_NOACTIVATE | (raise ? 0 : SWP_NOZORDER));
}

void Subclass(HWND control, WNDPROC procedure) noexcept {
  SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

LRESULT ClassProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrW(control, GCLP_WNDPROC));
  return CallWindowProcW(own, control, message, wParam, lParam);
}

void KeepFocus(HWND form, WPARAM activation, HWND* lastFocus) noexcept {
  if (LOWORD(activation) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(form, focus)) *lastFocus = focus;
  } else if (!HIWORD(activation) && *lastFocus) {
    SetFocus(*lastFocus);
  }
}

HWND CreateFormWindow(const design::Form& form, const wchar_t* windowClass, WNDPROC procedure,
                      HWND owner, void* self) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  if (!GetClassInfoExW(instance, windowClass, &known)) {
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_BAR_CLASSES | ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windows{};
    windows.cbSize = sizeof windows;
    windows.lpfnWndProc = procedure;
    windows.hInstance = instance;
    windows.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windows.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windows.lpszClassName = windowClass;
    if (!RegisterClassExW(&windows))
      throw std::runtime_error("A window class could not be registered.");
  }
  const std::wstring caption = Wide(form.caption);
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  if (form.minimizeBox) style |= WS_MINIMIZEBOX;
  if (form.resizable) style |= WS_THICKFRAME;
  HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, windowClass, caption.c_str(), style, form.left,
                                form.top, 100, 100, owner, nullptr, instance, self);
  if (!window) throw std::runtime_error("A window could not be created.");
  if (HICON bigIcon = ProgramIcon(SM_CXICON, SM_CYICON))
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon));
  if (HICON smallIcon = ProgramIcon(SM_CXSMICON, SM_CYSMICON))
    SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
  return window;
}

}  // namespace win32_window
