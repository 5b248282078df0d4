// Qt's own texts in the user's language.
#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qt_window {

void InstallQtTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // Tries each of the locale's UI languages ("ru_RU", then "ru", ...) in turn.
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator))
    return;
  delete translator;
}

}  // namespace qt_window
