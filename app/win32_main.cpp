// The Windows program's entry point and the order in which it starts.
#include <windows.h>

#include <exception>

#include "platform/fp_setting.h"
#include "platform/platform.h"
#include "platform/separators.h"
#include "win32/error_box.h"
#include "win32/message_loop.h"
#include "win32/tform1.h"
#include "win32/tform2.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Before any of the program's own work: the floating-point setting, then
  // the separators of the regional settings the program was started with.
  platform::ApplyFloatingPointSetting();
  const computation::Separators separators = platform::LoadSeparators();
  try {
    // The main window is created hidden, the first form; the About window's
    // window is built when it is first shown, so start-up does not wait for
    // it.
    win32_window::TForm1 Form1(separators);
    win32_window::TForm2 Form2;
    Form1.setAboutWindow(&Form2);
    Form2.setMainWindow(Form1.Form1);

    Form1.showAsLaunched(platform::LaunchShowCommand());
    return win32_window::RunMessageLoop();
  } catch (const std::exception& error) {
    // A window that could not be made: said in the error box, and the
    // program ends.
    win32_window::ShowErrorBox(error.what());
    return 1;
  }
}
