// Searches, with MPFR, for the angles whose tan(x) - x lies closest to a
// midpoint between two extended values: the candidates for the hard rows of
// involute_rounding_test. Not a test; run by hand:
//   involute_hard_search SEED COUNT
// prints the closest ones found as rows (x's bits, the nearest extended's
// bits, and the distance to the midpoint in units of the last place).
#include <mpfr.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "computation/extended.h"
#include "computation/involute.h"
#include "tests/support/extended_bits.h"
#include "tests/support/mpfr_extended.h"

namespace {

using computation::Extended;
using computation::ExtendedBits;
using computation::FromBits;
using computation::ToBits;

struct Found {
  double distance;  // |tan x - x - midpoint| in units of the last place
  Extended x, nearest;
};

// tan(x) - x with far more bits than the distances found need, for 2^-100 <= |x| < 2.
void Involute(mpfr_ptr r, Extended x) {
  mpfr_t a, t;
  mpfr_init2(a, 64);
  computation::testing_bits::SetMpfr(a, x);
  const long e = mpfr_get_exp(a);
  mpfr_init2(t, 256 + 2 * (e < 0 ? -e : 0));
  mpfr_tan(t, a, MPFR_RNDN);
  mpfr_sub(r, t, a, MPFR_RNDN);
  mpfr_clears(a, t, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SEED COUNT\n", argv[0]);
    return 2;
  }
  std::mt19937_64 bits(std::strtoull(argv[1], nullptr, 10));
  const long count = std::atol(argv[2]);
  std::vector<Found> best;
  mpfr_t r, d, ulp;
  mpfr_inits2(256, r, d, ulp, static_cast<mpfr_ptr>(nullptr));
  for (long i = 0; i < count; ++i) {
    // Half the draws uniform in degrees, half log-uniform over the binades
    // from 2^-100 to 2.
    Extended x;
    if (i % 2 == 0) {
      x = static_cast<Extended>(bits() >> 1) * 0x1p-63L * 90 * computation::kRadiansPerDegree;
    } else {
      const auto biased = static_cast<std::uint16_t>(16383 - bits() % 101);
      x = FromBits({biased, bits() | std::uint64_t{1} << 63});
    }
    if (x == 0) continue;
    Involute(r, x);
    const Extended nearest = computation::testing_bits::NearestExtended(r);
    const Extended next = computation::testing_bits::NextAfter(nearest, 2 * nearest);
    computation::testing_bits::SetMpfr(ulp, next - nearest);
    computation::testing_bits::SetMpfr(d, nearest);
    mpfr_sub(d, r, d, MPFR_RNDN);
    mpfr_div(d, d, ulp, MPFR_RNDN);
    const double distance = 0.5 - std::fabs(mpfr_get_d(d, MPFR_RNDN));
    if (best.size() < 8 || distance < best.back().distance) {
      best.push_back({distance, x, nearest});
      std::sort(best.begin(), best.end(),
                [](const Found& a, const Found& b) { return a.distance < b.distance; });
      if (best.size() > 8) best.pop_back();
    }
  }
  mpfr_clears(r, d, ulp, static_cast<mpfr_ptr>(nullptr));
  for (const Found& f : best) {
    const ExtendedBits x = ToBits(f.x), v = ToBits(f.nearest);
    std::printf("{.x = {0x%04X, 0x%016" PRIX64 "}, .involute = {0x%04X, 0x%016" PRIX64
                "}},  // %.3Lg rad, %.3g ulp from the midpoint (2^%.1f)\n",
                x.signExponent, x.significand, v.signExponent, v.significand,
                static_cast<long double>(f.x), f.distance, std::log2(f.distance));
  }
}
