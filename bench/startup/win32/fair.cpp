// The fair floor: the bare floor with what any window built as the program's
// pays for before its own controls: the program's manifest (common
// controls 6, per-monitor DPI; linked in by the build), InitCommonControlsEx,
// one status bar and one tool-tip.
#include "floor.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show) {
  floor_window::InitCommonControls();
  const floor_window::Window window = floor_window::Create(L"FairWindow", L"fair", 320, 120);
  floor_window::AddStatusBarAndToolTip(window);
  return floor_window::ShowAndRun(window, show);
}
