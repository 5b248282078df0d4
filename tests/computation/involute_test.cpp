// Involute and FindAlfa against an independent MPFR reference.
#include "computation/involute.h"

#include <gtest/gtest.h>

#include <mpfr.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "computation/involute_detail.h"
#include "tests/support/extended_bits.h"
#include "tests/support/mpfr_extended.h"
#include "tests/support/samples.h"

namespace computation {
namespace {

constexpr double kEps = kSolverTolerance;  // what the window passes
constexpr int kBadFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// An MPFR number that frees itself.
class Mp {
 public:
  explicit Mp(mpfr_prec_t bits) { mpfr_init2(v_, bits); }
  ~Mp() { mpfr_clear(v_); }
  Mp(const Mp&) = delete;
  Mp& operator=(const Mp&) = delete;
  mpfr_ptr operator*() { return v_; }

 private:
  mpfr_t v_;
};

// tan(x) - x for an extended x, exact to far beyond extended precision.
Extended ReferenceInvolute(Extended x) {
  Mp a(256), t(256);
  testing_bits::SetMpfr(*a, x);
  mpfr_tan(*t, *a, MPFR_RNDN);
  mpfr_sub(*t, *t, *a, MPFR_RNDN);
  return testing_bits::NearestExtended(*t);
}

// |degrees / r - 1|, with r the root of tan(a) - a = X, 0 < X <= 4, in
// degrees. The root comes from Newton's method started above it, at
// min(cbrt(3 X), 1.5): tan(a) - a is increasing and convex there, so the
// iterates fall monotonically onto the root. The precision grows as the root
// shrinks, because tan(a) - a ~ a^3 / 3 cancels twice the root's binary
// exponent in bits.
double RelativeErrorOfAngle(double X, double degrees) {
  const int exponent = std::ilogb(std::cbrt(3 * X));
  const mpfr_prec_t bits = 128 + 2 * (exponent < 0 ? -exponent : 0);
  Mp x(bits), a(bits), t(bits), f(bits), step(bits), r(bits);
  mpfr_set_d(*x, X, MPFR_RNDN);
  mpfr_mul_ui(*a, *x, 3, MPFR_RNDN);
  mpfr_cbrt(*a, *a, MPFR_RNDN);
  if (mpfr_cmp_d(*a, 1.5) > 0) mpfr_set_d(*a, 1.5, MPFR_RNDN);
  for (int i = 0;; ++i) {
    if (i == 200) {
      ADD_FAILURE() << "reference did not converge for X = " << X;
      return 1;
    }
    mpfr_tan(*t, *a, MPFR_RNDN);
    mpfr_sub(*f, *t, *a, MPFR_RNDN);
    mpfr_sub(*f, *f, *x, MPFR_RNDN);
    mpfr_sqr(*t, *t, MPFR_RNDN);
    mpfr_div(*step, *f, *t, MPFR_RNDN);
    mpfr_sub(*a, *a, *step, MPFR_RNDN);
    mpfr_mul_2si(*t, *a, -110, MPFR_RNDN);
    if (mpfr_cmpabs(*step, *t) <= 0) break;
  }
  mpfr_const_pi(*r, MPFR_RNDN);
  mpfr_mul_ui(*a, *a, 180, MPFR_RNDN);
  mpfr_div(*a, *a, *r, MPFR_RNDN);  // the root in degrees
  mpfr_set_d(*r, degrees, MPFR_RNDN);
  mpfr_div(*r, *r, *a, MPFR_RNDN);
  mpfr_sub_ui(*r, *r, 1, MPFR_RNDN);
  return std::fabs(mpfr_get_d(*r, MPFR_RNDN));
}

// Half a unit of the twelfth significant digit of g: how far a value may be
// from g when g shows it to 12 digits.
double HalfUnitOf12thDigit(double g) {
  return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(g))) - 11);
}

// The two decimals the window shows ("." as decimal separator, no grouping
// needed below 1000).
std::string TwoDecimals(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

TEST(RadiansPerDegree, IsTheExtendedNearestToPiOver180) {
  const ExtendedBits bits = ToBits(kRadiansPerDegree);
  EXPECT_EQ(bits.significand, 0x8EFA351294E9C8AEull);
  EXPECT_EQ(bits.signExponent, 0x3FF9);

  Mp r(256);
  mpfr_const_pi(*r, MPFR_RNDN);
  mpfr_div_ui(*r, *r, 180, MPFR_RNDN);
  EXPECT_EQ(testing_bits::NearestExtended(*r), kRadiansPerDegree);
}

struct ForwardRow {
  Extended degrees;  // as the angle field reads its text: in extended
  double shown;      // the value to 12 significant digits, 0 meaning exactly 0
  const char* text;
};
void PrintTo(const ForwardRow& r, std::ostream* os) {
  *os << static_cast<double>(r.degrees) << " deg";
}

class InvoluteTable : public testing::TestWithParam<ForwardRow> {};

// The extended nearest to the exact tan(x) - x (involute_rounding_test
// checks that on millions of angles), and equal to the table's digits.
TEST_P(InvoluteTable, MatchesReferenceAndDigits) {
  const ForwardRow& row = GetParam();
  const Extended x = row.degrees * kRadiansPerDegree;
  const Extended v = Involute(x);
  EXPECT_EQ(v, ReferenceInvolute(x)) << row.degrees;
  if (row.shown == 0) {
    EXPECT_EQ(v, 0);
  } else {
    EXPECT_NEAR(static_cast<double>(v), row.shown, HalfUnitOf12thDigit(row.shown));
  }
  EXPECT_EQ(TwoDecimals(static_cast<double>(v)), row.text);
}

// clang-format off
const ForwardRow kInvoluteTableAngles[] = {
    {.degrees = 0L, .shown = 0, .text = "0.00"},
    {.degrees = 1L, .shown = 1.77240827429e-6, .text = "0.00"},
    {.degrees = 20L, .shown = 0.0149043838673, .text = "0.01"},
    {.degrees = 45L, .shown = 0.214601836603, .text = "0.21"},
    {.degrees = 60L, .shown = 0.684853256372, .text = "0.68"},
    {.degrees = 80L, .shown = 4.27501841802, .text = "4.28"},
    {.degrees = 89L, .shown = 55.7366185965, .text = "55.74"},
    {.degrees = 89.99L, .shown = 5728.00727134, .text = "5728.01"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Angles, InvoluteTable, testing::ValuesIn(kInvoluteTableAngles));

TEST(Involute, MinusZeroGivesPlusZero) {
  const Extended v = Involute(-0.0L);
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(SignBit(v));
}

// 90 degrees lies just past pi/2: the tangent is a huge negative number,
// finite, and raises nothing; with the exact pi it is -3.98679762981e19
// (the x87 tangent instruction, with its 66-bit pi, would give -2^65).
TEST(Involute, NinetyDegreesIsFiniteHugeNegativeWithoutFlags) {
  std::feclearexcept(FE_ALL_EXCEPT);
  const Extended v = Involute(90 * kRadiansPerDegree);
  EXPECT_EQ(std::fetestexcept(kBadFlags), 0);
  EXPECT_EQ(v, ReferenceInvolute(90 * kRadiansPerDegree));
  EXPECT_NEAR(static_cast<double>(v), -3.98679762981e19, 5e7);
}

// Every angle the field accepts with two decimals.
TEST(Involute, RaisesNoInvalidDivisionByZeroOrOverflowFrom0To90Degrees) {
  std::feclearexcept(FE_ALL_EXCEPT);
  for (int hundredths = 0; hundredths <= 9000; ++hundredths)
    Involute(hundredths / 100.0L * kRadiansPerDegree);
  EXPECT_EQ(std::fetestexcept(kBadFlags), 0);
}

struct InverseRow {
  double X;
  double degrees;  // to 12 significant digits, 0 meaning exactly +0
  const char* text;
};
void PrintTo(const InverseRow& r, std::ostream* os) { *os << "X=" << r.X; }

class FindAlfaTable : public testing::TestWithParam<InverseRow> {};

// The true roots to 12 digits (MPFR, 256 bits), and the texts the angle
// field shows for them.
TEST_P(FindAlfaTable, GivesTheRoot) {
  const InverseRow& row = GetParam();
  const double a = FindAlfa(row.X, kEps);
  if (row.degrees == 0) {
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(std::signbit(a));
  } else {
    EXPECT_NEAR(a, row.degrees, HalfUnitOf12thDigit(row.degrees)) << row.X;
    EXPECT_LE(RelativeErrorOfAngle(row.X, a), 1e-15) << row.X;
  }
  EXPECT_EQ(TwoDecimals(a), row.text) << row.X;
}

// clang-format off
const InverseRow kFindAlfaTableInvolutes[] = {
    {.X = 0.0,     .degrees = 0,                 .text = "0.00"},  // exactly +0
    {.X = -0.0,    .degrees = 0,                 .text = "0.00"},  // +0, not -0
    {.X = 1e-300,  .degrees = 8.26348133832e-99, .text = "0.00"},  // a = cbrt(3 X)
    {.X = 0.00001, .degrees = 1.78008393090,     .text = "1.78"},
    {.X = 0.001,   .degrees = 8.24062422453,     .text = "8.24"},
    {.X = 0.01,    .degrees = 17.5767722242,     .text = "17.58"},
    {.X = 0.05,    .degrees = 29.3377203030,     .text = "29.34"},
    {.X = 0.1,     .degrees = 36.1914218729,     .text = "36.19"},
    {.X = 0.5,     .degrees = 55.8643701267,     .text = "55.86"},
    {.X = 1,       .degrees = 64.8741619370,     .text = "64.87"},
    {.X = 2,       .degrees = 73.0173209715,     .text = "73.02"},
    {.X = 3,       .degrees = 77.0378381138,     .text = "77.04"},
    {.X = 4,       .degrees = 79.4842693336,     .text = "79.48"},  // the top
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Involutes, FindAlfaTable, testing::ValuesIn(kFindAlfaTableInvolutes));

// The X the sweeps run over: log-spaced from the smallest subnormal to 0.01,
// linear from 0.01 to 4, and the places where the solver changes method
// (the ends of the start value's pieces, the angle 3/4 where Involute turns
// to the complement pi/2 - x, the ends of the domain), each with its
// neighbours.
const std::vector<double>& SweepX() {
  static const std::vector<double> xs = [] {
    std::vector<double> v;
    const double lo = std::log(std::numeric_limits<double>::denorm_min());
    const double hi = std::log(0.01);
    const long kLogSteps = testing_samples::Count(10000);  // 30 per decade on the host
    for (long i = 0; i <= kLogSteps; ++i)
      v.push_back(
          std::exp(lo + (hi - lo) * static_cast<double>(i) / static_cast<double>(kLogSteps)));
    v.front() = std::numeric_limits<double>::denorm_min();
    const long kLinearSteps = testing_samples::Count(10000);
    for (long i = 1; i <= kLinearSteps; ++i) v.push_back(0.01 + (4 - 0.01) * i / kLinearSteps);
    v.back() = 4;
    const double complement = static_cast<double>(Involute(0.75L));
    for (double edge : {DBL_MIN, 0.6 * 0.6 * 0.6 / 3, 1.2 * 1.2 * 1.2 / 3, 1.8 * 1.8 * 1.8 / 3,
                        complement, 4.0}) {
      double below = edge, above = edge;
      for (int i = 0; i < 3; ++i) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 5.0);
        v.push_back(below);
        if (above <= 4) v.push_back(above);
      }
      v.push_back(edge);
    }
    return v;
  }();
  return xs;
}

TEST(FindAlfaSweep, WithinRelative1e15OfTheRoot) {
  double worst = 0, worst_x = 0;
  int failures = 0;
  for (double X : SweepX()) {
    const double err = RelativeErrorOfAngle(X, FindAlfa(X, kEps));
    if (err > worst) worst = err, worst_x = X;
    if (err > 1e-15 && ++failures <= 10) ADD_FAILURE() << "X = " << X << ": " << err;
  }
  RecordProperty("worst_relative_error", std::to_string(worst));
  std::printf("worst relative error %.3g at X = %.17g over %zu X\n", worst, worst_x,
              SweepX().size());
}

// The start value alone is what lets one correction suffice at Eps = 1e-6.
TEST(StartAngle, Within1e8OfTheRoot) {
  int failures = 0;
  for (double X : SweepX()) {
    const double degrees = static_cast<double>(detail::StartAngle(X) / kRadiansPerDegree);
    const double err = RelativeErrorOfAngle(X, degrees);
    if (err > 1e-8 && ++failures <= 10) ADD_FAILURE() << "X = " << X << ": " << err;
  }
}

struct EpsRow {
  double eps;
  int fewest, most;  // passes made, for every X in (0, 4]
};
void PrintTo(const EpsRow& r, std::ostream* os) { *os << "Eps=" << r.eps; }

class FindAlfaPasses : public testing::TestWithParam<EpsRow> {};

// The pass count is bounded whatever Eps, and Eps changes nothing but the
// count: every result is the caller's own to within one unit in the last
// place.
TEST_P(FindAlfaPasses, StayWithinBoundAndKeepTheResult) {
  const EpsRow& row = GetParam();
  int failures = 0;
  for (double X : SweepX()) {
    int passes = -1;
    const double a = detail::FindAlfaCounted(X, row.eps, &passes);
    const double caller = FindAlfa(X, kEps);
    const bool ok = passes >= row.fewest && passes <= row.most &&
                    std::fabs(a - caller) <= std::nextafter(caller, 90.0) - caller;
    if (!ok && ++failures <= 10)
      ADD_FAILURE() << "X = " << X << ": " << passes << " passes, " << a << " vs " << caller;
  }
}

// clang-format off
const EpsRow kFindAlfaPassesEps[] = {
    {.eps = 1e-6, .fewest = 1, .most = 1},  // the caller's: the start value is within 1e-8
    {.eps = 0.5, .fewest = 1, .most = 1},  // at least one correction
    {.eps = HUGE_VAL, .fewest = 1, .most = 1},  // at least one correction
    {.eps = 1e-12, .fewest = 1, .most = 2},  // one more at most
    {.eps = 0, .fewest = 2, .most = detail::kMaxPasses},  // only a zero correction satisfies it
    {.eps = -1, .fewest = detail::kMaxPasses, .most = detail::kMaxPasses},
    {.eps = std::numeric_limits<double>::quiet_NaN(), .fewest = detail::kMaxPasses, .most = detail::kMaxPasses},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Eps, FindAlfaPasses, testing::ValuesIn(kFindAlfaPassesEps));

TEST(FindAlfaPasses, NoneForZero) {
  for (double X : {0.0, -0.0}) {
    int passes = -1;
    EXPECT_EQ(detail::FindAlfaCounted(X, kEps, &passes), 0);
    EXPECT_EQ(passes, 0);
  }
}

TEST(FindAlfaSweep, RaisesNoInvalidDivisionByZeroOrOverflow) {
  int failures = 0;
  for (double eps : {kEps, 0.0}) {
    for (double X : SweepX()) {
      std::feclearexcept(FE_ALL_EXCEPT);
      FindAlfa(X, eps);
      const int flags = std::fetestexcept(kBadFlags);
      if (flags != 0 && ++failures <= 10)
        ADD_FAILURE() << "X = " << X << ", Eps = " << eps << ": flags " << flags;
    }
  }
}

class FindAlfaOutside : public testing::TestWithParam<double> {};

// No angle: a quiet NaN, at once, raising nothing.
TEST_P(FindAlfaOutside, ReturnsNaNAtOnce) {
  int passes = -1;
  std::feclearexcept(FE_ALL_EXCEPT);
  const double a = detail::FindAlfaCounted(GetParam(), kEps, &passes);
  EXPECT_EQ(std::fetestexcept(kBadFlags), 0);
  EXPECT_TRUE(std::isnan(a));
  EXPECT_EQ(passes, 0);
  EXPECT_TRUE(std::isnan(FindAlfa(GetParam(), kEps)));
}

INSTANTIATE_TEST_SUITE_P(
    X, FindAlfaOutside,
    testing::Values(-std::numeric_limits<double>::denorm_min(),  // the first below 0
                    -1.0, std::nextafter(4.0, 5.0),              // the first above 4
                    1e300, HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()));

}  // namespace
}  // namespace computation
