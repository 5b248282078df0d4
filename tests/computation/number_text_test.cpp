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

// Checks number reading and display against hand-written tables of inputs and expected results.
// Every row is a small struct, and the INSTANTIATE_TEST_SUITE_P lines feed the tables to one
// parameterised body per struct, so a new case is normally just a new row. Reading rows call
// ReadNumber and expect a rejection, an exact bit pattern or an exception. Display rows go through
// a formatter fixed to kTwoDecimals, while the program's own rule is pinned field by field in a
// separate test. The tests share no changing state except the floating-point setting, which is
// applied once before the first test body runs.
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

// The program's floating-point setting for every test.
class Environment : public ::testing::Environment {
 public:
  // Runs when the test run starts, ahead of any test body, so results that are compared down to
  // the last bit are computed under the program's setting and not the one the test process started
  // with.
  void SetUp() override { platform::ApplyFloatingPointSetting(); }
};
// The call has to happen before RUN_ALL_TESTS, and initialising a namespace-scope variable
// achieves that without a main of its own. GoogleTest takes ownership of the environment and
// deletes it, so it must not be deleted here. The pointer is never read, hence maybe_unused.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Environment);

using testing_bits::Bits;

// --- Reading: the table ------------------------------------------------------

enum class Outcome { kNotANumber, kValue, kOverflow };

// The tables fill this with designated initialisers, which C++ requires in declaration order, so
// reordering the fields means reordering the rows.
struct ReadCase {
  // A std::string and not a char pointer, because one row holds an embedded NUL (the two bytes '1'
  // and 0) and others are built at run time with up to a million characters.
  std::string text;
  Outcome outcome;
  // Read only when outcome is kValue; the rows for the other outcomes put 0 here as a filler.
  Extended value;  // compared bit for bit, sign of zero included
  // Takes no part in the check; it is printed beside the text to say which point of the rule the
  // row covers.
  const char* why;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Texts above 40 characters are cut to 37 plus three dots, which is again 40; without
// the cut a failing row from the long-text table would print a million characters.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << '"' << (c.text.size() > 40 ? c.text.substr(0, 37) + "..." : c.text) << "\" (" << c.why
      << ')';
}

// Short names that keep a table row on one line. The enumerators are scoped, so kOverflow here
// does not clash with Outcome::kOverflow.
constexpr Outcome kNo = Outcome::kNotANumber;
constexpr Outcome kYes = Outcome::kValue;
constexpr Outcome kOverflow = Outcome::kOverflow;

// Holds no state. Several tables instantiate this suite, each under its own prefix, and a row is
// numbered by its position, as in Syntax/ReadNumberTable.GivesTheRulesOutcome/0. Inserting a row
// in the middle therefore renumbers those after it.
class ReadNumberTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTable, GivesTheRulesOutcome) {
  const ReadCase& c = GetParam();
  // The expected outcome, not the result, selects the branch, so a row that behaves like another
  // outcome fails instead of being checked against the wrong expectation.
  switch (c.outcome) {
    case Outcome::kNotANumber:
      // Also demands that nothing is thrown: an exception would leave the body and be reported as
      // a failure. The row "1e4933 " relies on this, since its number alone would overflow but the
      // trailing space makes the whole text not a number.
      EXPECT_FALSE(ReadNumber(c.text).ok);
      break;
    // The braces give r a scope of its own; without them the jump to the next case label would
    // cross its initialisation, which does not compile.
    case Outcome::kValue: {
      const ReadResult r = ReadNumber(c.text);
      // EXPECT and not ASSERT, so that the value is still compared and reported when ok is wrong.
      EXPECT_TRUE(r.ok);
      // Comparing with == would accept 0 for -0, yet the row "-0" must give negative zero. Bits
      // also shows an error of one unit in the last place: "0.1" is 1 / 10 rounded once, which has
      // to end in ...CD and not ...CC.
      EXPECT_EQ(Bits(r.value), Bits(c.value));
      break;
    }
    // The tables place this outcome right beside infinity: "1e5119" must raise, while "1e5120" is
    // a kValue row that expects infinity. What counts is the exponent less the fraction digits, so
    // "0.0001e5123" (5123 - 4 = 5119) raises and "0.0001e5124" does not.
    case Outcome::kOverflow:
      // Written out instead of using EXPECT_THROW because the message is checked as well as the
      // type.
      try {
        ReadNumber(c.text);
        // Reached only if ReadNumber returned normally. An exception of another type passes the
        // handler below and is reported by GoogleTest as a failure.
        ADD_FAILURE() << "no overflow raised";
      } catch (const FloatingPointOverflow& e) {
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(e.what(), "Floating point overflow");
      }
      break;
  }
}

// clang-format off
const ReadCase kReadNumberTableSyntax[] = {
    {.text = "", .outcome = kNo, .value = 0, .why = "empty"},
    {.text = " ", .outcome = kNo, .value = 0, .why = "spaces alone"},
    {.text = "+", .outcome = kNo, .value = 0, .why = "sign alone"},
    {.text = "  -", .outcome = kNo, .value = 0, .why = "spaces and a sign"},
    {.text = "5", .outcome = kYes, .value = 5, .why = "plain"},
    {.text = " 5", .outcome = kYes, .value = 5, .why = "leading space skipped"},
    {.text = "   +5", .outcome = kYes, .value = 5, .why = "spaces, then +"},
    {.text = "5 ", .outcome = kNo, .value = 0, .why = "trailing space"},
    {.text = "\t5", .outcome = kNo, .value = 0, .why = "only code 32 is skipped"},
    {.text = "\xC2\xA0" "5", .outcome = kNo, .value = 0, .why = "no-break space is not skipped"},
    {.text = "- 5", .outcome = kNo, .value = 0, .why = "nothing between sign and number"},
    {.text = "+-5", .outcome = kNo, .value = 0, .why = "at most one sign"},
    {.text = "-0", .outcome = kYes, .value = -0.0L, .why = "sign applied last: negative zero"},
    {.text = ".5", .outcome = kYes, .value = 0.5L, .why = "no integer digits"},
    {.text = "5.", .outcome = kYes, .value = 5, .why = "no fraction digits"},
    {.text = "5.e3", .outcome = kYes, .value = 5000, .why = "point then exponent"},
    {.text = ".", .outcome = kYes, .value = 0, .why = "a lone point is zero"},
    {.text = "-.", .outcome = kYes, .value = -0.0L, .why = "sign and point"},
    {.text = "e5", .outcome = kYes, .value = 0, .why = "exponent alone is zero"},
    {.text = ".e1", .outcome = kYes, .value = 0, .why = "point and exponent"},
    {.text = "1e2", .outcome = kYes, .value = 100, .why = "exponent"},
    {.text = "1E+2", .outcome = kYes, .value = 100, .why = "capital E, explicit +"},
    {.text = "25e-1", .outcome = kYes, .value = 2.5L, .why = "negative exponent"},
    {.text = "1e", .outcome = kNo, .value = 0, .why = "exponent without digits"},
    {.text = "1e+", .outcome = kNo, .value = 0, .why = "exponent sign without digits"},
    {.text = "E", .outcome = kNo, .value = 0, .why = "E alone"},
    {.text = "1e2.5", .outcome = kNo, .value = 0, .why = "point after the exponent"},
    {.text = "1e--2", .outcome = kNo, .value = 0, .why = "two exponent signs"},
    {.text = "1,5", .outcome = kNo, .value = 0, .why = "comma is no decimal separator"},
    {.text = "1 000", .outcome = kNo, .value = 0, .why = "no grouping"},
    {.text = "1.2.3", .outcome = kNo, .value = 0, .why = "two points"},
    {.text = "$10", .outcome = kNo, .value = 0, .why = "currency sign"},
    {.text = "0x10", .outcome = kNo, .value = 0, .why = "no hexadecimal"},
    {.text = "inf", .outcome = kNo, .value = 0, .why = "no words"},
    {.text = "\xD9\xA1", .outcome = kNo, .value = 0, .why = "non-ASCII digit"},
    {.text = std::string("1\0", 2), .outcome = kNo, .value = 0, .why = "embedded NUL"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Syntax, ReadNumberTable, testing::ValuesIn(kReadNumberTableSyntax));

// clang-format off
const ReadCase kReadNumberTableValues[] = {
    {.text = "4.0000000000000000001", .outcome = kYes, .value = 4, .why = "20-digit integer: x*10 is exact, +1 rounds away, / 10^19 exact"},
    {.text = "4.000000000000000001", .outcome = kYes, .value = 0x8000000000000002p-61L, .why = "4 + 1e-18 is 2.3 ulps above 4: rounds to 4 + 2 ulps = 4.00000000000000000087"},
    {.text = "0.1", .outcome = kYes, .value = 0xCCCCCCCCCCCCCCCDp-67L, .why = "one rounded division"},
    {.text = "999.995", .outcome = kYes, .value = 0xF9FFAE147AE147AEp-54L, .why = "999995 / 1000, rounded down"},
    {.text = "18446744073709551615", .outcome = kYes, .value = 0xFFFFFFFFFFFFFFFFp0L, .why = "2^64 - 1 is still exact"},
    {.text = "18446744073709551617", .outcome = kYes, .value = 0x8000000000000000p-63L * 0x1p64L, .why = "2^64 + 1: the last + 1 ties to even"},
    {.text = "1e4932", .outcome = kYes, .value = 0xD72CB2A95C7EF6CDp+16320L, .why = "10^4 * 10^320 * 10^4608, rounded twice: 1.00000000000000000000602e4932"},
    {.text = "1e-5000", .outcome = kYes, .value = 0, .why = "underflow is no error"},
    {.text = "1e-4950", .outcome = kYes, .value = 0x3p-16445L, .why = "three divisions end among the denormals: 2.74 -> 3"},
    {.text = "-1e-5000", .outcome = kYes, .value = -0.0L, .why = "tiny negative is negative zero"},
    {.text = "1e5120", .outcome = kYes, .value = kInf, .why = "scale 5120: infinity without error"},
    {.text = "0e5120", .outcome = kYes, .value = kInf, .why = "whatever the digits"},
    {.text = "-1e6000", .outcome = kYes, .value = -kInf, .why = "minus infinity"},
    {.text = "0e5119", .outcome = kYes, .value = 0, .why = "zero times any factor"},
    {.text = "0.0001e5124", .outcome = kYes, .value = kInf, .why = "scale 5124 - 4 = 5120"},
    {.text = "1e-5119", .outcome = kYes, .value = 0, .why = "scaled to zero"},
    {.text = "0." + std::string(30, '0') + "1e5151", .outcome = kYes, .value = kInf, .why = "scale 5151 - 31 = 5120"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Values, ReadNumberTable, testing::ValuesIn(kReadNumberTableValues));

// clang-format off
const ReadCase kReadNumberTableOverflow[] = {
    {.text = "1e4933", .outcome = kOverflow, .value = 0, .why = "just above the largest extended"},
    {.text = "-1e4933", .outcome = kOverflow, .value = 0, .why = "sign does not matter"},
    {.text = "1e5119", .outcome = kOverflow, .value = 0, .why = "largest scale below the limit"},
    {.text = "0.0001e5123", .outcome = kOverflow, .value = 0, .why = "scale 5119 after the fraction digits"},
    {.text = "1.2e4932", .outcome = kOverflow, .value = 0, .why = "above 1.18973e4932"},
    {.text = "0." + std::string(30, '0') + "1e5150", .outcome = kOverflow, .value = 0, .why = "scale 5150 - 31 = 5119"},
    {.text = "1" + std::string(4933, '0'), .outcome = kOverflow, .value = 0, .why = "the integer itself overflows"},
    {.text = "1" + std::string(4933, '0') + "e-9999", .outcome = kOverflow, .value = 0, .why = "digits are read before the scale saturates to zero"},
    {.text = "." + std::string(4940, '9') + "e9999", .outcome = kOverflow, .value = 0, .why = "fraction digits count into the integer"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Overflow, ReadNumberTable, testing::ValuesIn(kReadNumberTableOverflow));

// clang-format off
const ReadCase kReadNumberTableNotANumberNeverRaises[] = {
    {.text = "1" + std::string(5000, '0') + "x", .outcome = kNo, .value = 0, .why = "huge digits, bad end"},
    {.text = "1e4933 ", .outcome = kNo, .value = 0, .why = "overflowing value, trailing space"},
    {.text = "9" + std::string(5000, '9') + ",5", .outcome = kNo, .value = 0, .why = "huge digits, comma"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(NotANumberNeverRaises, ReadNumberTable,
                         testing::ValuesIn(kReadNumberTableNotANumberNeverRaises));

// Texts far longer than any field holds: they must answer, and correctly.
// clang-format off
const ReadCase kReadNumberTableLongTexts[] = {
    {.text = std::string(1000000, '0') + "7", .outcome = kYes, .value = 7, .why = "a million leading zeros"},
    {.text = "0." + std::string(999999, '0') + "1e1000000", .outcome = kYes, .value = 1, .why = "a million fraction digits cancelled by a seven-digit exponent"},
    {.text = "0." + std::string(999999, '0') + "1e999999", .outcome = kYes, .value = 0xCCCCCCCCCCCCCCCDp-67L, .why = "the same, one short: 0.1"},
    {.text = std::string(1000000, '9'), .outcome = kOverflow, .value = 0, .why = "a million nines"},
    {.text = std::string(1000000, ' ') + "1", .outcome = kYes, .value = 1, .why = "a million spaces"},
    {.text = "1e" + std::string(1000, '9'), .outcome = kYes, .value = kInf, .why = "1000-digit exponent"},
    {.text = "1e-" + std::string(1000, '9'), .outcome = kYes, .value = 0, .why = "1000-digit negative exponent"},
    {.text = "1e" + std::string(999, '0') + "5", .outcome = kYes, .value = 100000, .why = "1000-digit exponent, value 5"},
    {.text = "1." + std::string(20, '0') + "e1" + std::string(999, '0'), .outcome = kYes, .value = kInf, .why = "exponent far beyond the fraction count"},
    {.text = "0." + std::string(3000, '0') + "1e3003", .outcome = kYes, .value = 100, .why = "exponent outweighs the fraction"},
    {.text = std::string(1000000, '1') + "x", .outcome = kNo, .value = 0, .why = "a million digits, bad end"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(LongTexts, ReadNumberTable, testing::ValuesIn(kReadNumberTableLongTexts));

// --- Display: the table -------------------------------------------------------

// The texts below are those of the display rule with two decimals, six
// significant digits, the exponent form from a million and a first rounding
// to 18 digits, spelt out here rather than taken from kDisplayRule: they test
// the formatter for that rule whatever the program's rule becomes, and the
// program's own rule is checked against the MPFR model
// (number_text_model_test.cpp) and pinned by the test that follows.
constexpr DisplayRule kTwoDecimals{
    .decimals = 2, .significant_digits = 6, .exponent_form_from = 6, .first_rounding_digits = 18};

// Binds the rule in one place for the table test and the separator test, so their expected texts
// follow kTwoDecimals alone and stay valid if kDisplayRule changes.
std::string FormatTwoDecimals(Extended v, Separators separators) {
  return number_text_detail::Format<kTwoDecimals>(v, separators);
}

// The program's display rule: the one place a change of it is confirmed.
TEST(DisplayRule, IsTwoDecimalsSixDigitsExponentFromAMillion) {
  // The number of digits after the decimal separator, filled up with zeros where fewer digits are
  // kept: -1.5 becomes "-1.50".
  EXPECT_EQ(kDisplayRule.decimals, 2);
  // Caps the digits kept from the first one on. 57294.2078 has five integer digits, so min(5 + 2,
  // 6) = 6 digits are kept, 572942, and the second decimal is a filler zero: "57,294.20".
  EXPECT_EQ(kDisplayRule.significant_digits, 6);
  // Compared with the count of integer digits after rounding, and exceeded, not reached: 999999.49
  // keeps six and stays "999,999.00", while 999999.5 carries to seven and becomes "1E06".
  EXPECT_EQ(kDisplayRule.exponent_form_from, 6);
  // Decides which representation errors stay hidden. At 18 digits 0.015L is 0.0150... and shows as
  // "0.02", but the double 0.015 is 0.0149... and shows as "0.01".
  EXPECT_EQ(kDisplayRule.first_rounding_digits, 18);
}

struct FormatCase {
  // The suffix of the literal matters. A row without L holds a double widened to Extended, with
  // the double's rounding error kept, and some rows depend on exactly that, such as 1.005 ("1.00")
  // beside 1.005L ("1.01"). Adding or dropping an L can change the expected text.
  Extended value;
  // Also the text by which PrintTo identifies the row.
  const char* dot_comma;   // D ".", T ","
  const char* comma_nbsp;  // D ",", T U+00A0
  const char* why;
};
// Prints the expected text instead of the value, since neighbouring rows can hold values that
// differ only far down in their digits.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.dot_comma << " (" << c.why << ')'; }

// Serves both the table of edge cases and the table of field results, which differ only in where
// their values come from.
class FormatNumberTable : public ::testing::TestWithParam<FormatCase> {};

// Formats the same value under two sets of separators, so a separator that leaks into the digits
// or the grouping shows up. Take 999.995L: its 18 digits are 999995 followed by zeros, min(3 + 2,
// 6) = 5 of them are kept, the dropped 5 carries through 99999 to a single 1, and the value now
// has four integer digits: "1,000.00".
TEST_P(FormatNumberTable, WritesTheRulesText) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatTwoDecimals(c.value, Separators{U'.', U','}), c.dot_comma);
  // The thousands separator goes in as one char32_t and must come out as two bytes of UTF-8.
  EXPECT_EQ(FormatTwoDecimals(c.value, Separators{U',', U'\u00A0'}), c.comma_nbsp);
}

// A macro, because only a literal can be joined to its neighbours by the compiler. It must remain
// a literal of its own: a hexadecimal escape takes in all hex digits that follow, so \xA0 written
// directly before 000 would be read as one oversized escape.
#define NB "\xC2\xA0"  // U+00A0 in UTF-8

// clang-format off
const FormatCase kFormatNumberTableValues[] = {
    {.value = 0, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "zero"},
    {.value = -0.0L, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "negative zero has no sign"},
    {.value = -0.001L, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "rounds to no digit: no sign"},
    {.value = -0.0049L, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "first dropped digit 4"},
    {.value = 0x1p-16445L, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "denormal"},
    {.value = 0x1p-16382L, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "smallest normal"},
    {.value = 0.004L, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "below the half hundredth"},
    {.value = 0.005L, .dot_comma = "0.01", .comma_nbsp = "0,01", .why = "the half hundredth rounds up: no kept digit, carry"},
    {.value = 0.0094L, .dot_comma = "0.01", .comma_nbsp = "0,01", .why = "only the first dropped digit counts"},
    {.value = 0.015L, .dot_comma = "0.02", .comma_nbsp = "0,02", .why = "extended: 18 digits are 0.0150..."},
    {.value = 0.015, .dot_comma = "0.01", .comma_nbsp = "0,01", .why = "double: 18 digits are 0.0149..."},
    {.value = 0.125L, .dot_comma = "0.13", .comma_nbsp = "0,13", .why = "exact tie: half up"},
    {.value = 1.005L, .dot_comma = "1.01", .comma_nbsp = "1,01", .why = "extended just below 1.005 still shows 1.00500..."},
    {.value = 1.005, .dot_comma = "1.00", .comma_nbsp = "1,00", .why = "double's error reaches the 18 digits"},
    {.value = -0.005L, .dot_comma = "-0.01", .comma_nbsp = "-0,01", .why = "negative"},
    {.value = -1.5L, .dot_comma = "-1.50", .comma_nbsp = "-1,50", .why = "two decimals always"},
    {.value = 999.994L, .dot_comma = "999.99", .comma_nbsp = "999,99", .why = "no carry"},
    {.value = 999.995L, .dot_comma = "1,000.00", .comma_nbsp = "1" NB "000,00", .why = "carry through every digit"},
    {.value = 1234.5678L, .dot_comma = "1,234.57", .comma_nbsp = "1" NB "234,57", .why = "one group"},
    {.value = 57294.2078L, .dot_comma = "57,294.20", .comma_nbsp = "57" NB "294,20", .why = "six digits kept, last is 0"},
    {.value = 99999.949L, .dot_comma = "99,999.90", .comma_nbsp = "99" NB "999,90", .why = "six digits: one decimal kept"},
    {.value = 99999.95L, .dot_comma = "100,000.00", .comma_nbsp = "100" NB "000,00", .why = "carry adds a digit"},
    {.value = 572956.2L, .dot_comma = "572,956.00", .comma_nbsp = "572" NB "956,00", .why = "no decimals kept"},
    {.value = 999999.49L, .dot_comma = "999,999.00", .comma_nbsp = "999" NB "999,00", .why = "largest fixed form"},
    {.value = 999999.5L, .dot_comma = "1E06", .comma_nbsp = "1E06", .why = "carry into exponent form"},
    {.value = 1000000, .dot_comma = "1E06", .comma_nbsp = "1E06", .why = "a million"},
    {.value = 5729576.3L, .dot_comma = "5.72958E06", .comma_nbsp = "5,72958E06", .why = "six digits"},
    {.value = 9999994.9L, .dot_comma = "9.99999E06", .comma_nbsp = "9,99999E06", .why = "no carry"},
    {.value = 9999995, .dot_comma = "1E07", .comma_nbsp = "1E07", .why = "carry in exponent form"},
    {.value = 10, .dot_comma = "10.00", .comma_nbsp = "10,00", .why = "estimate of E one too low"},
    {.value = 12345678901.0L, .dot_comma = "1.23457E10", .comma_nbsp = "1,23457E10", .why = "estimate one too low"},
    {.value = 1.6e19L, .dot_comma = "1.6E19", .comma_nbsp = "1,6E19", .why = "trailing zeros dropped"},
    {.value = -0x1p65L, .dot_comma = "-3.68935E19", .comma_nbsp = "-3,68935E19", .why = "tangent at 90 degrees"},
    {.value = 1e100L, .dot_comma = "1E100", .comma_nbsp = "1E100", .why = "three-digit exponent"},
    {.value = 1e1000L, .dot_comma = "1E1000", .comma_nbsp = "1E1000", .why = "four-digit exponent"},
    {.value = std::numeric_limits<Extended>::max(), .dot_comma = "1.18973E4932", .comma_nbsp = "1,18973E4932", .why = "largest"},
    {.value = -std::numeric_limits<Extended>::max(), .dot_comma = "-1.18973E4932", .comma_nbsp = "-1,18973E4932", .why = "most negative"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Values, FormatNumberTable, testing::ValuesIn(kFormatNumberTableValues));

// The texts of the involute and angle fields, by the two-decimal rule, for
// the results of the involute function and of the angle solver.
// clang-format off
const FormatCase kFormatNumberTableFieldResults[] = {
    {.value = 1.77240827429e-6L, .dot_comma = "0.00", .comma_nbsp = "0,00", .why = "involute of 1 degree"},
    {.value = 0.0149043838673L, .dot_comma = "0.01", .comma_nbsp = "0,01", .why = "20 degrees"},
    {.value = 0.214601836603L, .dot_comma = "0.21", .comma_nbsp = "0,21", .why = "45 degrees"},
    {.value = 0.684853256372L, .dot_comma = "0.68", .comma_nbsp = "0,68", .why = "60 degrees"},
    {.value = 4.27501841802L, .dot_comma = "4.28", .comma_nbsp = "4,28", .why = "80 degrees"},
    {.value = 55.7366185965L, .dot_comma = "55.74", .comma_nbsp = "55,74", .why = "89 degrees"},
    {.value = 5728.00727134L, .dot_comma = "5,728.01", .comma_nbsp = "5" NB "728,01", .why = "89.99 degrees"},
    {.value = 1.63312393532e16, .dot_comma = "1.63312E16", .comma_nbsp = "1,63312E16", .why = "90 degrees in doubles"},
    {.value = -3.98679762981e19L, .dot_comma = "-3.9868E19", .comma_nbsp = "-3,9868E19", .why = "90 degrees, exact pi: 398680"},
    {.value = 1.78008393090, .dot_comma = "1.78", .comma_nbsp = "1,78", .why = "angle for 0.00001"},
    {.value = 8.24062422453, .dot_comma = "8.24", .comma_nbsp = "8,24", .why = "angle for 0.001"},
    {.value = 17.5767722242, .dot_comma = "17.58", .comma_nbsp = "17,58", .why = "angle for 0.01"},
    {.value = 29.3377203030, .dot_comma = "29.34", .comma_nbsp = "29,34", .why = "angle for 0.05"},
    {.value = 36.1914218729, .dot_comma = "36.19", .comma_nbsp = "36,19", .why = "angle for 0.1"},
    {.value = 55.8643701267, .dot_comma = "55.86", .comma_nbsp = "55,86", .why = "angle for 0.5"},
    {.value = 64.8741619370, .dot_comma = "64.87", .comma_nbsp = "64,87", .why = "angle for 1"},
    {.value = 73.0173209715, .dot_comma = "73.02", .comma_nbsp = "73,02", .why = "angle for 2"},
    {.value = 77.0378381138, .dot_comma = "77.04", .comma_nbsp = "77,04", .why = "angle for 3"},
    {.value = 79.48426933359225, .dot_comma = "79.48", .comma_nbsp = "79,48", .why = "angle for 4, the largest"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(FieldResults, FormatNumberTable,
                         testing::ValuesIn(kFormatNumberTableFieldResults));

// Other separators: none, and wider UTF-8 characters.
struct SeparatorCase {
  Extended value;
  char32_t decimal, thousands;
  // The expected UTF-8 bytes. Literals are split after an escape wherever the next character could
  // be read as another hex digit.
  const char* text;
};
// A suite apart from FormatNumberTable because here each row brings its own separators and a
// single expected text.
class FormatSeparators : public ::testing::TestWithParam<SeparatorCase> {};
TEST_P(FormatSeparators, AreWrittenAsUtf8OrLeftOut) {
  const SeparatorCase& c = GetParam();
  // The decimal separator comes first. Both members are char32_t, so swapping them would still
  // compile. Together the rows cover separators of one to four bytes: the full stop, U+066B,
  // U+202F and U+1F600.
  EXPECT_EQ(FormatTwoDecimals(c.value, Separators{c.decimal, c.thousands}), c.text);
}
// clang-format off
const SeparatorCase kFormatSeparatorsCases[] = {
    {.value = 1234567.0L, .decimal = U'.', .thousands = 0, .text = "1.23457E06"},
    {.value = 1234.5L, .decimal = U'.', .thousands = 0, .text = "1234.50"},
    {.value = 1234.5L, .decimal = 0, .thousands = U',', .text = "1,23450"},
    {.value = 0, .decimal = 0, .thousands = 0, .text = "000"},
    {.value = 1234567.0L, .decimal = 0, .thousands = U',', .text = "123457E06"},
    {.value = 123456.0L, .decimal = U',', .thousands = U'\u202F', .text = "123\xE2\x80\xAF" "456,00"},  // glibc's Russian
    {.value = 1234.5L, .decimal = U'\u066B', .thousands = U'\U0001F600', .text = "1\xF0\x9F\x98\x80" "234\xD9\xAB" "50"},
    {.value = 1.5L, .decimal = 0xD800, .thousands = 0, .text = "1\xEF\xBF\xBD" "50"},  // a surrogate is no character
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, FormatSeparators, testing::ValuesIn(kFormatSeparatorsCases));

// Calls the program's FormatNumber and not the two-decimal helper. The expected words contain no
// digits or separators, so they hold for any decimals or grouping. The model test generates finite
// values only, which leaves infinity and NaN to be checked here.
TEST(FormatNumber, NonFiniteValues) {
  const Separators s{U'.', U','};
  EXPECT_EQ(FormatNumber(kInf, s), "INF");
  EXPECT_EQ(FormatNumber(-kInf, s), "-INF");
  EXPECT_EQ(FormatNumber(std::numeric_limits<Extended>::quiet_NaN(), s), "NAN");
  // Negating a NaN changes its sign bit, yet the text must stay without a minus, unlike that of
  // negative infinity.
  EXPECT_EQ(FormatNumber(-std::numeric_limits<Extended>::quiet_NaN(), s), "NAN");
}

}  // namespace
}  // namespace computation
