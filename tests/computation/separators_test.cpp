#include "computation/separators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#if defined(_WIN32)
#include <windows.h>
#else
#include <clocale>
#endif

namespace computation {

void PrintTo(const Separators& s, std::ostream* os) {
  *os << std::hex << "{decimal U+" << static_cast<unsigned long>(s.decimal) << ", thousands U+"
      << static_cast<unsigned long>(s.thousands) << "}";
}

namespace {

constexpr char32_t kDot = U'.';
constexpr char32_t kComma = U',';

// --- The single-character rule, UTF-8 ---

struct Utf8Case {
  std::optional<std::string_view> setting;
  char32_t expected;  // with "," as the fallback
  const char* why;
};
// Names the row in test output by its reason.
void PrintTo(const Utf8Case& c, std::ostream* os) { *os << c.why; }

class Utf8Rule : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Rule, GivesTheSingleCharacterOrTheFallback) {
  EXPECT_EQ(SeparatorFromUtf8Setting(GetParam().setting, kComma), GetParam().expected)
      << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Utf8Rule,
    testing::Values(Utf8Case{".", U'.', "ASCII character"},
                    Utf8Case{" ", U' ', "a space is a character like any other"},
                    Utf8Case{"\xC2\xA0", 0xA0, "two-byte character: no-break space"},
                    Utf8Case{"\xE2\x80\xAF", 0x202F,
                             "three-byte character: glibc's Russian grouping"},
                    Utf8Case{"\xF0\x9F\x98\x80", 0x1F600, "four-byte character"},
                    Utf8Case{"\xF4\x8F\xBF\xBF", 0x10FFFF, "the last code point"},
                    Utf8Case{"", 0, "empty setting: no separator"},
                    Utf8Case{std::nullopt, kComma, "not readable"},
                    Utf8Case{"ab", kComma, "two characters"},
                    Utf8Case{". ", kComma, "a character and a trailing space"},
                    Utf8Case{"\xC2\xA0\xC2\xA0", kComma, "two multi-byte characters"},
                    Utf8Case{"\xA0", kComma, "stray continuation byte (Latin-1 no-break space)"},
                    Utf8Case{"\xE2\x80", kComma, "truncated three-byte sequence"},
                    Utf8Case{"\xC0\xAE", kComma, "overlong form of '.'"},
                    Utf8Case{"\xE0\x80\xAE", kComma, "overlong three-byte form of '.'"},
                    Utf8Case{"\xED\xA0\x80", kComma, "encoded surrogate U+D800"},
                    Utf8Case{"\xF4\x90\x80\x80", kComma, "U+110000, beyond Unicode"},
                    Utf8Case{"\xFF", kComma, "byte never used in UTF-8"},
                    Utf8Case{"\xC2"
                             "a",
                             kComma, "lead byte followed by ASCII"}));

TEST(Utf8Rule, FallbackIsTheCallersDefault) {
  EXPECT_EQ(SeparatorFromUtf8Setting(std::nullopt, kDot), kDot);
  EXPECT_EQ(SeparatorFromUtf8Setting("..", kDot), kDot);
  EXPECT_EQ(SeparatorFromUtf8Setting("", kDot), 0u);
}

TEST(Separators, DefaultsAreDotAndComma) { EXPECT_EQ(Separators{}, (Separators{kDot, kComma})); }

// --- The single-character rule, UTF-16 ---

struct Utf16Case {
  std::optional<std::u16string_view> setting;
  char32_t expected;  // with "." as the fallback
  const char* why;
};
// Names the row in test output by its reason.
void PrintTo(const Utf16Case& c, std::ostream* os) { *os << c.why; }

class Utf16Rule : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16Rule, GivesTheSingleCharacterOrTheFallback) {
  EXPECT_EQ(SeparatorFromUtf16Setting(GetParam().setting, kDot), GetParam().expected)
      << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, Utf16Rule,
    testing::Values(Utf16Case{u",", U',', "Windows Russian decimal"},
                    Utf16Case{u"\u00A0", 0xA0, "Windows Russian grouping"},
                    Utf16Case{u"\uFFFF", 0xFFFF, "last unit below no surrogate"},
                    Utf16Case{u"\U0001F600", 0x1F600, "surrogate pair is one character"},
                    Utf16Case{u"\U0010FFFF", 0x10FFFF, "the last code point"},
                    Utf16Case{u"", 0, "empty setting: no separator"},
                    Utf16Case{std::nullopt, kDot, "not readable"},
                    Utf16Case{u"ab", kDot, "two characters"},
                    Utf16Case{u"\U0001F600.", kDot, "a pair and one more"},
                    Utf16Case{std::u16string_view(u"\xD83D", 1), kDot, "lone high surrogate"},
                    Utf16Case{std::u16string_view(u"\xDE00", 1), kDot, "lone low surrogate"},
                    Utf16Case{std::u16string_view(u"\xDE00\xD83D", 2), kDot,
                              "pair in the wrong order"},
                    Utf16Case{std::u16string_view(u"\xD83D"
                                                  u"a",
                                                  2),
                              kDot, "high surrogate then ASCII"}));

#if !defined(_WIN32)

// --- The regional settings of the environment (POSIX) ---

// Sets the locale variables of the environment for one test and puts back
// what was there before.
class EnvironmentLocale : public testing::Test {
 protected:
  static constexpr const char* kNames[] = {"LC_ALL", "LC_NUMERIC", "LANG"};

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      const char* value = std::getenv(kNames[i]);
      saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
      unsetenv(kNames[i]);
    }
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  static void Set(const char* name, const char* value) {
    if (value) setenv(name, value, 1);
  }

 private:
  std::optional<std::string> saved_[3];
};

struct LocaleCase {
  const char* lc_all;
  const char* lc_numeric;
  const char* lang;
  Separators expected;
  const char* why;
};
// Names the row in test output by its reason.
void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.why; }

class LocaleSeparators : public EnvironmentLocale,
                         public testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleSeparators, LoadAndReloadReadTheEnvironment) {
  const LocaleCase& c = GetParam();
  Set("LC_ALL", c.lc_all);
  Set("LC_NUMERIC", c.lc_numeric);
  Set("LANG", c.lang);
  EXPECT_EQ(LoadSeparators(), c.expected) << c.why;
  EXPECT_EQ(ReloadSeparators(), c.expected) << c.why;
}

// ru_RU.UTF-8 and en_US.UTF-8 are generated by the test set-up (./test).
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleSeparators,
    testing::Values(
        LocaleCase{"C", nullptr, nullptr, {U'.', 0}, "C has an empty grouping"},
        LocaleCase{"C.UTF-8", nullptr, nullptr, {U'.', 0}, "C.UTF-8 too"},
        LocaleCase{nullptr, nullptr, nullptr, {U'.', 0}, "no variable at all means C"},
        LocaleCase{"en_US.UTF-8", nullptr, nullptr, {U'.', U','}, "English"},
        LocaleCase{"ru_RU.UTF-8", nullptr, nullptr, {U',', 0x202F}, "Russian: U+202F as it is"},
        LocaleCase{nullptr, "ru_RU.UTF-8", "en_US.UTF-8", {U',', 0x202F}, "LC_NUMERIC over LANG"},
        LocaleCase{"en_US.UTF-8", "ru_RU.UTF-8", nullptr, {U'.', U','}, "LC_ALL over LC_NUMERIC"},
        LocaleCase{nullptr, nullptr, "ru_RU.UTF-8", {U',', 0x202F}, "LANG alone"},
        LocaleCase{"xx_XX.UTF-8", nullptr, nullptr, {U'.', U','}, "missing locale: defaults"}));

TEST_F(EnvironmentLocale, ReloadSeesTheEnvironmentAsItIsNow) {
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  ASSERT_EQ(LoadSeparators(), (Separators{U',', 0x202F}));
  setenv("LC_ALL", "en_US.UTF-8", 1);
  EXPECT_EQ(ReloadSeparators(), (Separators{U'.', U','}));
}

TEST_F(EnvironmentLocale, ProcessLocaleIsLeftAlone) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  setenv("LC_ALL", "ru_RU.UTF-8", 1);
  LoadSeparators();
  ReloadSeparators();
  EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

#else

// --- The regional settings of Windows ---

// The separators of the user locale this run was started with, as
// "<decimal hex> <thousands hex>" code points ("2C A0" for Russian);
// scripts/test-windows.sh sets it for each locale it runs the tests under.
std::optional<Separators> ExpectedFromEnvironment() {
  const char* text = std::getenv("INVOLUTE_EXPECTED_SEPARATORS");
  if (!text) return std::nullopt;
  char* end = nullptr;
  const auto decimal = static_cast<char32_t>(std::strtoul(text, &end, 16));
  const auto thousands = static_cast<char32_t>(std::strtoul(end, nullptr, 16));
  return Separators{decimal, thousands};
}

TEST(WindowsSeparators, StartUpAndReloadReadTheUsersLocale) {
  const auto expected = ExpectedFromEnvironment();
  if (!expected) GTEST_SKIP() << "INVOLUTE_EXPECTED_SEPARATORS not set";
  EXPECT_EQ(LoadSeparators(), *expected);
  EXPECT_EQ(ReloadSeparators(), *expected);
}

// The start-up reading follows the thread's locale, the reload the user's.
TEST(WindowsSeparators, StartUpReadsTheThreadsLocaleReloadTheUsers) {
  const LCID before = GetThreadLocale();
  const Separators user = ReloadSeparators();
  const bool user_is_russian = user.decimal == U',';
  const LCID other = MAKELCID(MAKELANGID(user_is_russian ? LANG_ENGLISH : LANG_RUSSIAN,
                                         user_is_russian ? SUBLANG_ENGLISH_US : SUBLANG_DEFAULT),
                              SORT_DEFAULT);
  ASSERT_TRUE(SetThreadLocale(other));
  const Separators thread = LoadSeparators();
  const Separators reloaded = ReloadSeparators();
  SetThreadLocale(before);
  EXPECT_EQ(thread, user_is_russian ? (Separators{U'.', U','}) : (Separators{U',', 0xA0}));
  EXPECT_EQ(reloaded, user);
}

// Changes the user's regional setting while the program runs, as the control
// panel does before it broadcasts WM_SETTINGCHANGE, and puts it back.
class UserSetting : public testing::Test {
 protected:
  void SetUp() override {
    saved_decimal_ = Read(LOCALE_SDECIMAL);
    saved_thousands_ = Read(LOCALE_STHOUSAND);
  }
  void TearDown() override {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, saved_decimal_.c_str());
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, saved_thousands_.c_str());
  }
  static std::wstring Read(LCTYPE type) {
    wchar_t buffer[16] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 16);
    return buffer;
  }

 private:
  std::wstring saved_decimal_;
  std::wstring saved_thousands_;
};

struct UserSettingCase {
  const wchar_t* decimal;
  const wchar_t* thousands;
  Separators expected;
  const char* why;
};
// Names the row in test output by its reason.
void PrintTo(const UserSettingCase& c, std::ostream* os) { *os << c.why; }

class UserSettingChange : public UserSetting,
                          public testing::WithParamInterface<UserSettingCase> {};

TEST_P(UserSettingChange, ReloadSeesTheNewSetting) {
  const UserSettingCase& c = GetParam();
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, c.decimal));
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, c.thousands));
  EXPECT_EQ(ReloadSeparators(), c.expected) << c.why;
  // The start-up reading names the thread's locale, which here is the
  // user's own: the user's settings apply to it as well.
  EXPECT_EQ(LoadSeparators(), c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Settings, UserSettingChange,
    testing::Values(UserSettingCase{L"'", L"_", {U'\'', U'_'}, "single characters"},
                    UserSettingCase{L",", L"\u00A0", {U',', 0xA0}, "the Russian pair"},
                    UserSettingCase{L"\U0001D7CE", L".", {0x1D7CE, U'.'}, "surrogate pair"},
                    UserSettingCase{L".", L"", {U'.', 0}, "empty grouping: no separator"},
                    UserSettingCase{L"ab", L"cd", {U'.', U','}, "two characters each: defaults"}));

#endif

}  // namespace
}  // namespace computation
