// The single-character rule that makes a separator of a regional setting's text.
#include "computation/separators.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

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

}  // namespace
}  // namespace computation
