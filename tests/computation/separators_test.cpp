// The single-character rule that makes a separator of a regional setting's text.
#include "computation/separators.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

namespace computation {

// Checks how the text of a regional setting becomes one separator character, first for UTF-8 and
// then for UTF-16. Each encoding has a table of rows, and one parameterized test passes a row's
// setting with a fixed fallback to the conversion and compares the code point that comes back. A
// row ends in one of three ways: a single well-formed character gives its code point, an empty
// setting gives 0, and anything else gives the fallback. The printing overloads let GoogleTest
// show values readably when a comparison fails.
void PrintTo(const Separators& s, std::ostream* os) {
  *os << std::hex << "{decimal U+" << static_cast<unsigned long>(s.decimal) << ", thousands U+"
      << static_cast<unsigned long>(s.thousands) << "}";
}

namespace {

// The fallback of the UTF-16 table. The UTF-8 table falls back to the comma instead, so its "."
// row can't pass merely because the fallback came back.
constexpr char32_t kDot = U'.';
constexpr char32_t kComma = U',';

// --- The single-character rule, UTF-8 ---

struct Utf8Case {
  // nullopt is a setting that could not be read and gives the fallback; an empty string was read
  // and gives 0. The two must stay distinct.
  std::optional<std::string_view> setting;
  // 32 bits wide, so that characters above U+FFFF such as U+1F600 fit in one value.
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

// The malformed rows would decode to something plausible if a check were dropped: C0 AE carries
// the payload bits 0x2E, a plain '.', and F4 90 80 80 adds up to 0x110000. The last row splits its
// literal because "\xC2a" would be read as one longer hex escape.
INSTANTIATE_TEST_SUITE_P(
    Settings, Utf8Rule,
    testing::Values(
        Utf8Case{.setting = ".", .expected = U'.', .why = "ASCII character"},
        Utf8Case{.setting = " ", .expected = U' ', .why = "a space is a character like any other"},
        Utf8Case{
            .setting = "\xC2\xA0", .expected = 0xA0, .why = "two-byte character: no-break space"},
        Utf8Case{.setting = "\xE2\x80\xAF",
                 .expected = 0x202F,
                 .why = "three-byte character: glibc's Russian grouping"},
        Utf8Case{.setting = "\xF0\x9F\x98\x80", .expected = 0x1F600, .why = "four-byte character"},
        Utf8Case{.setting = "\xF4\x8F\xBF\xBF", .expected = 0x10FFFF, .why = "the last code point"},
        Utf8Case{.setting = "", .expected = 0, .why = "empty setting: no separator"},
        Utf8Case{.setting = std::nullopt, .expected = kComma, .why = "not readable"},
        Utf8Case{.setting = "ab", .expected = kComma, .why = "two characters"},
        Utf8Case{.setting = ". ", .expected = kComma, .why = "a character and a trailing space"},
        Utf8Case{
            .setting = "\xC2\xA0\xC2\xA0", .expected = kComma, .why = "two multi-byte characters"},
        Utf8Case{.setting = "\xA0",
                 .expected = kComma,
                 .why = "stray continuation byte (Latin-1 no-break space)"},
        Utf8Case{.setting = "\xE2\x80", .expected = kComma, .why = "truncated three-byte sequence"},
        Utf8Case{.setting = "\xC0\xAE", .expected = kComma, .why = "overlong form of '.'"},
        Utf8Case{.setting = "\xE0\x80\xAE",
                 .expected = kComma,
                 .why = "overlong three-byte form of '.'"},
        Utf8Case{.setting = "\xED\xA0\x80", .expected = kComma, .why = "encoded surrogate U+D800"},
        Utf8Case{
            .setting = "\xF4\x90\x80\x80", .expected = kComma, .why = "U+110000, beyond Unicode"},
        Utf8Case{.setting = "\xFF", .expected = kComma, .why = "byte never used in UTF-8"},
        Utf8Case{.setting = "\xC2"
                            "a",
                 .expected = kComma,
                 .why = "lead byte followed by ASCII"}));

// Repeats the main outcomes with the other fallback, which shows that the result follows the
// argument and is no fixed comma, while an empty setting still gives 0.
TEST(Utf8Rule, FallbackIsTheCallersDefault) {
  EXPECT_EQ(SeparatorFromUtf8Setting(std::nullopt, kDot), kDot);
  EXPECT_EQ(SeparatorFromUtf8Setting("..", kDot), kDot);
  EXPECT_EQ(SeparatorFromUtf8Setting("", kDot), 0u);
}

// The parentheses around the braced value keep the macro from splitting it at its comma.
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
    testing::Values(
        Utf16Case{.setting = u",", .expected = U',', .why = "Windows Russian decimal"},
        Utf16Case{.setting = u"\u00A0", .expected = 0xA0, .why = "Windows Russian grouping"},
        Utf16Case{.setting = u"\uFFFF", .expected = 0xFFFF, .why = "last unit below no surrogate"},
        Utf16Case{.setting = u"\U0001F600",
                  .expected = 0x1F600,
                  .why = "surrogate pair is one character"},
        Utf16Case{.setting = u"\U0010FFFF", .expected = 0x10FFFF, .why = "the last code point"},
        Utf16Case{.setting = u"", .expected = 0, .why = "empty setting: no separator"},
        Utf16Case{.setting = std::nullopt, .expected = kDot, .why = "not readable"},
        Utf16Case{.setting = u"ab", .expected = kDot, .why = "two characters"},
        Utf16Case{.setting = u"\U0001F600.", .expected = kDot, .why = "a pair and one more"},
        Utf16Case{.setting = std::u16string_view(u"\xD83D", 1),
                  .expected = kDot,
                  .why = "lone high surrogate"},
        Utf16Case{.setting = std::u16string_view(u"\xDE00", 1),
                  .expected = kDot,
                  .why = "lone low surrogate"},
        Utf16Case{.setting = std::u16string_view(u"\xDE00\xD83D", 2),
                  .expected = kDot,
                  .why = "pair in the wrong order"},
        Utf16Case{.setting = std::u16string_view(u"\xD83D"
                                                 u"a",
                                                 2),
                  .expected = kDot,
                  .why = "high surrogate then ASCII"}));

}  // namespace
}  // namespace computation
