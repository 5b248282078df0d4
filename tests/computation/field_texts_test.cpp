// The fields' texts under each View menu choice: the precisions, the angle
// form and the decimal comma, with the texts the user sees written out.
#include "computation/field_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "computation/involute.h"
#include "platform/fp_setting.h"
#include "tests/support/extended_bits.h"

namespace computation {
namespace {

const Separators kDot{U'.', U','};
const Separators kRussian{U',', U'\u00A0'};
#define NBSP "\xC2\xA0"

class Environment : public ::testing::Environment {
 public:
  void SetUp() override { platform::ApplyFloatingPointSetting(); }
};
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Environment);

TEST(DisplayRuleWithDecimals, TwoIsTheDesignedRule) {
  EXPECT_TRUE(DisplayRuleWithDecimals(2) == kDisplayRule);
  const DisplayRule eight = DisplayRuleWithDecimals(8);
  EXPECT_EQ(eight.decimals, 8);
  EXPECT_EQ(eight.significant_digits, 12);
  EXPECT_EQ(eight.exponent_form_from, 6);
  EXPECT_EQ(eight.first_rounding_digits, 18);
  // The designed call and the rule given as a parameter are one rule.
  for (const Extended v : {0.0149043838L, 64.87416193L, 5728.0L, 1e7L, -0.004L})
    EXPECT_EQ(FormatNumber(v, kRussian, kDisplayRule), FormatNumber(v, kRussian));
  EXPECT_THROW(FormatNumber(1, kDot, DisplayRuleWithDecimals(3)), std::invalid_argument);
}

// What the two fields show for 20° typed and X = 1 typed, at each N, both
// forms, both separators.
struct Shown {
  int decimals;
  const char* involuteOf20;   // inv for 20° typed
  const char* angleOf1;       // Alfa for X = 1 typed, decimal
  const char* dmsOf1;         // the same in degrees, minutes and seconds
  const char* dmsOf20_99999;  // 20.99999° shown in degrees, minutes and seconds
};

// clang-format off
constexpr Shown kShown[] = {
    {.decimals = 2, .involuteOf20 = "0.01",       .angleOf1 = "64.87",       .dmsOf1 = "64°52′27″",        .dmsOf20_99999 = "21°00′00″"},
    {.decimals = 4, .involuteOf20 = "0.0149",     .angleOf1 = "64.8742",     .dmsOf1 = "64°52′26.98″",     .dmsOf20_99999 = "20°59′59.96″"},
    {.decimals = 6, .involuteOf20 = "0.014904",   .angleOf1 = "64.874162",   .dmsOf1 = "64°52′26.9830″",   .dmsOf20_99999 = "20°59′59.9640″"},
    {.decimals = 8, .involuteOf20 = "0.01490438", .angleOf1 = "64.87416194", .dmsOf1 = "64°52′26.982973″", .dmsOf20_99999 = "20°59′59.964000″"},
};
// clang-format on

std::string Comma(std::string text) {
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

TEST(FieldTexts, EachPrecisionShowsItsDigits) {
  const Extended involuteOf20 = Involute(20 * kRadiansPerDegree);
  const double angleOf1 = FindAlfa(1.0, kSolverTolerance);
  for (const Shown& s : kShown) {
    SCOPED_TRACE(s.decimals);
    const FieldTexts decimal({.decimals = s.decimals}, kDot);
    const FieldTexts dms({.decimals = s.decimals, .dms = true}, kDot);
    EXPECT_EQ(decimal.decimal(involuteOf20), s.involuteOf20);
    EXPECT_EQ(dms.decimal(involuteOf20), s.involuteOf20);  // inv is never in the angle form
    EXPECT_EQ(decimal.angle(angleOf1), s.angleOf1);
    EXPECT_EQ(dms.angle(angleOf1), s.dmsOf1);
    EXPECT_EQ(dms.angle(20.99999), s.dmsOf20_99999);
    const FieldTexts russian({.decimals = s.decimals, .dms = true}, kRussian);
    EXPECT_EQ(FieldTexts({.decimals = s.decimals}, kRussian).decimal(involuteOf20),
              Comma(s.involuteOf20));
    EXPECT_EQ(russian.angle(angleOf1), Comma(s.dmsOf1));
  }
}

TEST(FieldTexts, TheAngleFormIsReadOnlyWhenChosen) {
  const FieldTexts designed({}, kDot);
  const FieldTexts dms({.dms = true}, kDot);
  EXPECT_FALSE(designed.readAngle("20°30′").ok);
  EXPECT_FALSE(designed.readAngle("20°").ok);
  using testing_bits::Bits;
  ASSERT_TRUE(dms.readAngle("20°30′").ok);
  EXPECT_EQ(Bits(dms.readAngle("20°30′").value), Bits(20.5L));
  EXPECT_EQ(Bits(dms.readAngle("20.5").value), Bits(20.5L));  // decimal degrees as before
  EXPECT_EQ(Bits(dms.readAngle(" 1e1").value), Bits(10.0L));
  EXPECT_FALSE(dms.readAngle("0.5e").ok);
  EXPECT_FALSE(dms.readInvolute("0°30′").ok);  // the involute field has no angle form
}

// With "Ввод с запятой", D is read in place of "." when it can stand for it.
struct CommaRow {
  TextChoice choice;
  Separators separators;
  bool angle;  // read by the angle field's rule, else the involute field's
  const char* text;
  bool ok;
  Extended value;
  const char* why;
};
std::ostream& operator<<(std::ostream& os, const CommaRow& r) {
  return os << '"' << r.text << "\": " << r.why;
}

class CommaInput : public ::testing::TestWithParam<CommaRow> {};

TEST_P(CommaInput, ReadsTheRegionalDecimalSeparator) {
  const CommaRow& r = GetParam();
  const FieldTexts texts(r.choice, r.separators);
  const ReadResult got = r.angle ? texts.readAngle(r.text) : texts.readInvolute(r.text);
  EXPECT_EQ(got.ok, r.ok);
  if (r.ok) {
    EXPECT_EQ(testing_bits::Bits(got.value), testing_bits::Bits(r.value));
  }
}

constexpr TextChoice kComma{.commaInput = true};
constexpr TextChoice kCommaDms{.dms = true, .commaInput = true};
constexpr Separators kArabic{U'\u066B', U'\u066C'};  // a decimal separator of two bytes

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, CommaInput, ::testing::Values(
    CommaRow{.choice = kComma,    .separators = kRussian, .angle = true,  .text = "20,5",          .ok = true,  .value = 20.5L,  .why = "D read as the point"},
    CommaRow{.choice = kComma,    .separators = kRussian, .angle = false, .text = "0,01",          .ok = true,  .value = 0.01L,  .why = "a shown involute reads back"},
    CommaRow{.choice = kComma,    .separators = kRussian, .angle = true,  .text = "20.5",          .ok = true,  .value = 20.5L,  .why = "\".\" still reads"},
    CommaRow{.choice = kComma,    .separators = kRussian, .angle = true,  .text = "1" NBSP "000",  .ok = false, .value = 0,      .why = "T is never read"},
    CommaRow{.choice = kComma,    .separators = kRussian, .angle = true,  .text = "1,5,5",         .ok = false, .value = 0,      .why = "one point only"},
    CommaRow{.choice = kComma,    .separators = kRussian, .angle = false, .text = "5,5e-1",        .ok = true,  .value = 0.55L,  .why = "the rest of the rule stays"},
    CommaRow{.choice = {},        .separators = kRussian, .angle = true,  .text = "20,5",          .ok = false, .value = 0,      .why = "the designed rule knows only \".\""},
    CommaRow{.choice = kComma,    .separators = kDot,     .angle = true,  .text = "1,5",           .ok = false, .value = 0,      .why = "D is \".\": T stays unread"},
    CommaRow{.choice = kComma,    .separators = {U',', U','}, .angle = true, .text = "1,5",        .ok = false, .value = 0,      .why = "D equal to T is not read"},
    CommaRow{.choice = kComma,    .separators = {U'e', U' '}, .angle = true, .text = "1e5",        .ok = true,  .value = 1e5L,   .why = "D with a meaning of its own keeps that meaning"},
    CommaRow{.choice = kComma,    .separators = kArabic,  .angle = false, .text = "0\u066B5",      .ok = true,  .value = 0.5L,   .why = "a separator of two bytes"},
    CommaRow{.choice = kComma,    .separators = kArabic,  .angle = false, .text = "0\u066C5",      .ok = false, .value = 0,      .why = "its T is not read"},
    CommaRow{.choice = kCommaDms, .separators = kRussian, .angle = true,  .text = "20°30′15,5″",   .ok = true,  .value = 20.504305555555555555555L, .why = "the seconds' decimals too"},
    CommaRow{.choice = {.dms = true}, .separators = kRussian, .angle = true, .text = "20°30′15,5″", .ok = false, .value = 0,     .why = "not without the choice"}));
// clang-format on

}  // namespace
}  // namespace computation
