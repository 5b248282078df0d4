// Extended values into and out of MPFR, for the tests checked against MPFR:
// exact into MPFR, and out of it rounded once to the extended format, as one
// x87 operation rounds (where long double is binary128, mpfr_get_ld alone
// would round to 113 bits first, and a second rounding to 64 bits could
// land on the wrong side of a tie).
#pragma once

#include <mpfr.h>

#include <limits>

#include "computation/extended.h"

namespace computation::testing_bits {

// x exactly (every extended is a long double where long double is the x87
// format or binary128); m needs at least 64 bits of precision.
inline void SetMpfr(mpfr_ptr m, Extended x) {
  mpfr_set_ld(m, static_cast<long double>(x), MPFR_RNDN);
}

// An MPFR number of `precision` bits, cleared when it goes out of scope.
struct Mp {
  explicit Mp(mpfr_prec_t precision) { mpfr_init2(x, precision); }
  ~Mp() { mpfr_clear(x); }
  Mp(const Mp&) = delete;
  Mp& operator=(const Mp&) = delete;
  mpfr_t x;
};

// The extended nearest to x, ties to even: with the format's subnormals below
// 2^-16382, and infinity from 2^16384 on.
inline Extended NearestExtended(mpfr_srcptr x) {
  using Limits = std::numeric_limits<Extended>;
  if (mpfr_nan_p(x)) return Limits::quiet_NaN();
  const bool negative = mpfr_signbit(x) != 0;
  if (mpfr_inf_p(x)) return negative ? -Limits::infinity() : Limits::infinity();
  if (mpfr_zero_p(x)) return negative ? -Extended(0) : Extended(0);
  // x = 0.1... * 2^e: its top bit weighs 2^(e - 1); below 2^-16382 the
  // format keeps the bits down to 2^-16445 only.
  const long top = mpfr_get_exp(x) - 1;
  long precision = top >= -16382 ? 64 : 64 - (-16382 - top);
  if (precision < 1) {
    // Below the smallest subnormal: up to it only from above its half.
    bool up = false;
    if (top == -16446) {
      mpfr_t half;
      mpfr_init2(half, 2);
      mpfr_set_ui_2exp(half, 1, -16446, MPFR_RNDN);
      up = mpfr_cmpabs(x, half) > 0;
      mpfr_clear(half);
    }
    const Extended r = up ? Limits::denorm_min() : Extended(0);
    return negative ? -r : r;
  }
  mpfr_t r;
  mpfr_init2(r, precision);
  mpfr_set(r, x, MPFR_RNDN);
  const long double v = mpfr_get_ld(r, MPFR_RNDN);  // exact, or infinity beyond the range
  mpfr_clear(r);
  return static_cast<Extended>(v);
}

// The extended nearest to n / q, rounded once (ties to even, the format's
// subnormals included), infinity where that overflows the format.
inline Extended NearestExtendedQuotient(mpfr_srcptr n, mpfr_srcptr q) {
  mpfr_t r;
  mpfr_init2(r, 64);
  // Divided in MPFR's own range, which holds n and q however long, then
  // brought into the format's.
  int inexact = mpfr_div(r, n, q, MPFR_RNDN);
  const mpfr_exp_t emin = mpfr_get_emin(), emax = mpfr_get_emax();
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
  inexact = mpfr_check_range(r, inexact, MPFR_RNDN);
  mpfr_subnormalize(r, inexact, MPFR_RNDN);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  const Extended nearest = NearestExtended(r);
  mpfr_clear(r);
  return nearest;
}

}  // namespace computation::testing_bits
