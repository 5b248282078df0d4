// The number text rules against an independent model of each, computed in
// MPFR with the extended format's precision and exponent range: every
// rounding of the rules is one MPFR operation, every power of ten is
// computed here, correctly rounded, instead of taken from the program.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "computation/number_text.h"
#include "computation/number_text_detail.h"
#include "computation/number_text_powers.h"
#include "platform/fp_setting.h"
#include "tests/support/extended_bits.h"
#include "tests/support/samples.h"

namespace computation {
namespace {

constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
using testing_bits::Bits;
using testing_bits::Ldexp;
using testing_bits::NextAfter;

// The program's floating-point setting, and an MPFR exponent range equal to
// the extended format's, denormals included (see Round below).
class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    platform::ApplyFloatingPointSetting();
    mpfr_set_emin(-16444);  // 2^-16445, the smallest denormal, is 0.1b * 2^-16444
    mpfr_set_emax(16384);
  }
};
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new Environment);

// --- An independent model of both rules, in MPFR ---------------------------

// A 64-bit MPFR number; with the environment's exponent range and Round after
// each operation it rounds exactly as one extended operation does.
struct Mp {
  mpfr_t x;
  Mp() {
    mpfr_init2(x, 64);
    mpfr_set_zero(x, 1);
  }
  ~Mp() { mpfr_clear(x); }
  Mp(const Mp&) = delete;
  Mp& operator=(const Mp&) = delete;
};
void Round(Mp& m, int inexact) { mpfr_subnormalize(m.x, inexact, MPFR_RNDN); }

// Multiplies (s > 0) or divides m by 10^|s| as the rules say, each factor the
// correctly rounded power of ten computed here, not taken from the table.
void ModelScale(Mp& m, long s) {
  const unsigned long a = static_cast<unsigned long>(s < 0 ? -s : s);
  const unsigned long powers[] = {a % 32, 32 * ((a / 32) % 16), 512 * (a / 512)};
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && powers[i] == 0) continue;
    Mp factor;
    mpfr_ui_pow_ui(factor.x, 10, powers[i], MPFR_RNDN);
    Round(m, s > 0 ? mpfr_mul(m.x, m.x, factor.x, MPFR_RNDN)
                   : mpfr_div(m.x, m.x, factor.x, MPFR_RNDN));
  }
}

struct ModelReading {
  bool overflow = false;
  Extended value = 0;
};

// The reading rule's value for a text already split into its digits (those
// before and after the point, in order), the count of digits after the point
// and the exponent.
ModelReading ModelRead(const std::string& digits, long frac_digits, long exponent, bool negative) {
  Mp m;
  for (char c : digits) {
    Round(m, mpfr_mul_ui(m.x, m.x, 10, MPFR_RNDN));
    if (mpfr_inf_p(m.x)) return {true, 0};
    Round(m, mpfr_add_ui(m.x, m.x, static_cast<unsigned long>(c - '0'), MPFR_RNDN));
  }
  const long s = exponent - frac_digits;
  Extended value;
  if (s >= 5120) {
    value = kInf;
  } else if (s <= -5120) {
    value = 0;
  } else {
    if (s != 0) ModelScale(m, s);
    if (mpfr_inf_p(m.x)) return {true, 0};
    value = mpfr_get_ld(m.x, MPFR_RNDN);  // exact: m is an extended value, long double holds it
  }
  return {false, negative ? -value : value};
}

// The display rule with the parameters of `rule`, step by step on decimal
// strings, with "." and ",".
std::string ModelFormat(Extended v, const DisplayRule& rule) {
  const std::string zero = "0." + std::string(static_cast<size_t>(rule.decimals), '0');
  if (v == 0 || Classify(v) == FP_SUBNORMAL) return zero;
  int e =
      static_cast<int>(std::floor(std::ilogb(static_cast<long double>(v)) * 19728.0 / 65536.0)) + 1;
  Mp m;
  mpfr_set_ld(m.x, static_cast<long double>(Abs(v)), MPFR_RNDN);
  if (rule.first_rounding_digits - e != 0) ModelScale(m, rule.first_rounding_digits - e);
  mpfr_rint(m.x, m.x, MPFR_RNDN);
  Mp limit;
  mpfr_ui_pow_ui(limit.x, 10, static_cast<unsigned long>(rule.first_rounding_digits), MPFR_RNDN);
  if (mpfr_cmp(m.x, limit.x) >= 0) {
    Round(m, mpfr_div_ui(m.x, m.x, 10, MPFR_RNDN));
    mpfr_rint(m.x, m.x, MPFR_RNDN);
    ++e;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*" PRIuMAX, rule.first_rounding_digits,
                mpfr_get_uj(m.x, MPFR_RNDN));
  const std::string digits = buf;
  const int p = std::min(e + rule.decimals, rule.significant_digits);
  if (p < 0) return zero;
  std::string kept = digits.substr(0, static_cast<size_t>(p));
  if (digits[static_cast<size_t>(p)] >= '5') {
    int i = p - 1;
    while (i >= 0 && kept[static_cast<size_t>(i)] == '9') kept[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      kept = "1";
      ++e;
    } else {
      ++kept[static_cast<size_t>(i)];
    }
  }
  while (!kept.empty() && kept.back() == '0') kept.pop_back();
  if (kept.empty()) return zero;
  std::string text = SignBit(v) ? "-" : "";
  if (e > rule.exponent_form_from) {
    text += kept[0];
    if (kept.size() > 1) text += "." + kept.substr(1);
    std::snprintf(buf, sizeof buf, "E%02d", e - 1);
    return text + buf;
  }
  std::string integer = "0";
  size_t used = 0;
  if (e > 0) {
    used = static_cast<size_t>(e);
    integer = (kept + std::string(used, '0')).substr(0, used);
    for (int at = e - 3; at > 0; at -= 3) integer.insert(static_cast<size_t>(at), ",");
  }
  std::string decimals = e < 0 ? std::string(static_cast<size_t>(-e), '0') : "";
  if (kept.size() > used) decimals += kept.substr(used);
  decimals.resize(static_cast<size_t>(rule.decimals), '0');
  return text + integer + "." + decimals;
}

// --- The power-of-ten table ------------------------------------------------

TEST(PowersOfTen, EveryEntryIsTheNearestExtended) {
  using namespace number_text_powers;
  auto check = [](Extended entry, unsigned long k) {
    Mp exact;
    mpfr_ui_pow_ui(exact.x, 10, k, MPFR_RNDN);
    const Extended nearest = mpfr_get_ld(exact.x, MPFR_RNDN);
    // On a mismatch this prints the value the table should hold.
    EXPECT_EQ(Bits(entry), Bits(nearest)) << "10^" << k;
  };
  for (unsigned long k = 0; k < 32; ++k) check(kPow10Units[k], k);
  for (unsigned long k = 0; k < 16; ++k) check(kPow10Tens[k], 32 * k);
  for (unsigned long k = 0; k < 10; ++k) check(kPow10Hundreds[k], 512 * k);
}

// --- Reading: against the model ---------------------------------------------

// Texts of random shape, with their parts kept for the model: digit runs
// long enough to leave the exact 64-bit range, and scales around every place
// where the arithmetic changes (0, 27, 32, 512, denormals, the largest value,
// the 5120 limit).
TEST(ReadNumberModel, MatchesBitForBitOnGeneratedTexts) {
  std::mt19937_64 random(20240531);
  auto uniform = [&](long lo, long hi) {
    return std::uniform_int_distribution<long>(lo, hi)(random);
  };
  const long kScales[] = {0,   1,   27,   28,   31,    32,    33,    480,   511,
                          512, 513, 4607, 4608, 4931,  4932,  4933,  5119,  -1,
                          -27, -28, -32,  -512, -4931, -4950, -4965, -4990, -5119};
  int overflows = 0;
  const long count = testing_samples::Count(40000);
  for (long i = 0; i < count; ++i) {
    const long int_count = uniform(0, 3) == 0 ? uniform(0, 3) : uniform(1, 40);
    const long frac_count = uniform(0, 1) == 0 ? 0 : uniform(0, 30);
    std::string int_digits, frac_digits;
    for (long k = 0; k < int_count; ++k) int_digits += static_cast<char>('0' + uniform(0, 9));
    for (long k = 0; k < frac_count; ++k) frac_digits += static_cast<char>('0' + uniform(0, 9));
    // The listed place is either the scale itself or the value's decimal
    // magnitude (scale + number of digits - 1).
    long scale = kScales[uniform(0, std::size(kScales) - 1)] + uniform(-40, 0);
    if (uniform(0, 1) && int_count + frac_count > 0) scale -= int_count + frac_count - 1;
    const long exponent = scale + frac_count;
    const bool negative = uniform(0, 1);
    const bool point = frac_count > 0 || uniform(0, 1);
    const bool has_exponent = exponent != 0 || uniform(0, 1);
    if (!point && !has_exponent && int_count == 0) continue;  // empty text
    std::string text = negative ? "-" : (uniform(0, 3) == 0 ? "+" : "");
    text += int_digits;
    if (point) text += "." + frac_digits;
    if (has_exponent) text += (uniform(0, 1) ? "e" : "E") + std::to_string(exponent);

    const ModelReading want = ModelRead(int_digits + frac_digits, frac_count, exponent, negative);
    try {
      const ReadResult got = ReadNumber(text);
      ASSERT_FALSE(want.overflow) << text;
      ASSERT_TRUE(got.ok) << text;
      ASSERT_EQ(Bits(got.value), Bits(want.value)) << text;
    } catch (const FloatingPointOverflow&) {
      ASSERT_TRUE(want.overflow) << text;
      ++overflows;
    }
  }
  EXPECT_GT(overflows, count / 100);  // the generator does reach the overflow (in about 6 %)
}

// --- Display: against the model -------------------------------------------------

// Other display rules, each spelt out in full rather than derived from
// kDisplayRule, so that each stays what its name says whatever the
// program's own rule becomes; the formatter is built for each.
constexpr DisplayRule kThreeDecimals{
    .decimals = 3, .significant_digits = 6, .exponent_form_from = 6, .first_rounding_digits = 18};
constexpr DisplayRule kEightDigits{
    .decimals = 2, .significant_digits = 8, .exponent_form_from = 6, .first_rounding_digits = 18};
constexpr DisplayRule kFromABillion{
    .decimals = 2, .significant_digits = 6, .exponent_form_from = 9, .first_rounding_digits = 18};
constexpr DisplayRule kTwelveDigitsFirst{
    .decimals = 2, .significant_digits = 6, .exponent_form_from = 6, .first_rounding_digits = 12};

// The precisions the View menu offers, N decimals and N + 4 significant
// digits, formatted by the program's FormatNumber with the rule as its
// parameter.
constexpr DisplayRule kFourDecimals{
    .decimals = 4, .significant_digits = 8, .exponent_form_from = 6, .first_rounding_digits = 18};
constexpr DisplayRule kSixDecimals{
    .decimals = 6, .significant_digits = 10, .exponent_form_from = 6, .first_rounding_digits = 18};
constexpr DisplayRule kEightDecimals{
    .decimals = 8, .significant_digits = 12, .exponent_form_from = 6, .first_rounding_digits = 18};

// A display rule's formatter and the rule the model follows for it.
struct RuleCase {
  const char* name;
  std::string (*format)(Extended, Separators);
  DisplayRule rule;
};
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

const RuleCase kRules[] = {
    {.name = "TheProgramsRule", .format = &FormatNumber, .rule = kDisplayRule},
    {.name = "ThreeDecimals",
     .format = &number_text_detail::Format<kThreeDecimals>,
     .rule = kThreeDecimals},
    {.name = "EightDigits",
     .format = &number_text_detail::Format<kEightDigits>,
     .rule = kEightDigits},
    {.name = "FromABillion",
     .format = &number_text_detail::Format<kFromABillion>,
     .rule = kFromABillion},
    {.name = "TwelveDigitsFirst",
     .format = &number_text_detail::Format<kTwelveDigitsFirst>,
     .rule = kTwelveDigitsFirst},
    {.name = "TheProgramsRuleAsParameter",
     .format = [](Extended v, Separators s) { return FormatNumber(v, s, kDisplayRule); },
     .rule = kDisplayRule},
    {.name = "FourDecimals",
     .format = [](Extended v, Separators s) { return FormatNumber(v, s, kFourDecimals); },
     .rule = kFourDecimals},
    {.name = "SixDecimals",
     .format = [](Extended v, Separators s) { return FormatNumber(v, s, kSixDecimals); },
     .rule = kSixDecimals},
    {.name = "EightDecimals",
     .format = [](Extended v, Separators s) { return FormatNumber(v, s, kEightDecimals); },
     .rule = kEightDecimals},
};

class FormatNumberModel : public ::testing::TestWithParam<RuleCase> {};
INSTANTIATE_TEST_SUITE_P(Rules, FormatNumberModel, ::testing::ValuesIn(kRules),
                         [](const auto& info) { return std::string(info.param.name); });

// Random values across every form, and values a few units in the last place
// around decimal boundaries (k / 1000, x.xx5, powers of ten), where the two
// roundings decide.
TEST_P(FormatNumberModel, MatchesTheStepByStepRule) {
  const RuleCase& rule = GetParam();
  std::mt19937_64 random(7);
  std::vector<Extended> values;
  const long count = testing_samples::Count(20000);
  for (long i = 0; i < count; ++i) {
    const Extended significand = 1 + Ldexp(static_cast<Extended>(random() >> 1), -63);
    const int e2 = std::uniform_int_distribution<int>(i % 4 == 0 ? -16382 : -12,
                                                      i % 4 == 0 ? 16383 : 70)(random);
    values.push_back(Ldexp(significand, e2) * (random() % 2 ? 1 : -1));
  }
  for (long k = 0; k < count; ++k) {
    const long n = std::uniform_int_distribution<long>(1, 999999999)(random);
    const int shift = std::uniform_int_distribution<int>(2, 9)(random);
    Extended v = static_cast<Extended>(n * 10 + 5) / number_text_powers::kPow10Units[shift];
    for (int u = std::uniform_int_distribution<int>(-3, 3)(random); u != 0; u += u < 0 ? 1 : -1)
      v = NextAfter(v, u < 0 ? 0.0L : kInf);
    values.push_back(v);
  }
  for (int k = -3; k <= 30; ++k) {
    Extended v =
        k < 0 ? 1 / number_text_powers::kPow10Units[-k] : number_text_powers::kPow10Units[k];
    for (int u = 0; u < 4; ++u) v = NextAfter(v, 0.0L);
    for (int u = 0; u < 8; ++u, v = NextAfter(v, kInf)) values.push_back(v);
  }
  for (Extended v : values) {
    ASSERT_EQ(rule.format(v, Separators{U'.', U','}), ModelFormat(v, rule.rule)) << Bits(v);
  }
}

// Both ends of every binade (one in testing_samples::Divisor(), and the
// last), where the estimate of the decimal exponent from the binary one is
// most likely to be off.
TEST_P(FormatNumberModel, MatchesAtBothEndsOfEveryBinade) {
  const RuleCase& rule = GetParam();
  const int step = static_cast<int>(testing_samples::Divisor());
  for (int e2 = -16382;; e2 = std::min(e2 + step, 16383)) {
    const Extended low = Ldexp(1, e2);
    const Extended high = NextAfter(e2 == 16383 ? kInf : Ldexp(1, e2 + 1), 0.0L);
    ASSERT_EQ(rule.format(low, Separators{U'.', U','}), ModelFormat(low, rule.rule)) << Bits(low);
    ASSERT_EQ(rule.format(high, Separators{U'.', U','}), ModelFormat(high, rule.rule))
        << Bits(high);
    if (e2 == 16383) break;
  }
}

// What each changed parameter does, on values exact in binary; against
// kThreeDecimals where the other three parameters are the ones that decide.
TEST(FormatNumberRules, OneChangedParameterChangesTheText) {
  const Separators s{U'.', U','};
  EXPECT_EQ(number_text_detail::Format<kThreeDecimals>(2.5L, s), "2.500");
  EXPECT_EQ(number_text_detail::Format<kThreeDecimals>(1.0L / 1024, s), "0.001");
  EXPECT_EQ(number_text_detail::Format<kThreeDecimals>(0, s), "0.000");
  EXPECT_EQ(number_text_detail::Format<kEightDigits>(1234567.5L, s), "1.2345675E06");
  EXPECT_EQ(number_text_detail::Format<kThreeDecimals>(1234567.5L, s), "1.23457E06");
  EXPECT_EQ(number_text_detail::Format<kFromABillion>(123456789, s), "123,457,000.00");
  EXPECT_EQ(number_text_detail::Format<kFromABillion>(1e9L, s), "1E09");
  EXPECT_EQ(number_text_detail::Format<kThreeDecimals>(123456789, s), "1.23457E08");
}

}  // namespace
}  // namespace computation
