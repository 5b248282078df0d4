// The separators read from the system's regional settings: GetLocaleInfoEx on
// Windows, the C library's locale (newlocale, nl_langinfo_l, iconv) elsewhere.
#include "platform/separators.h"

#include <cstddef>
#include <optional>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstring>
#endif

namespace platform {
namespace {

#if defined(_WIN32)

// One LCTYPE of a locale, or nullopt when it cannot be read.
std::optional<std::u16string> ReadLocaleInfo(const wchar_t* locale_name, LCTYPE type) {
  const int size = GetLocaleInfoEx(locale_name, type, nullptr, 0);
  if (size <= 0) return std::nullopt;
  std::wstring buffer(static_cast<std::size_t>(size), L'\0');
  const int written = GetLocaleInfoEx(locale_name, type, buffer.data(), size);
  if (written <= 0) return std::nullopt;
  // `written` counts the terminating NUL.
  return std::u16string(buffer.begin(), buffer.begin() + (written - 1));
}

computation::Separators ReadSeparators(const wchar_t* locale_name) {
  const computation::Separators defaults;
  const auto decimal = ReadLocaleInfo(locale_name, LOCALE_SDECIMAL);
  const auto thousands = ReadLocaleInfo(locale_name, LOCALE_STHOUSAND);
  return {computation::SeparatorFromUtf16Setting(decimal, defaults.decimal),
          computation::SeparatorFromUtf16Setting(thousands, defaults.thousands)};
}

#else

// `text` in the codeset named, converted to UTF-8; nullopt when it is not
// valid in that codeset or the system cannot convert from it.
std::optional<std::string> ToUtf8(const char* text, const char* codeset) {
  if (std::strcmp(codeset, "UTF-8") == 0) return std::string(text);
  const iconv_t converter = iconv_open("UTF-8", codeset);
  // iconv_open's failure value is (iconv_t)-1, an integer made a pointer.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(text);
  std::string out(in.size() * 4 + 4, '\0');  // no codeset needs more per byte
  char* in_next = in.data();
  std::size_t in_left = in.size();
  char* out_next = out.data();
  std::size_t out_left = out.size();
  const std::size_t result = iconv(converter, &in_next, &in_left, &out_next, &out_left);
  iconv_close(converter);
  if (result == static_cast<std::size_t>(-1) || in_left != 0) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

// The LC_NUMERIC category that the environment names, read into its own
// locale object so that the process's global locale stays untouched.
computation::Separators ReadEnvironmentSeparators() {
  const computation::Separators defaults;
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (numeric == static_cast<locale_t>(0)) return defaults;
#if defined(__GLIBC__)
  // The codeset of the numeric category itself; CODESET would name that of
  // LC_CTYPE, which this locale object takes from "C".
  const char* codeset = nl_langinfo_l(_NL_NUMERIC_CODESET, numeric);
#else
  const char* codeset = "UTF-8";
#endif
  std::optional<std::string> decimal;
  std::optional<std::string> thousands;
  if (codeset != nullptr) {
    if (const char* d = nl_langinfo_l(RADIXCHAR, numeric)) decimal = ToUtf8(d, codeset);
    if (const char* t = nl_langinfo_l(THOUSEP, numeric)) thousands = ToUtf8(t, codeset);
  }
  freelocale(numeric);
  return {computation::SeparatorFromUtf8Setting(decimal, defaults.decimal),
          computation::SeparatorFromUtf8Setting(thousands, defaults.thousands)};
}

#endif

}  // namespace

#if defined(_WIN32)

computation::Separators LoadSeparators() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(GetThreadLocale(), name, LOCALE_NAME_MAX_LENGTH, 0) <= 0) {
    return computation::Separators{};
  }
  return ReadSeparators(name);
}

computation::Separators ReloadSeparators() { return ReadSeparators(LOCALE_NAME_USER_DEFAULT); }

#else

computation::Separators LoadSeparators() { return ReadEnvironmentSeparators(); }

computation::Separators ReloadSeparators() { return ReadEnvironmentSeparators(); }

#endif

}  // namespace platform
