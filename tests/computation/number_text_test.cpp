// Tests of the reading and the display rule of number texts.
#include "computation/number_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "computation/number_text_detail.h"
#include "platform/fp_setting.h"
#include "tests/support/extended_bits.h"

namespace computation {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// The program's floating-point setting for every test.
class Environment : public ::testing::Environment {
 public:
  void SetUp() override { platform::ApplyFloatingPointSetting(); }
};
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Environment);

using testing_bits::Bits;

// --- Reading: the table ------------------------------------------------------

enum class Outcome { kNotANumber, kValue, kOverflow };

struct ReadCase {
  std::string text;
  Outcome outcome;
  Extended value;  // compared bit for bit, sign of zero included
  const char* why;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << '"' << (c.text.size() > 40 ? c.text.substr(0, 37) + "..." : c.text) << "\" (" << c.why
      << ')';
}

constexpr Outcome kNo = Outcome::kNotANumber;
constexpr Outcome kYes = Outcome::kValue;
constexpr Outcome kOverflow = Outcome::kOverflow;

class ReadNumberTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTable, GivesTheRulesOutcome) {
  const ReadCase& c = GetParam();
  switch (c.outcome) {
    case Outcome::kNotANumber:
      EXPECT_FALSE(ReadNumber(c.text).ok);
      break;
    case Outcome::kValue: {
      const ReadResult r = ReadNumber(c.text);
      EXPECT_TRUE(r.ok);
      EXPECT_EQ(Bits(r.value), Bits(c.value));
      break;
    }
    case Outcome::kOverflow:
      try {
        ReadNumber(c.text);
        ADD_FAILURE() << "no overflow raised";
      } catch (const FloatingPointOverflow& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
      }
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ReadNumberTable,
    ::testing::Values(
        ReadCase{"", kNo, 0, "empty"}, ReadCase{" ", kNo, 0, "spaces alone"},
        ReadCase{"+", kNo, 0, "sign alone"}, ReadCase{"  -", kNo, 0, "spaces and a sign"},
        ReadCase{"5", kYes, 5, "plain"}, ReadCase{" 5", kYes, 5, "leading space skipped"},
        ReadCase{"   +5", kYes, 5, "spaces, then +"}, ReadCase{"5 ", kNo, 0, "trailing space"},
        ReadCase{"\t5", kNo, 0, "only code 32 is skipped"},
        ReadCase{"\xC2\xA0"
                 "5",
                 kNo, 0, "no-break space is not skipped"},
        ReadCase{"- 5", kNo, 0, "nothing between sign and number"},
        ReadCase{"+-5", kNo, 0, "at most one sign"},
        ReadCase{"-0", kYes, -0.0L, "sign applied last: negative zero"},
        ReadCase{".5", kYes, 0.5L, "no integer digits"},
        ReadCase{"5.", kYes, 5, "no fraction digits"},
        ReadCase{"5.e3", kYes, 5000, "point then exponent"},
        ReadCase{".", kYes, 0, "a lone point is zero"},
        ReadCase{"-.", kYes, -0.0L, "sign and point"},
        ReadCase{"e5", kYes, 0, "exponent alone is zero"},
        ReadCase{".e1", kYes, 0, "point and exponent"}, ReadCase{"1e2", kYes, 100, "exponent"},
        ReadCase{"1E+2", kYes, 100, "capital E, explicit +"},
        ReadCase{"25e-1", kYes, 2.5L, "negative exponent"},
        ReadCase{"1e", kNo, 0, "exponent without digits"},
        ReadCase{"1e+", kNo, 0, "exponent sign without digits"}, ReadCase{"E", kNo, 0, "E alone"},
        ReadCase{"1e2.5", kNo, 0, "point after the exponent"},
        ReadCase{"1e--2", kNo, 0, "two exponent signs"},
        ReadCase{"1,5", kNo, 0, "comma is no decimal separator"},
        ReadCase{"1 000", kNo, 0, "no grouping"}, ReadCase{"1.2.3", kNo, 0, "two points"},
        ReadCase{"$10", kNo, 0, "currency sign"}, ReadCase{"0x10", kNo, 0, "no hexadecimal"},
        ReadCase{"inf", kNo, 0, "no words"}, ReadCase{"\xD9\xA1", kNo, 0, "non-ASCII digit"},
        ReadCase{std::string("1\0", 2), kNo, 0, "embedded NUL"}));

INSTANTIATE_TEST_SUITE_P(
    Values, ReadNumberTable,
    ::testing::Values(
        ReadCase{"4.0000000000000000001", kYes, 4,
                 "20-digit integer: x*10 is exact, +1 rounds away, / 10^19 exact"},
        ReadCase{"4.000000000000000001", kYes, 0x8000000000000002p-61L,
                 "4 + 1e-18 is 2.3 ulps above 4: rounds to 4 + 2 ulps = 4.00000000000000000087"},
        ReadCase{"0.1", kYes, 0xCCCCCCCCCCCCCCCDp-67L, "one rounded division"},
        ReadCase{"999.995", kYes, 0xF9FFAE147AE147AEp-54L, "999995 / 1000, rounded down"},
        ReadCase{"18446744073709551615", kYes, 0xFFFFFFFFFFFFFFFFp0L, "2^64 - 1 is still exact"},
        ReadCase{"18446744073709551617", kYes, 0x8000000000000000p-63L * 0x1p64L,
                 "2^64 + 1: the last + 1 ties to even"},
        ReadCase{"1e4932", kYes, 0xD72CB2A95C7EF6CDp+16320L,
                 "10^4 * 10^320 * 10^4608, rounded twice: 1.00000000000000000000602e4932"},
        ReadCase{"1e-5000", kYes, 0, "underflow is no error"},
        ReadCase{"1e-4950", kYes, 0x3p-16445L,
                 "three divisions end among the denormals: 2.74 -> 3"},
        ReadCase{"-1e-5000", kYes, -0.0L, "tiny negative is negative zero"},
        ReadCase{"1e5120", kYes, kInf, "scale 5120: infinity without error"},
        ReadCase{"0e5120", kYes, kInf, "whatever the digits"},
        ReadCase{"-1e6000", kYes, -kInf, "minus infinity"},
        ReadCase{"0e5119", kYes, 0, "zero times any factor"},
        ReadCase{"0.0001e5124", kYes, kInf, "scale 5124 - 4 = 5120"},
        ReadCase{"1e-5119", kYes, 0, "scaled to zero"},
        ReadCase{"0." + std::string(30, '0') + "1e5151", kYes, kInf, "scale 5151 - 31 = 5120"}));

INSTANTIATE_TEST_SUITE_P(
    Overflow, ReadNumberTable,
    ::testing::Values(
        ReadCase{"1e4933", kOverflow, 0, "just above the largest extended"},
        ReadCase{"-1e4933", kOverflow, 0, "sign does not matter"},
        ReadCase{"1e5119", kOverflow, 0, "largest scale below the limit"},
        ReadCase{"0.0001e5123", kOverflow, 0, "scale 5119 after the fraction digits"},
        ReadCase{"1.2e4932", kOverflow, 0, "above 1.18973e4932"},
        ReadCase{"0." + std::string(30, '0') + "1e5150", kOverflow, 0, "scale 5150 - 31 = 5119"},
        ReadCase{"1" + std::string(4933, '0'), kOverflow, 0, "the integer itself overflows"},
        ReadCase{"1" + std::string(4933, '0') + "e-9999", kOverflow, 0,
                 "digits are read before the scale saturates to zero"},
        ReadCase{"." + std::string(4940, '9') + "e9999", kOverflow, 0,
                 "fraction digits count into the integer"}));

INSTANTIATE_TEST_SUITE_P(
    NotANumberNeverRaises, ReadNumberTable,
    ::testing::Values(ReadCase{"1" + std::string(5000, '0') + "x", kNo, 0, "huge digits, bad end"},
                      ReadCase{"1e4933 ", kNo, 0, "overflowing value, trailing space"},
                      ReadCase{"9" + std::string(5000, '9') + ",5", kNo, 0, "huge digits, comma"}));

// Texts far longer than any field holds: they must answer, and correctly.
INSTANTIATE_TEST_SUITE_P(
    LongTexts, ReadNumberTable,
    ::testing::Values(
        ReadCase{std::string(1000000, '0') + "7", kYes, 7, "a million leading zeros"},
        ReadCase{"0." + std::string(999999, '0') + "1e1000000", kYes, 1,
                 "a million fraction digits cancelled by a seven-digit exponent"},
        ReadCase{"0." + std::string(999999, '0') + "1e999999", kYes, 0xCCCCCCCCCCCCCCCDp-67L,
                 "the same, one short: 0.1"},
        ReadCase{std::string(1000000, '9'), kOverflow, 0, "a million nines"},
        ReadCase{std::string(1000000, ' ') + "1", kYes, 1, "a million spaces"},
        ReadCase{"1e" + std::string(1000, '9'), kYes, kInf, "1000-digit exponent"},
        ReadCase{"1e-" + std::string(1000, '9'), kYes, 0, "1000-digit negative exponent"},
        ReadCase{"1e" + std::string(999, '0') + "5", kYes, 100000, "1000-digit exponent, value 5"},
        ReadCase{"1." + std::string(20, '0') + "e1" + std::string(999, '0'), kYes, kInf,
                 "exponent far beyond the fraction count"},
        ReadCase{"0." + std::string(3000, '0') + "1e3003", kYes, 100,
                 "exponent outweighs the fraction"},
        ReadCase{std::string(1000000, '1') + "x", kNo, 0, "a million digits, bad end"}));

// --- Display: the table -------------------------------------------------------

// The texts below are those of the display rule with two decimals, six
// significant digits, the exponent form from a million and a first rounding
// to 18 digits, spelt out here rather than taken from kDisplayRule: they test
// the formatter for that rule whatever the program's rule becomes, and the
// program's own rule is checked against the MPFR model
// (number_text_model_test.cpp) and pinned by the test that follows.
constexpr DisplayRule kTwoDecimals{
    .decimals = 2, .significant_digits = 6, .exponent_form_from = 6, .first_rounding_digits = 18};

std::string FormatTwoDecimals(Extended v, Separators separators) {
  return number_text_detail::Format<kTwoDecimals>(v, separators);
}

// The program's display rule: the one place a change of it is confirmed.
TEST(DisplayRule, IsTwoDecimalsSixDigitsExponentFromAMillion) {
  EXPECT_EQ(kDisplayRule.decimals, 2);
  EXPECT_EQ(kDisplayRule.significant_digits, 6);
  EXPECT_EQ(kDisplayRule.exponent_form_from, 6);
  EXPECT_EQ(kDisplayRule.first_rounding_digits, 18);
}

struct FormatCase {
  Extended value;
  const char* dot_comma;   // D ".", T ","
  const char* comma_nbsp;  // D ",", T U+00A0
  const char* why;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.dot_comma << " (" << c.why << ')'; }

class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, WritesTheRulesText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatTwoDecimals(c.value, Separators{U'.', U','}), c.dot_comma);
  EXPECT_EQ(FormatTwoDecimals(c.value, Separators{U',', U'\u00A0'}), c.comma_nbsp);
}

#define NB "\xC2\xA0"  // U+00A0 in UTF-8

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTable,
    ::testing::Values(
        FormatCase{0, "0.00", "0,00", "zero"},
        FormatCase{-0.0L, "0.00", "0,00", "negative zero has no sign"},
        FormatCase{-0.001L, "0.00", "0,00", "rounds to no digit: no sign"},
        FormatCase{-0.0049L, "0.00", "0,00", "first dropped digit 4"},
        FormatCase{0x1p-16445L, "0.00", "0,00", "denormal"},
        FormatCase{0x1p-16382L, "0.00", "0,00", "smallest normal"},
        FormatCase{0.004L, "0.00", "0,00", "below the half hundredth"},
        FormatCase{0.005L, "0.01", "0,01", "the half hundredth rounds up: no kept digit, carry"},
        FormatCase{0.0094L, "0.01", "0,01", "only the first dropped digit counts"},
        FormatCase{0.015L, "0.02", "0,02", "extended: 18 digits are 0.0150..."},
        FormatCase{0.015, "0.01", "0,01", "double: 18 digits are 0.0149..."},
        FormatCase{0.125L, "0.13", "0,13", "exact tie: half up"},
        FormatCase{1.005L, "1.01", "1,01", "extended just below 1.005 still shows 1.00500..."},
        FormatCase{1.005, "1.00", "1,00", "double's error reaches the 18 digits"},
        FormatCase{-0.005L, "-0.01", "-0,01", "negative"},
        FormatCase{-1.5L, "-1.50", "-1,50", "two decimals always"},
        FormatCase{999.994L, "999.99", "999,99", "no carry"},
        FormatCase{999.995L, "1,000.00", "1" NB "000,00", "carry through every digit"},
        FormatCase{1234.5678L, "1,234.57", "1" NB "234,57", "one group"},
        FormatCase{57294.2078L, "57,294.20", "57" NB "294,20", "six digits kept, last is 0"},
        FormatCase{99999.949L, "99,999.90", "99" NB "999,90", "six digits: one decimal kept"},
        FormatCase{99999.95L, "100,000.00", "100" NB "000,00", "carry adds a digit"},
        FormatCase{572956.2L, "572,956.00", "572" NB "956,00", "no decimals kept"},
        FormatCase{999999.49L, "999,999.00", "999" NB "999,00", "largest fixed form"},
        FormatCase{999999.5L, "1E06", "1E06", "carry into exponent form"},
        FormatCase{1000000, "1E06", "1E06", "a million"},
        FormatCase{5729576.3L, "5.72958E06", "5,72958E06", "six digits"},
        FormatCase{9999994.9L, "9.99999E06", "9,99999E06", "no carry"},
        FormatCase{9999995, "1E07", "1E07", "carry in exponent form"},
        FormatCase{10, "10.00", "10,00", "estimate of E one too low"},
        FormatCase{12345678901.0L, "1.23457E10", "1,23457E10", "estimate one too low"},
        FormatCase{1.6e19L, "1.6E19", "1,6E19", "trailing zeros dropped"},
        FormatCase{-0x1p65L, "-3.68935E19", "-3,68935E19", "tangent at 90 degrees"},
        FormatCase{1e100L, "1E100", "1E100", "three-digit exponent"},
        FormatCase{1e1000L, "1E1000", "1E1000", "four-digit exponent"},
        FormatCase{std::numeric_limits<Extended>::max(), "1.18973E4932", "1,18973E4932", "largest"},
        FormatCase{-std::numeric_limits<Extended>::max(), "-1.18973E4932", "-1,18973E4932",
                   "most negative"}));

// The texts of the involute and angle fields, by the two-decimal rule, for
// the results of the involute function and of the angle solver.
INSTANTIATE_TEST_SUITE_P(
    FieldResults, FormatNumberTable,
    ::testing::Values(
        FormatCase{1.77240827429e-6L, "0.00", "0,00", "involute of 1 degree"},
        FormatCase{0.0149043838673L, "0.01", "0,01", "20 degrees"},
        FormatCase{0.214601836603L, "0.21", "0,21", "45 degrees"},
        FormatCase{0.684853256372L, "0.68", "0,68", "60 degrees"},
        FormatCase{4.27501841802L, "4.28", "4,28", "80 degrees"},
        FormatCase{55.7366185965L, "55.74", "55,74", "89 degrees"},
        FormatCase{5728.00727134L, "5,728.01", "5" NB "728,01", "89.99 degrees"},
        FormatCase{1.63312393532e16, "1.63312E16", "1,63312E16", "90 degrees in doubles"},
        FormatCase{-3.98679762981e19L, "-3.9868E19", "-3,9868E19", "90 degrees, exact pi: 398680"},
        FormatCase{1.78008393090, "1.78", "1,78", "angle for 0.00001"},
        FormatCase{8.24062422453, "8.24", "8,24", "angle for 0.001"},
        FormatCase{17.5767722242, "17.58", "17,58", "angle for 0.01"},
        FormatCase{29.3377203030, "29.34", "29,34", "angle for 0.05"},
        FormatCase{36.1914218729, "36.19", "36,19", "angle for 0.1"},
        FormatCase{55.8643701267, "55.86", "55,86", "angle for 0.5"},
        FormatCase{64.8741619370, "64.87", "64,87", "angle for 1"},
        FormatCase{73.0173209715, "73.02", "73,02", "angle for 2"},
        FormatCase{77.0378381138, "77.04", "77,04", "angle for 3"},
        FormatCase{79.48426933359225, "79.48", "79,48", "angle for 4, the largest"}));

// Other separators: none, and wider UTF-8 characters.
struct SeparatorCase {
  Extended value;
  char32_t decimal, thousands;
  const char* text;
};
class FormatSeparators : public ::testing::TestWithParam<SeparatorCase> {};
TEST_P(FormatSeparators, AreWrittenAsUtf8OrLeftOut) {
  const SeparatorCase& c = GetParam();
  EXPECT_EQ(FormatTwoDecimals(c.value, Separators{c.decimal, c.thousands}), c.text);
}
INSTANTIATE_TEST_SUITE_P(Cases, FormatSeparators,
                         ::testing::Values(SeparatorCase{1234567.0L, U'.', 0, "1.23457E06"},
                                           SeparatorCase{1234.5L, U'.', 0, "1234.50"},
                                           SeparatorCase{1234.5L, 0, U',', "1,23450"},
                                           SeparatorCase{0, 0, 0, "000"},
                                           SeparatorCase{1234567.0L, 0, U',', "123457E06"},
                                           SeparatorCase{123456.0L, U',', U'\u202F',
                                                         "123\xE2\x80\xAF"
                                                         "456,00"},  // glibc's Russian
                                           SeparatorCase{1234.5L, U'\u066B', U'\U0001F600',
                                                         "1\xF0\x9F\x98\x80"
                                                         "234\xD9\xAB"
                                                         "50"},
                                           SeparatorCase{1.5L, 0xD800, 0,
                                                         "1\xEF\xBF\xBD"
                                                         "50"}));  // a surrogate is no character

TEST(FormatNumber, NonFiniteValues) {
  const Separators s{U'.', U','};
  EXPECT_EQ(FormatNumber(kInf, s), "INF");
  EXPECT_EQ(FormatNumber(-kInf, s), "-INF");
  EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::quiet_NaN(), s), "NAN");
  EXPECT_EQ(FormatNumber(-std::numeric_limits<Extended>::quiet_NaN(), s), "NAN");
}

}  // namespace
}  // namespace computation
