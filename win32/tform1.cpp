// The Win32 main window, Form1, built from design::kForm1.
#include "win32/tform1.h"

#include <commctrl.h>

#include <stdexcept>

#include "computation/number_text.h"
#include "design/accessible.h"
#include "design/forms.h"
#include "design/window_rules.h"
#include "fields/linked_fields.h"
#include "platform/separators.h"
#include "win32/dpi.h"
#include "win32/error_box.h"
#include "win32/text.h"
#include "win32/tform2.h"
#include "win32/tform3.h"

namespace win32_window {

TForm1::TForm1(computation::Separators separators) {
  const design::Form& form = design::kForm1;
  CreateFormWindow(form, kClassName, windowProc, nullptr, this);  // sets Form1
  if (!MainWindow()) SetMainWindow(Form1);  // the first form made is the main window
  buildMenu();

  builder_ = std::make_unique<FormBuilder>(form, Form1);
  builder_->build(WindowDpi(Form1));
  StatusBar1 = builder_->control("StatusBar1");
  Panel1 = builder_->control("Panel1");
  Label1 = builder_->control("Label1");
  Edit1 = builder_->control("Edit1");
  Label2 = builder_->control("Label2");
  Label3 = builder_->control("Label3");
  Button1 = builder_->control("Button1");
  Panel2 = builder_->control("Panel2");
  Label4 = builder_->control("Label4");
  Label5 = builder_->control("Label5");
  Label6 = builder_->control("Label6");
  Label7 = builder_->control("Label7");
  Label8 = builder_->control("Label8");
  inv = builder_->control("inv");
  Alfa = builder_->control("Alfa");

  // The focus starts in inv with its text selected: what is typed first
  // replaces it.
  lastFocus_ = inv;
  SendMessageW(inv, EM_SETSEL, 0, -1);

  // The fields are linked only now that their initial texts are in place.
  invField_ = std::make_unique<EditField>(inv);
  AlfaField_ = std::make_unique<EditField>(Alfa);
  // A screen reader names each field by the caption beside it.
  const auto describe = [&form](EditField& field, std::string_view name) {
    field.describeAs(Wide(design::AccessibleName(form, name)),
                     Wide(design::AccessibleDescription(form, name, false)),
                     Wide(design::AccessibleDescription(form, name, true)));
  };
  describe(*invField_, "inv");
  describe(*AlfaField_, "Alfa");
  // The pointer over either field goes to inv's tool-tip, made when a
  // pointer first comes to one; a key in either takes it away.
  const auto toolTip = [this](bool make) noexcept {
    if (!ToolTip && make && !toolTipTried_) {
      toolTipTried_ = true;  // a tool-tip that could not be made is not tried again
      try {
        buildToolTip();
      } catch (...) {
        // The window works without it.
      }
    }
    return ToolTip;
  };
  invField_->relayTo(toolTip);
  AlfaField_->relayTo(toolTip);
  fields_ = std::make_unique<fields::LinkedFields>(*AlfaField_, *invField_, separators);
  invField_->onTextChanged([this] { invChange(); });
  AlfaField_->onTextChanged([this] { AlfaChange(); });
}

TForm1::~TForm1() {
  table_.reset();  // before the window that owns it
  if (Form1 && MainWindow() == Form1) SetMainWindow(nullptr);
  if (Form1) {
    SetWindowLongPtrW(Form1, GWLP_USERDATA, 0);
    if (ToolTip) DestroyWindow(ToolTip);
    DestroyWindow(Form1);  // with its menu and controls
  }
}

UINT TForm1::CommandOf(std::string_view name) {
  const design::Form& form = design::kForm1;
  const design::MenuItem& item = design::MenuItemNamed(form, name);
  return static_cast<UINT>(kFirstCommand + (&item - form.menu.data()));
}

void TForm1::buildMenu() {
  const design::Form& form = design::kForm1;
  MainMenu1 = CreateMenu();
  HMENU submenu = nullptr;
  for (const design::MenuItem& item : form.menu) {
    std::wstring caption = Wide(item.caption);
    if (item.parent.empty()) {
      submenu = CreatePopupMenu();
      AppendMenuW(MainMenu1, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu),
                  caption.c_str());
      if (item.name == "N1") N1 = submenu;
      if (item.name == "N5") N5 = submenu;
      if (item.name == "N3") N3 = submenu;
      continue;
    }
    // A radio item shows its check as a bullet (MFT_RADIOCHECK); the state of
    // each Radio and Check item is the menu's own, which screen readers read
    // through the standard menu accessibility.
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE;
    info.wID = CommandOf(item.name);
    if (item.kind == design::MenuKind::Separator) {
      info.fType = MFT_SEPARATOR;
    } else {
      info.fMask |= MIIM_STRING;
      info.fType = item.kind == design::MenuKind::Radio ? MFT_RADIOCHECK : MFT_STRING;
      info.dwTypeData = caption.data();
      info.fState = item.checked ? MFS_CHECKED : MFS_UNCHECKED;
    }
    InsertMenuItemW(submenu, GetMenuItemCount(submenu), TRUE, &info);
  }
  SetMenu(Form1, MainMenu1);
}

void TForm1::ChoiceClick(UINT command) noexcept {
  try {
    const design::Form& form = design::kForm1;
    const std::size_t index = command - kFirstCommand;
    const design::MenuItem& chosen = form.menu[index];
    HMENU menu = N5;
    if (chosen.kind == design::MenuKind::Radio) {
      // The run of Radio items around the chosen one is its group.
      std::size_t first = index, last = index;
      while (first > 0 && form.menu[first - 1].kind == design::MenuKind::Radio) --first;
      while (last + 1 < form.menu.size() && form.menu[last + 1].kind == design::MenuKind::Radio)
        ++last;
      CheckMenuRadioItem(menu, kFirstCommand + static_cast<UINT>(first),
                         kFirstCommand + static_cast<UINT>(last), command, MF_BYCOMMAND);
    } else {
      const bool on = (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
      CheckMenuItem(menu, command, MF_BYCOMMAND | (on ? MF_UNCHECKED : MF_CHECKED));
    }
    const computation::TextChoice choice =
        design::MenuChoice(form, [&](const design::MenuItem& item) {
          return (GetMenuState(menu, CommandOf(item.name), MF_BYCOMMAND) & MF_CHECKED) != 0;
        });
    if (choice == fields_->choice()) return;  // the radio item already checked
    setTextChoice(choice);
  } catch (const computation::FloatingPointOverflow& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    detail::ReportEscaped();
  }
}

void TForm1::buildToolTip() {
  const design::ToolTip& tip = design::kInvToolTip;
  ToolTip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, Form1, nullptr, GetModuleHandleW(nullptr),
                            nullptr);
  if (!ToolTip) return;  // the window works without it
  std::wstring text = Wide(tip.text);
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND;  // the field relays its mouse messages
  tool.hwnd = Form1;
  tool.uId = reinterpret_cast<UINT_PTR>(builder_->control(tip.control));
  tool.lpszText = text.data();
  SendMessageW(ToolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(ToolTip, TTM_SETDELAYTIME, TTDT_INITIAL, MAKELPARAM(tip.showDelayMs, 0));
  SendMessageW(ToolTip, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(tip.visibleMs, 0));
}

void TForm1::showAsLaunched(platform::LaunchShow show) {
  int command = SW_SHOWNORMAL;
  if (show == platform::LaunchShow::Minimized) command = SW_SHOWMINIMIZED;
  if (show == platform::LaunchShow::Maximized) command = SW_SHOWMAXIMIZED;
  ShowWindow(Form1, command);
  UpdateWindow(Form1);
}

computation::Separators TForm1::separators() const { return fields_->separators(); }

void TForm1::reloadSeparators() {
  if (!fields_) return;
  fields_->setSeparators(platform::ReloadSeparators());
  if (table_) table_->setFieldTexts(fieldTexts());
}

void TForm1::N14Click() {
  if (!table_) table_ = std::make_unique<TForm3>(Form1, fieldTexts());
  table_->show();
}

void TForm1::setTextChoice(computation::TextChoice choice) {
  // The choice is taken before the fields compute again: the table follows
  // it however that ends (an overflow leaves the fields' handling early).
  struct Follow {
    TForm1* form;
    ~Follow() {
      if (form->table_) form->table_->setFieldTexts(form->fieldTexts());
    }
  } follow{this};
  fields_->setChoice(choice);
}

computation::FieldTexts TForm1::fieldTexts() const {
  return {fields_->choice(), fields_->separators()};
}

void TForm1::N2Click() { SendMessageW(Form1, WM_CLOSE, 0, 0); }

void TForm1::N4Click() {
  if (about_) about_->show();
}

void TForm1::invChange() { fields_->invChange(); }

void TForm1::AlfaChange() { fields_->AlfaChange(); }

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam,
                                    LPARAM lParam) noexcept {
  return FormWindowProc<TForm1, &TForm1::Form1, &TForm1::handle>(window, message, wParam, lParam);
}

LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // A change of the regional settings, or a re-created taskbar: the next
  // result is written with the separators of now. The message goes on.
  if (platform::IsSettingsChangeMessage(message)) reloadSeparators();

  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (lParam == 0) {  // a menu command
        const design::Form& form = design::kForm1;
        if (id < kFirstCommand || id >= kFirstCommand + static_cast<int>(form.menu.size()))
          return 0;
        const design::MenuItem& item = form.menu[static_cast<std::size_t>(id - kFirstCommand)];
        if (item.name == "N2") N2Click();
        if (item.name == "N4") N4Click();
        if (item.kind == design::MenuKind::Radio || item.kind == design::MenuKind::Check)
          ChoiceClick(static_cast<UINT>(id));
        if (item.name == "N14") N14Click();
        return 0;
      }
      if (code == EN_CHANGE) {
        if (EditField* field = EditField::From(reinterpret_cast<HWND>(lParam))) field->notify();
      }
      return 0;  // IDOK and IDCANCEL (Enter and Esc) do nothing here
    }
    case WM_CTLCOLOREDIT:
      if (EditField* field = EditField::From(reinterpret_cast<HWND>(lParam)))
        return reinterpret_cast<LRESULT>(field->paint(reinterpret_cast<HDC>(wParam)));
      break;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_ACTIVATE:
      KeepFocus(Form1, wParam, &lastFocus_);
      return 0;
    case WM_SIZE:
      if (builder_ && wParam != SIZE_MINIMIZED) builder_->alignToClient();
      if (table_) {
        if (wParam == SIZE_MINIMIZED) {
          if (table_->isVisible()) {
            tableHiddenByMinimise_ = true;
            ShowWindow(table_->Form3, SW_HIDE);
          }
        } else if (tableHiddenByMinimise_) {
          tableHiddenByMinimise_ = false;
          ShowWindow(table_->Form3, SW_SHOWNOACTIVATE);
        }
      }
      if (about_) {
        if (wParam == SIZE_MINIMIZED) {
          if (about_->isVisible()) {
            aboutHiddenByMinimise_ = true;
            about_->hide(false);
          }
        } else if (aboutHiddenByMinimise_) {
          aboutHiddenByMinimise_ = false;
          about_->showInactive();
        }
      }
      return 0;
    case WM_GETMINMAXINFO: {
      // Maximised, the window keeps to its monitor's work area, clear of the
      // taskbar: without a maximise box the system would give it the whole
      // monitor. The frame's overhang beyond the area stays the system's.
      DefWindowProcW(Form1, message, wParam, lParam);
      auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
      MONITORINFO monitor{};
      monitor.cbSize = sizeof monitor;
      if (GetMonitorInfoW(MonitorFromWindow(Form1, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& whole = monitor.rcMonitor;
        const RECT& work = monitor.rcWork;
        info->ptMaxPosition.x += work.left - whole.left;
        info->ptMaxPosition.y += work.top - whole.top;
        info->ptMaxSize.x += (work.right - work.left) - (whole.right - whole.left);
        info->ptMaxSize.y += (work.bottom - work.top) - (whole.bottom - whole.top);
      }
      return 0;
    }
    case WM_DPICHANGED: {
      builder_->followDpiChange(wParam, lParam);
      return 0;
    }
    case WM_CLOSE:
      // Closing the main window ends the program, the About window or not.
      if (about_) about_->hide(false);
      if (table_) ShowWindow(table_->Form3, SW_HIDE);
      ShowWindow(Form1, SW_HIDE);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(Form1, message, wParam, lParam);
}

}  // namespace win32_window
