// The fair floor (fair.cpp) plus the ingredients of the program's start-up
// named on its command line, one word each, so that the harness can price each
// side by side with the floor:
//
//   probe_win32.exe [menu] [fonts] [about] [icon PROGRAM.exe]
//
//   menu   the design's menu bar
//   fonts  the main window's labels, with the design's captions and fonts
//   about  a hidden second window holding the About text in a read-only
//          multi-line EDIT, and a button
//   icon   the icon of PROGRAM.exe at the title bar's two sizes
#include "floor.h"

#include <map>
#include <string>
#include <string_view>

#include "design/forms.h"

namespace {

std::wstring Wide(std::string_view utf8) {
  std::wstring out(utf8.size(), L'\0');
  out.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                     static_cast<int>(utf8.size()), out.data(),
                                                     static_cast<int>(out.size()))));
  return out;
}

HFONT Font(const design::Font& f) {
  return CreateFontW(-f.height, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, 0, 0, 0,
                     static_cast<BYTE>(f.charset), 0, 0, 0, 0, Wide(f.face).c_str());
}

// The word after `word` on the command line, or nullptr; `word` alone gives "".
const wchar_t* Argument(const wchar_t* word) {
  for (int i = 1; i < __argc; ++i)
    if (lstrcmpW(__wargv[i], word) == 0) return i + 1 < __argc ? __wargv[i + 1] : L"";
  return nullptr;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  floor_window::InitCommonControls();
  const floor_window::Window probe = floor_window::Create(L"ProbeWindow", L"probe", 420, 260);
  floor_window::AddStatusBarAndToolTip(probe);
  HWND window = probe.frame;

  if (const wchar_t* exe = Argument(L"icon")) {
    HMODULE module = LoadLibraryExW(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    for (int which : {ICON_BIG, ICON_SMALL}) {
      const int size = GetSystemMetrics(which == ICON_BIG ? SM_CXICON : SM_CXSMICON);
      HANDLE icon = LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
      SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
  }
  if (Argument(L"menu")) {
    HMENU bar = CreateMenu();
    std::map<std::string_view, HMENU> menus;
    for (const design::MenuItem& item : design::kForm1.menu) {
      if (item.parent.empty()) {
        menus[item.name] = CreatePopupMenu();
        AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menus[item.name]),
                    Wide(item.caption).c_str());
      } else {
        AppendMenuW(menus[item.parent], MF_STRING, 100, Wide(item.caption).c_str());
      }
    }
    SetMenu(window, bar);
  }
  if (Argument(L"fonts")) {
    std::map<std::string, HFONT> fonts;
    int top = 40;
    for (const design::Control& c : design::kForm1.controls) {
      if (c.kind != design::Kind::Label) continue;
      HWND label = CreateWindowExW(0, L"STATIC", Wide(c.text).c_str(), WS_CHILD | WS_VISIBLE, 8,
                                   top, 400, 22, window, nullptr, instance, nullptr);
      top += 24;
      HFONT& font = fonts[std::string(c.font.face) + (c.font.bold ? "b" : "")];
      if (!font) font = Font(c.font);
      SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    SendMessageW(probe.edit, WM_SETFONT, reinterpret_cast<WPARAM>(Font(design::kForm1.font)),
                 FALSE);
  }
  if (Argument(L"about")) {
    HWND about = CreateWindowExW(0, L"ProbeWindow", L"about", WS_CAPTION | WS_SYSMENU, 300, 300,
                                 230, 300, nullptr, nullptr, instance, nullptr);
    CreateWindowExW(0, L"EDIT", Wide(design::AboutText("\r\n")).c_str(),
                    WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 4, 4, 210,
                    220, about, nullptr, instance, nullptr);
    for (const design::Control& c : design::kForm2.controls)
      if (c.kind == design::Kind::OkButton)
        CreateWindowExW(0, L"BUTTON", Wide(c.text).c_str(),
                        WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 70, 232, 75, 25, about, nullptr,
                        instance, nullptr);
  }
  return floor_window::ShowAndRun(probe, show);
}
