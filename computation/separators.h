// The decimal and thousands separators of the numbers the program displays,
// and where they come from.
#pragma once

#include <optional>
#include <string_view>

namespace computation {

// One Unicode character each; 0 means that no separator is written.
struct Separators {
  char32_t decimal = U'.';
  char32_t thousands = U',';
  friend bool operator==(const Separators&, const Separators&) = default;
};

// The separator a raw regional setting gives, by the single-character rule:
//   - a setting that could not be read (nullopt), or that is not valid text
//     in its encoding (malformed UTF-8, a lone UTF-16 surrogate, a code point
//     beyond U+10FFFF), gives `fallback`;
//   - more than one character (code point) gives `fallback`;
//   - an empty setting gives 0, no separator;
//   - exactly one character gives that character; a UTF-16 surrogate pair is
//     one character.
// The defaults the program passes as fallback are those of Separators{}:
// "." for the decimal and "," for the thousands separator.
char32_t SeparatorFromUtf8Setting(std::optional<std::string_view> setting,
                                  char32_t fallback) noexcept;
char32_t SeparatorFromUtf16Setting(std::optional<std::u16string_view> setting,
                                   char32_t fallback) noexcept;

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
// These two functions are the only places that read the system's settings.
Separators LoadSeparators();

// The separators after the system has announced a change of its settings.
//   POSIX: read again as at start-up, from the environment as it stands now.
//   Windows: the user's default locale (LOCALE_NAME_USER_DEFAULT), which is
//     where a change the user makes in the control panel appears; the
//     thread's locale of the start-up reading stays as it was.
Separators ReloadSeparators();

}  // namespace computation
