// The bare program (bare.cpp) plus the ingredients of the calculator's
// start-up named on the command line, one word each, so that
// ingredients.sh can price each against the bare program under wine:
//
//   comctl   common controls initialised, a status bar and a tool-tip on the EDIT
//   menu     a menu bar with two menus of one item each
//   fonts    "Arial" 17 px regular and bold and "MS Sans Serif" 11 px, on four
//            labels with Cyrillic text and on the EDIT
//   icon     the icon of the executable named by the next word, loaded at the
//            title bar's two sizes and set on the window
//   about    a hidden second window with a read-only 12-line multi-line EDIT
//            and a button
//
// probe_manifest_win32.exe is the same program with the calculator's own
// application manifest (common controls 6, per-monitor DPI awareness).
#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include "bare_window.h"

#include <cstring>
#include <initializer_list>

static bool Has(int argc, char** argv, const char* word) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], word) == 0) return true;
  return false;
}

static const char* After(int argc, char** argv, const char* word) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], word) == 0) return argv[i + 1];
  return nullptr;
}

static HFONT Font(const wchar_t* face, int height, bool bold) {
  return CreateFontW(-height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, RUSSIAN_CHARSET, 0, 0,
                     0, 0, face);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  int argc = __argc;
  char** argv = __argv;
  if (Has(argc, argv, "comctl")) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
  }
  const bare::Window probe = bare::Create(instance, L"ProbeWindow", L"probe", 380, 230);
  HWND window = probe.frame;
  HWND edit = probe.edit;

  if (const char* exe = After(argc, argv, "icon")) {
    HMODULE module = LoadLibraryExA(exe, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    for (int which : {ICON_BIG, ICON_SMALL}) {
      const int size = GetSystemMetrics(which == ICON_BIG ? SM_CXICON : SM_CXSMICON);
      HANDLE icon = LoadImageW(module, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0);
      SendMessageW(window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
  }
  if (Has(argc, argv, "menu")) {
    HMENU bar = CreateMenu();
    for (const wchar_t* name : {L"Файл", L"Справка"}) {
      HMENU popup = CreatePopupMenu();
      AppendMenuW(popup, MF_STRING, 100, L"О программе");
      AppendMenuW(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), name);
    }
    SetMenu(window, bar);
  }
  if (Has(argc, argv, "fonts")) {
    HFONT regular = Font(L"Arial", 17, false), bold = Font(L"Arial", 17, true);
    HFONT field = Font(L"MS Sans Serif", 11, false);
    const wchar_t* texts[] = {L"Программа вычисляет угол", L"X=INV(a)=tg(a)-a",
                              L"Значение инволюты X=", L"Угол  a ="};
    for (int i = 0; i < 4; ++i) {
      HWND label = CreateWindowExW(0, L"STATIC", texts[i], WS_CHILD | WS_VISIBLE, 8, 40 + 24 * i,
                                   300, 22, window, nullptr, instance, nullptr);
      SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(i == 1 ? bold : regular), FALSE);
    }
    SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(field), FALSE);
  }
  if (Has(argc, argv, "comctl")) {
    CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window, nullptr,
                    instance, nullptr);
    HWND tip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr);
    wchar_t text[] = L"Введите значение";
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window;
    tool.uId = reinterpret_cast<UINT_PTR>(edit);
    tool.lpszText = text;
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  if (Has(argc, argv, "about")) {
    HWND about = CreateWindowExW(0, L"ProbeWindow", L"about", WS_CAPTION | WS_SYSMENU, 300, 300,
                                 230, 300, nullptr, nullptr, instance, nullptr);
    wchar_t text[1024] = L"";
    for (int i = 0; i < 12; ++i) lstrcatW(text, L"Строка текста о программе\r\n");
    CreateWindowExW(0, L"EDIT", text,
                    WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 4, 4, 210,
                    220, about, nullptr, instance, nullptr);
    CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 70, 232, 75, 25,
                    about, nullptr, instance, nullptr);
  }

  return bare::ShowAndRun(probe, show);
}
