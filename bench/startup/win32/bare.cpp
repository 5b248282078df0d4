// One top-level window holding one EDIT control, shown and run: the floor that
// any Win32 program pays to put a window with an edit field on screen.
#include "bare_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  return bare::ShowAndRun(bare::Create(instance, L"BareWindow", L"bare", 320, 120), show);
}
