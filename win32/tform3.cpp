// The Win32 table window, Form3, built from design::kForm3.
#include "win32/tform3.h"

#include <commctrl.h>

#include <cstring>
#include <stdexcept>

#include "design/forms.h"
#include "design/window_rules.h"
#include "fields/table_model.h"
#include "win32/dpi.h"
#include "win32/text.h"

namespace win32_window {

namespace {

// The copied text's line end: the one Windows programs paste.
constexpr std::string_view kLineEnd = "\r\n";

// GetKeyState sets the high bit of its SHORT while the key is down, so a held key reads as a
// negative number. It reports the state as of the message being handled, which is what a key
// notification needs.
bool ControlHeld() { return GetKeyState(VK_CONTROL) < 0; }

}  // namespace

// The order matters: window, controls, list columns, edit fields, then the table that works on
// those fields, and last the first fill. Messages already reach handle() while this runs, before
// builder_ and table_ are set.
TForm3::TForm3(HWND owner, computation::FieldTexts fieldTexts) : owner_(owner) {
  const design::Form& form = design::kForm3;
  try {
    CreateFormWindow(form, kClassName, windowProc, owner, this);  // sets Form3
    builder_ = std::make_unique<FormBuilder>(form, Form3);
    builder_->build(WindowDpi(Form3));
  } catch (...) {
    // A constructor that throws gets no destructor call, so the window has to be destroyed here
    // before the exception goes on.
    destroy();
    throw;
  }
  RadioButton1 = builder_->control("RadioButton1");
  RadioButton2 = builder_->control("RadioButton2");
  From = builder_->control("From");
  To = builder_->control("To");
  Step = builder_->control("Step");
  ListView1 = builder_->control("ListView1");
  StatusLine = builder_->control("StatusLine");
  Button1 = builder_->control("Button1");

  // Numbers right-aligned in every column: a list view keeps its first
  // column left-aligned, so the columns go in after a stand-in first column
  // that is then deleted.
  std::wstring empty;
  LVCOLUMNW header{};
  header.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT;
  header.pszText = empty.data();
  SendMessageW(ListView1, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&header));
  header.fmt = LVCFMT_RIGHT;
  // A placeholder width; fitColumns() sets the real one below.
  header.cx = 10;
  // Inserted at 1 to kColumns; deleting column 0 afterwards moves them down to 0 to kColumns - 1,
  // the indexes showTable() and fitColumns() use.
  for (int column = 1; column <= int(fields::TableModel::kColumns); ++column)
    SendMessageW(ListView1, LVM_INSERTCOLUMNW, WPARAM(column), reinterpret_cast<LPARAM>(&header));
  SendMessageW(ListView1, LVM_DELETECOLUMN, 0, 0);

  FromField_ = std::make_unique<EditField>(From);
  ToField_ = std::make_unique<EditField>(To);
  StepField_ = std::make_unique<EditField>(Step);
  // The table holds on to work with the three fields made above. The members are declared in the
  // same order, so the table is also destroyed before them.
  table_ = std::make_unique<fields::TableFields>(*FromField_, *ToField_, *StepField_, fieldTexts);
  for (EditField* field : {FromField_.get(), ToField_.get(), StepField_.get()})
    field->onTextChanged([this] { table_->fieldChange(); });
  // Hooked up after the table is constructed, hence the direct showTable() call that follows for
  // the first contents.
  table_->onRecomputed([this] { showTable(); });
  showTable();
  fitColumns();
  lastFocus_ = From;
  // Selects the whole text, so that the first typing replaces it.
  SendMessageW(From, EM_SETSEL, 0, -1);
}

TForm3::~TForm3() { destroy(); }

void TForm3::destroy() noexcept {
  if (Form3) {
    // DestroyWindow sends further messages before it returns. Clearing the stored object pointer
    // first keeps them from being routed to an object that is being torn down.
    SetWindowLongPtrW(Form3, GWLP_USERDATA, 0);
    DestroyWindow(Form3);
  }
  Form3 = nullptr;
}

void TForm3::show() {
  ShowWindow(Form3, SW_SHOW);
  // A window that is already visible is not raised by being shown, so it is moved to the top
  // without changing its place or size.
  SetWindowPos(Form3, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(Form3);
  SetActiveWindow(Form3);
}

void TForm3::hide() {
  // Hiding twice must not pull the owner to the front a second time.
  if (!IsWindowVisible(Form3)) return;
  ShowWindow(Form3, SW_HIDE);
  if (owner_ && IsWindowVisible(owner_)) {
    SetForegroundWindow(owner_);
    SetActiveWindow(owner_);
  }
}

bool TForm3::isVisible() const noexcept { return Form3 && IsWindowVisible(Form3); }

void TForm3::setFieldTexts(computation::FieldTexts fieldTexts) {
  table_->setFieldTexts(fieldTexts);
}

// Pushes the model's headers, row count and status to the controls. Cell texts are not stored in
// the list: it asks for them through LVN_GETDISPINFOW in notify().
void TForm3::showTable() {
  const fields::TableModel& model = table_->model();
  for (int column = 0; column < int(fields::TableModel::kColumns); ++column) {
    std::wstring text = Wide(model.headers()[std::size_t(column)]);
    LVCOLUMNW header{};
    header.mask = LVCF_TEXT;
    header.pszText = text.data();
    SendMessageW(ListView1, LVM_SETCOLUMNW, WPARAM(column), reinterpret_cast<LPARAM>(&header));
  }
  // A new table: nothing selected, the focus row on the first row.
  LVITEMW none{};
  // state stays 0 while the mask names both bits, which clears them; index -1 applies it to the
  // whole list. Otherwise the old selection could stay on the same row numbers of the new table.
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(ListView1, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&none));
  SendMessageW(ListView1, LVM_SETITEMCOUNT, WPARAM(model.rowCount()), 0);
  if (model.rowCount() > 0) {
    LVITEMW first{};
    first.state = first.stateMask = LVIS_FOCUSED;
    SendMessageW(ListView1, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&first));
  }
  InvalidateRect(ListView1, nullptr, TRUE);
  SetWindowTextW(StatusLine, Wide(model.status()).c_str());
  // The colour is picked when the line is painted, so a repaint is needed for a change between
  // error and normal.
  InvalidateRect(StatusLine, nullptr, TRUE);
}

void TForm3::fitColumns() {
  RECT client{};
  GetClientRect(ListView1, &client);
  const int width = client.right - client.left;
  const int columns = int(fields::TableModel::kColumns);
  for (int column = 0; column < columns; ++column) {
    // The division's remainder goes out one pixel at a time from the left, so the widths add up to
    // the client width. With 302 pixels and 4 columns, 302 / 4 is 75 with 2 left over: 76, 76, 75,
    // 75.
    const int share = width / columns + (column < width % columns ? 1 : 0);
    SendMessageW(ListView1, LVM_SETCOLUMNWIDTH, WPARAM(column), MAKELPARAM(share, 0));
  }
}

std::vector<std::size_t> TForm3::selectedRows() const {
  std::vector<std::size_t> rows;
  for (LRESULT at = -1;;) {
    // The search starts after the given index, so -1 begins at row 0 and the result is in
    // ascending order. It ends when the list answers -1; with no selection the vector is empty.
    at = SendMessageW(ListView1, LVM_GETNEXTITEM, WPARAM(at), LVNI_SELECTED);
    if (at < 0) break;
    rows.push_back(std::size_t(at));
  }
  return rows;
}

void TForm3::Button1Click() {
  const std::wstring text = Wide(table_->model().copyText(selectedRows(), kLineEnd));
  // Fails while another window has the clipboard open; its contents are then left as they were.
  if (!OpenClipboard(Form3)) return;
  EmptyClipboard();
  // Includes the terminating null that CF_UNICODETEXT requires: 5 characters take 6 * 2 = 12
  // bytes.
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* place = GlobalLock(memory)) {
      std::memcpy(place, text.c_str(), bytes);
      GlobalUnlock(memory);
      // On success the system owns the memory and it must not be freed here; on failure it is
      // still ours.
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

LRESULT CALLBACK TForm3::windowProc(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  return FormWindowProc<TForm3, &TForm3::Form3, &TForm3::handle>(window, message, wParam, lParam);
}

LRESULT TForm3::notify(const NMHDR& header) {
  if (header.hwndFrom != ListView1) return 0;
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      auto& info = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header));
      const fields::TableModel& model = table_->model();
      // A negative iItem turns into a huge unsigned value and fails the row test as well.
      if ((info.item.mask & LVIF_TEXT) && info.item.pszText && info.item.cchTextMax > 0 &&
          std::size_t(info.item.iItem) < model.rowCount()) {
        cell_ = Wide(model.cellText(std::size_t(info.item.iItem), std::size_t(info.item.iSubItem)));
        // cchTextMax counts the terminator: a buffer of 10 receives at most 9 characters, and
        // longer text is cut.
        lstrcpynW(info.item.pszText, cell_.c_str(), info.item.cchTextMax);
      }
      return 0;
    }
    case LVN_KEYDOWN: {
      const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
      if (key.wVKey == 'A' && ControlHeld()) {
        LVITEMW all{};
        // The mask leaves out LVIS_FOCUSED, so the focus row stays where it is.
        all.state = all.stateMask = LVIS_SELECTED;
        SendMessageW(ListView1, LVM_SETITEMSTATE, WPARAM(-1), reinterpret_cast<LPARAM>(&all));
      } else if (key.wVKey == 'C' && ControlHeld()) {
        Button1Click();
      }
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT TForm3::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const auto control = reinterpret_cast<HWND>(lParam);
      const int code = HIWORD(wParam);
      if (!control) {
        if (LOWORD(wParam) == IDCANCEL) hide();  // Esc
        return 0;
      }
      if (code == EN_CHANGE) {
        if (EditField* field = EditField::From(control)) field->notify();
      } else if (code == BN_CLICKED && control == Button1) {
        Button1Click();
      } else if (code == BN_CLICKED && (control == RadioButton1 || control == RadioButton2)) {
        // Reading one button's check state serves clicks on either of the two.
        const bool angles = SendMessageW(RadioButton1, BM_GETCHECK, 0, 0) == BST_CHECKED;
        table_->setDirection(angles ? fields::TableDirection::AngleToInvolute
                                    : fields::TableDirection::InvoluteToAngle);
      }
      return 0;
    }
    case WM_NOTIFY:
      return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLOREDIT:
      if (EditField* field = EditField::From(reinterpret_cast<HWND>(lParam)))
        return reinterpret_cast<LRESULT>(field->paint(reinterpret_cast<HDC>(wParam)));
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
      // Static controls can ask for their colours before the table exists, hence the null test.
      if (reinterpret_cast<HWND>(lParam) == StatusLine && table_ &&
          table_->model().statusIsError()) {
        const design::Rgb red = design::kRejectedText;
        text = RGB(red.red, red.green, red.blue);
      }
      SetTextColor(dc, text);
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      // A system brush, owned by Windows, so there is nothing to delete.
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      KeepFocus(Form3, wParam, &lastFocus_);
      return 0;
    case WM_GETMINMAXINFO: {
      // Never smaller than designed.
      if (!builder_) break;
      const design::Form& form = design::kForm3;
      RECT outer{0, 0, builder_->scaled(form.clientWidth), builder_->scaled(form.clientHeight)};
      AdjustWindowRectEx(&outer, DWORD(GetWindowLongPtrW(Form3, GWL_STYLE)), FALSE,
                         DWORD(GetWindowLongPtrW(Form3, GWL_EXSTYLE)));
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      // The limit is on the outer size, so the frame is added. If a 400 x 300 client grows to {-8,
      // -31, 408, 308}, the minimum is 416 x 339.
      info->ptMinTrackSize = {outer.right - outer.left, outer.bottom - outer.top};
      return 0;
    }
    case WM_SIZE:
      // WM_SIZE also arrives during creation, before there is a builder. Minimising is skipped, as
      // the tiny client area would squash the layout. Controls are aligned first because the
      // column widths come from the list's new width.
      if (builder_ && wParam != SIZE_MINIMIZED) {
        builder_->alignToClient();
        fitColumns();
      }
      return 0;
    case WM_DPICHANGED: {
      builder_->followDpiChange(wParam, lParam);
      fitColumns();
      return 0;
    }
    case WM_CLOSE:  // the close button, the system menu, Alt+F4: hidden, never destroyed
      // DefWindowProcW would answer WM_CLOSE by destroying the window, leaving the handle members
      // stale for the next show().
      hide();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Form3, message, wParam, lParam);
}

}  // namespace win32_window
