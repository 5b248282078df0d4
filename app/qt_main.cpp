// The program's entry point and the order in which it starts.
#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "app/qt_display.h"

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

  // Without a display Qt would abort, after five lines about plugins: one
  // line of what is missing instead, and the exit status of a failed start.
  if (const std::optional<std::string> missing = app::MissingDisplay(argc, argv)) {
    std::fprintf(stderr, "involute: no display to show the window on: %s\n", missing->c_str());
    return 1;
  }

  TForm1::prepareScaling();
  // A display that goes between the check and here, or a platform the check
  // leaves to Qt, ends the same way.
  app::StartUpGuard();
  QApplication application(argc, argv);
  app::EndStartUpGuard();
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
