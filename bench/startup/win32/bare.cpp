// The bare floor: one top-level window holding one EDIT, shown and run, the
// least any Win32 program pays to put a window with an edit field on screen.
#include "floor.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  return floor_window::ShowAndRun(floor_window::Create(L"BareWindow", L"bare", 320, 120), show);
}
