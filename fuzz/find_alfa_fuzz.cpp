// FindAlfa on arbitrary doubles: 8 bytes of X, then 8 of Eps (little-endian;
// a shorter input is padded with zeros, and without its 8 bytes Eps is
// 1e-6, what the window passes). For every X and Eps: the solver ends within
// its stated bound of passes, and makes none outside [0, 4], for NaN or for
// zero. For X in [0, 4] and Eps >= 0: no invalid, division-by-zero or
// overflow flag. For X in [0, 4] and any Eps: 0 and -0 give exactly 0; any
// other X gives an angle a within a relative 1e-15 of the true root, shown
// by MPFR: the involute at a * (1 - 1e-15) lies below X and at
// a * (1 + 1e-15) above it, evaluated at a precision that keeps tan(r) - r
// exact enough even for denormal X. FindAlfa itself gives the same bits as
// the counted variant.
#include <mpfr.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "computation/involute.h"
#include "computation/involute_detail.h"
#include "fuzz/check.h"

namespace {

// sign of tan(r) - r - X with r = degrees * pi / 180, exactly enough.
int Side(double degrees, double factor, double X, mpfr_prec_t prec) {
  mpfr_t r, t, x;
  mpfr_inits2(prec, r, t, x, static_cast<mpfr_ptr>(nullptr));
  mpfr_const_pi(r, MPFR_RNDN);
  mpfr_mul_d(r, r, degrees, MPFR_RNDN);
  mpfr_div_ui(r, r, 180, MPFR_RNDN);
  mpfr_mul_d(r, r, factor, MPFR_RNDN);
  mpfr_tan(t, r, MPFR_RNDN);
  mpfr_sub(t, t, r, MPFR_RNDN);
  mpfr_set_d(x, X, MPFR_RNDN);
  const int side = mpfr_cmp(t, x);
  mpfr_clears(r, t, x, static_cast<mpfr_ptr>(nullptr));
  return side;
}

std::string Describe(double X, double a) {
  char s[128];
  std::snprintf(s, sizeof s, "X = %a (%.17g) -> %a (%.17g degrees)", X, X, a, a);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t in[16] = {};
  std::memcpy(in, data, std::min(size, sizeof in));
  double X, Eps = computation::kSolverTolerance;
  std::memcpy(&X, in, 8);
  if (size >= 16) std::memcpy(&Eps, in + 8, 8);

  std::feclearexcept(FE_ALL_EXCEPT);
  int passes = -1;
  const double a = computation::detail::FindAlfaCounted(X, Eps, &passes);
  const int flags = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  char eps[40];
  std::snprintf(eps, sizeof eps, ", Eps = %a, %d passes", Eps, passes);
  const std::string where = Describe(X, a) + eps;
  const double plain = computation::FindAlfa(X, Eps);
  FUZZ_CHECK(std::memcmp(&plain, &a, sizeof a) == 0, "FindAlfa as counted: " + where);
  FUZZ_CHECK(passes >= 0 && passes <= computation::detail::kMaxPasses,
             "the bound of passes: " + where);
  const bool in_domain = X >= computation::kInvoluteMin && X <= computation::kInvoluteMax;
  if (!in_domain || X == 0) FUZZ_CHECK(passes == 0, "at once: " + where);
  if (!in_domain) return 0;  // outside: any value

  if (Eps >= 0) FUZZ_CHECK(flags == 0, "no invalid, division-by-zero or overflow flag: " + where);
  if (X == 0) {
    FUZZ_CHECK(a == 0, "zero gives zero: " + where);
    return 0;
  }
  FUZZ_CHECK(a > computation::kAngleMin && a < computation::kAngleLimit,
             "an angle of the range: " + where);
  const mpfr_prec_t prec = 160 + 2 * std::max(0, 6 - std::ilogb(a));
  FUZZ_CHECK(Side(a, 1 - 1e-15, X, prec) < 0 && Side(a, 1 + 1e-15, X, prec) > 0,
             "within a relative 1e-15 of the root: " + where);
  return 0;
}
