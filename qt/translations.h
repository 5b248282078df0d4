// Qt's own texts in the user's language.
#pragma once

namespace qt_window {

// Installs the translation of Qt's own texts (the edit fields' and the memo's
// context menus, the message boxes' buttons, the names of keys in shortcuts)
// for the language of the system locale (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), read from Qt's translations directory (QLibraryInfo's
// TranslationsPath; qtbase_ru.qm for Russian). The program's own texts are
// Russian whatever the locale and are not translated. Where no file matches
// the language, nothing changes and nothing is reported: Qt keeps its
// English. Call once, after the QApplication is created and before the
// first window; the translation lives as long as the application.
void InstallQtTranslations();

}  // namespace qt_window
