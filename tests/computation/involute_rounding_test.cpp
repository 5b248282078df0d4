// Involute against MPFR bit for bit: the extended value nearest to the exact
// tan(x) - x, on random angles and on the arguments hardest to round.
//
// The random counts are 10^6 for each spread, drawn one in
// testing_samples::Divisor().
#include <gtest/gtest.h>

#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "computation/involute.h"
#include "computation/involute_detail.h"
#include "tests/computation/involute_hard_cases.h"
#include "tests/support/extended_bits.h"
#include "tests/support/mpfr_extended.h"
#include "tests/support/samples.h"

namespace computation {
namespace {

using testing_bits::Bits;
using testing_hard::HardRow;
using testing_hard::kHardRows;
using testing_hard::kMidpointCube;

long Samples() { return testing_samples::Count(1000000); }

bool SameBits(Extended a, Extended b) {
  const ExtendedBits x = ToBits(a), y = ToBits(b);
  return x.signExponent == y.signExponent && x.significand == y.significand;
}

// The extended nearest to tan(x) - x, |x| < 2: computed with p bits and
// rounded when both ends of the error's interval round alike, else again
// with 2p bits. For |x| < 2^-100 from the Taylor series x^3/3 + 2x^5/15 +
// 17x^7/315, which leaves out less than 2^-600 of the value; above, as the
// difference tan(x) - x, with p large enough for the cancellation.
Extended Reference(Extended x) {
  if (x == 0) return 0.0L;
  mpfr_prec_t p = 320;
  for (;;) {
    mpfr_t a, t, r, err, lo, hi;
    mpfr_inits2(p, a, t, r, err, lo, hi, static_cast<mpfr_ptr>(nullptr));
    testing_bits::SetMpfr(a, x);
    const long e = mpfr_get_exp(a);
    if (e < -100) {
      // r = x^3 (1/3 + x^2 (2/15 + x^2 17/315)); each operation rounds, and
      // the three left-out terms and the roundings stay below 2^-(p - 8) r.
      mpfr_sqr(t, a, MPFR_RNDN);
      mpfr_set_ui(r, 17, MPFR_RNDN);
      mpfr_div_ui(r, r, 315, MPFR_RNDN);
      mpfr_mul(r, r, t, MPFR_RNDN);
      mpfr_set_ui(err, 2, MPFR_RNDN);
      mpfr_div_ui(err, err, 15, MPFR_RNDN);
      mpfr_add(r, r, err, MPFR_RNDN);
      mpfr_mul(r, r, t, MPFR_RNDN);
      mpfr_set_ui(err, 1, MPFR_RNDN);
      mpfr_div_ui(err, err, 3, MPFR_RNDN);
      mpfr_add(r, r, err, MPFR_RNDN);
      mpfr_mul(r, r, t, MPFR_RNDN);
      mpfr_mul(r, r, a, MPFR_RNDN);
      mpfr_abs(err, r, MPFR_RNDN);
      mpfr_mul_2si(err, err, -(p - 8), MPFR_RNDU);
    } else {
      // tan rounds by half a unit of tan's last place, the difference by
      // half a unit of its own; p - 2 |e| - 260 > 64 bits of the
      // difference survive the cancellation (tan x - x ~ x^3 / 3).
      mpfr_set_prec(t, p + 2 * (e < 0 ? -e : 0));
      mpfr_tan(t, a, MPFR_RNDN);
      mpfr_sub(r, t, a, MPFR_RNDN);
      mpfr_set_ui_2exp(err, 1, mpfr_get_exp(t) - static_cast<long>(mpfr_get_prec(t)), MPFR_RNDU);
      mpfr_set_ui_2exp(lo, 1, mpfr_get_exp(r) - p, MPFR_RNDU);
      mpfr_add(err, err, lo, MPFR_RNDU);
    }
    mpfr_sub(lo, r, err, MPFR_RNDD);
    mpfr_add(hi, r, err, MPFR_RNDU);
    const Extended low = testing_bits::NearestExtended(lo),
                   high = testing_bits::NearestExtended(hi);
    mpfr_clears(a, t, r, err, lo, hi, static_cast<mpfr_ptr>(nullptr));
    if (SameBits(low, high)) return low;
    p *= 2;
  }
}

// Draws angles from one seeded generator, the same on every run.
class Draw {
 public:
  explicit Draw(std::uint64_t seed) : bits_(seed) {}

  // Uniform in degrees over [0, 90), as the angle field passes them: a
  // random extended a, then a * pi/180 rounded.
  Extended Degrees() {
    const Extended unit = static_cast<Extended>(bits_() >> 1) * 0x1p-63L;
    return unit * 90 * kRadiansPerDegree;
  }

  // Log-uniform over 2^-16445 <= |x| < 2, either sign: every biased exponent
  // from 0 (the subnormals) to 16383 equally often, a random significand.
  Extended LogUniform() {
    const std::uint64_t r = bits_();
    const auto biased = static_cast<std::uint16_t>(r % 16384);
    const std::uint16_t sign = (r >> 20) & 1 ? 0x8000 : 0;
    std::uint64_t significand = bits_();
    if (biased == 0) {
      significand >>= 1 + (r >> 24) % 63;  // subnormals of every length
      if (significand == 0) significand = 1;
    } else {
      significand |= std::uint64_t{1} << 63;
    }
    return FromBits({static_cast<std::uint16_t>(sign | biased), significand});
  }

 private:
  std::mt19937_64 bits_;
};

// Checks Involute(x) for n draws; reports the first few misroundings and
// how many the 128-bit first attempt left undecided.
template <typename Next>
void ExpectCorrectlyRounded(long n, Next next) {
  long wrong = 0, undecided = 0;
  for (long i = 0; i < n; ++i) {
    const Extended x = next();
    const Extended got = Involute(x), want = Reference(x);
    Extended first;
    if (!detail::InvoluteWithLimbs(x, 2, &first)) ++undecided;
    if (!SameBits(got, want) && ++wrong <= 10)
      ADD_FAILURE() << "x = " << Bits(x) << ": " << Bits(got) << ", nearest " << Bits(want);
  }
  EXPECT_EQ(wrong, 0) << "misrounded of " << n;
  std::printf("%ld arguments, %ld misrounded, %ld left to the wider attempts\n", n, wrong,
              undecided);
}

TEST(InvoluteRounding, UniformInDegrees) {
  Draw draw(20261220);
  ExpectCorrectlyRounded(Samples(), [&] { return draw.Degrees(); });
}

TEST(InvoluteRounding, LogUniformDownToTheSmallestSubnormal) {
  Draw draw(16445);
  ExpectCorrectlyRounded(Samples(), [&] { return draw.LogUniform(); });
}

// Every row against MPFR and its own bits, and decided only from the
// precision the row names on: the wider attempts are exercised.
class InvoluteHard : public testing::TestWithParam<HardRow> {};

TEST_P(InvoluteHard, IsTheNearestAndNeedsItsPrecision) {
  const HardRow& row = GetParam();
  const Extended x = FromBits(row.x);
  const Extended got = Involute(x);
  EXPECT_PRED2(SameBits, got, FromBits(row.involute)) << Bits(got);
  EXPECT_PRED2(SameBits, got, Reference(x)) << Bits(Reference(x));
  for (int limbs = 2; limbs <= detail::kMostInvoluteLimbs; limbs *= 2) {
    Extended r;
    EXPECT_EQ(detail::InvoluteWithLimbs(x, limbs, &r), limbs >= row.first_decides) << limbs;
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, InvoluteHard, testing::ValuesIn(kHardRows));

__extension__ typedef unsigned __int128 U128;

// The whole midpoint family of kMidpointCube's rows: every 97th odd n with
// 9 n^3 of 65 bits (1,702 of them), m = 3 n shifted to 64 bits, at exponents
// from the exact cube path to where 128 bits decide. tan x - x must round up
// from the midpoint to (9 n^3 >> 1) + 1 in every case; up to 2^-53 the first
// 128 bits cannot tell, so the 256-bit retry is what decides.
TEST(InvoluteRounding, EveryMidpointCubeRoundsUp) {
  long checked = 0, failures = 0;
  for (std::uint64_t n = 1270261;; n += 2 * 97) {
    const U128 cube = U128{9} * n * n * n;
    if (cube >> 65 != 0) break;
    if (cube >> 64 == 0) continue;
    std::uint64_t m = 3 * n;
    m <<= __builtin_clzll(m);
    const auto want = static_cast<std::uint64_t>(cube >> 1) + 1;
    for (const int exponent : {-98, -97, -80, -60, -53, -52, -51, -40}) {
      const Extended x = FromBits({static_cast<std::uint16_t>(16383 + exponent), m});
      const Extended got = Involute(x);
      Extended first;
      const bool first_decides = detail::InvoluteWithLimbs(x, 2, &first);
      const bool ok = ToBits(got).significand == want && SameBits(got, Reference(x)) &&
                      (exponent > -97 && exponent <= -53 ? !first_decides : true) &&
                      (exponent == -40 ? first_decides : true);
      if (!ok && ++failures <= 10)
        ADD_FAILURE() << "n = " << n << ", 2^" << exponent << ": " << Bits(got) << ", first "
                      << (first_decides ? "decides" : "open");
      ++checked;
    }
  }
  EXPECT_EQ(checked, 1702 * 8);
}

// Every wider attempt decides what the first one decides, and alike: the 4-,
// 8- and 16-limb series (which the random draws almost never reach) agree
// with Involute, and so does the widest rounded as it is.
TEST(InvoluteRounding, EveryPrecisionAgrees) {
  Draw draw(1024);
  long failures = 0;
  for (long i = 0; i < 2000; ++i) {
    const Extended x = i % 2 ? draw.Degrees() : draw.LogUniform();
    const Extended want = Involute(x);
    for (const int limbs : {4, 8, 16, -16}) {
      Extended got;
      if (!(detail::InvoluteWithLimbs(x, limbs, &got) && SameBits(got, want)) && ++failures <= 10)
        ADD_FAILURE() << Bits(x) << " at " << limbs << " limbs";
    }
  }
}

// v with its sign bit flipped (0 - v would turn -0 into +0).
Extended Negated(Extended v) {
  ExtendedBits b = ToBits(v);
  b.signExponent ^= 0x8000;
  return FromBits(b);
}

// Involute(-x) = -Involute(x), bit for bit, the sign of a zero result
// included, on both spreads (x = 0 aside: both zeros give +0).
TEST(InvoluteRounding, IsOdd) {
  Draw draw(7);
  long failures = 0;
  for (long i = 0; i < Samples() / 10; ++i) {
    const Extended x = i % 2 ? draw.Degrees() : draw.LogUniform();
    const Extended minus = Involute(Negated(x)), plus = Involute(x);
    if (x != 0 && !SameBits(minus, Negated(plus)) && ++failures <= 10)
      ADD_FAILURE() << Bits(x) << ": " << Bits(minus) << " vs " << Bits(plus);
  }
}

// Outside |x| < 2 there is no angle to convert: a quiet NaN.
TEST(InvoluteRounding, NaNOutsideTheDomain) {
  for (const ExtendedBits x : {ExtendedBits{0x4000, 0x8000000000000000},     // 2
                               ExtendedBits{0xC000, 0x8000000000000000},     // -2
                               ExtendedBits{0x7FFF, 0x8000000000000000},     // infinity
                               ExtendedBits{0x7FFF, 0xC000000000000000},     // NaN
                               ExtendedBits{0x3FFF, 0x4000000000000000}}) {  // unnormal
    const ExtendedBits r = ToBits(Involute(FromBits(x)));
    EXPECT_EQ(r.signExponent & 0x7FFF, 0x7FFF) << std::hex << x.signExponent;
    EXPECT_NE(r.significand << 1, 0u) << std::hex << x.signExponent;
  }
}

}  // namespace
}  // namespace computation
