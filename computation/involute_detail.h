// The involute's and the angle solver's inner workings, open to their tests
// and benchmarks only: the program itself calls Involute and FindAlfa
// (involute.h).
#pragma once

#include "computation/extended.h"

namespace computation::detail {

// The most passes FindAlfa makes; one pass is one evaluation of the residual
// tan(d) - d - X followed by one correction of d.
inline constexpr int kMaxPasses = 3;

// Same result as FindAlfa(X, Eps); also stores in *passes (when passes is not
// null) the number of passes made: 0 for X = 0 and for X outside [0, 4].
double FindAlfaCounted(double X, double Eps, int* passes);

// The solver's start value in radians, for 0 < X <= 4: within a relative
// 1e-8 of the root (piecewise polynomials in cbrt(3 X)).
double StartAngle(double X);

// The widest working precision Involute tries, in 64-bit limbs.
inline constexpr int kMostInvoluteLimbs = 16;

// One attempt of Involute at a working precision of 64 * limbs bits (limbs
// 2, 4, 8 or 16): true, with *result set to Involute(x), when that precision
// decides the rounding; false, leaving *result alone, when it does not (or
// limbs is none of those). Involute tries 2, 4, 8, 16 limbs in turn.
// Arguments the series does not need (zeros, |x| < 2^-97, outside the
// domain) are decided at any limbs. limbs = -kMostInvoluteLimbs rounds the
// widest approximation as it is, decided or not.
bool InvoluteWithLimbs(Extended x, int limbs, Extended* result);

}  // namespace computation::detail
