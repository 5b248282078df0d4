// Where the separators come from: the regional settings of the system.
#pragma once

#include "computation/separators.h"

namespace platform {

// The separators at start-up, from the regional settings the program was
// started with.
//   POSIX: the LC_NUMERIC locale of the environment (LC_ALL, then LC_NUMERIC,
//     then LANG), opened on its own with newlocale(); the process's global
//     locale is neither read nor changed. With glibc the setting is decoded
//     from the numeric category's own codeset (UTF-8 as it is, any other
//     converted with iconv); other C libraries are taken to give UTF-8.
//     A locale the environment names but the system does not have cannot be
//     read, which gives the defaults; the C locale gives "." and none.
//   Windows: the locale of the calling thread (GetThreadLocale), through
//     GetLocaleInfoEx, with the user's own overrides where the thread's
//     locale is the user's.
// These two functions are the only places that read the system's settings;
// computation::SeparatorFromUtf8Setting and SeparatorFromUtf16Setting make
// the separators of what they read.
computation::Separators LoadSeparators();

// The separators after the system has announced a change of its settings.
//   POSIX: read again as at start-up, from the environment as it stands now.
//   Windows: the user's default locale (LOCALE_NAME_USER_DEFAULT), which is
//     where a change the user makes in the control panel appears; the
//     thread's locale of the start-up reading stays as it was.
computation::Separators ReloadSeparators();

}  // namespace platform
