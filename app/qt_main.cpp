// The program's entry point and the order in which it starts.
#include <QApplication>

#include "platform/fp_setting.h"
#include "platform/platform.h"
#include "platform/separators.h"
#include "qt/tform1.h"
#include "qt/translations.h"

int main(int argc, char* argv[]) {
  // Before any of the program's own work: the floating-point setting, then
  // the separators of the regional settings the program was started with.
  platform::ApplyFloatingPointSetting();
  const computation::Separators separators = platform::LoadSeparators();

  TForm1::prepareScaling();
  QApplication application(argc, argv);
  // Qt's own texts (context menus, the error box's button) in the user's
  // language, before any window asks for one.
  qt_window::InstallQtTranslations();
  // The icon of both windows; the desktop entry the windows belong to.
  QApplication::setWindowIcon(TForm1::programIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral("involute"));

  // The main window, created hidden; it builds the About window when Help >
  // About first asks for it.
  TForm1 Form1(separators);

  Form1.showAsLaunched(platform::LaunchShowCommand());
  return application.exec();
}
