// The involute of an angle and its inverse.
#pragma once

#include "computation/extended.h"

namespace computation {

// pi/180 in extended precision: the extended value nearest to it
// (significand 0x8EFA351294E9C8AE, biased exponent 0x3FF9). Degrees are
// turned into radians by multiplying with it and back by dividing by it.
inline constexpr Extended kRadiansPerDegree = 0.017453292519943295769236907684886127L;

// Involute(x) returns tan(x) - x for an angle x in radians: the extended
// value nearest to the exact tan(x) - x (ties to even, though no argument
// other than 0 meets one), computed by the program's own integer arithmetic,
// so the same bits on every platform. Small angles keep their full
// precision: Involute(1e-10) is 3.33e-31 to all 64 bits.
//
// Meant for 0 <= x <= 90 * kRadiansPerDegree; correctly rounded for every
// |x| < 2, odd in x, with Involute(0) and Involute(-0) both +0. At exactly
// 90 * kRadiansPerDegree, which lies 2.5e-20 above pi/2, the exact tangent is
// a large negative number, and so is the result: -3.98679762981e19. Callers
// that accept 90 degrees must treat that value themselves. |x| >= 2,
// infinities and NaN give a quiet NaN. No floating-point exception is raised
// for any x.
Extended Involute(Extended x);

// The fields' ranges, in degrees and in involute values, and the tolerance
// the window solves to. The angle field accepts kAngleMin <= a < kAngleLimit:
// the involute has its pole at 90 degrees, so 90 itself has no value to
// show. The involute field accepts kInvoluteMin <= X <= kInvoluteMax, which
// is FindAlfa's domain.
inline constexpr double kAngleMin = 0;
inline constexpr double kAngleLimit = 90;  // excluded
inline constexpr double kInvoluteMin = 0;
inline constexpr double kInvoluteMax = 4;
inline constexpr double kSolverTolerance = 1e-6;  // FindAlfa's Eps

// FindAlfa(X, Eps) returns the angle a in degrees, 0 <= a < 90, whose
// involute tan(a) - a is X (a is converted to radians for the tangent).
//
// Domain: kInvoluteMin <= X <= kInvoluteMax (0 <= X <= 4), the range the
// involute field accepts.
//  - X = +0 and X = -0 return exactly +0, at once.
//  - Every other X in the domain, subnormals included, returns the root
//    correctly to a relative 1e-15 (in practice within one unit in the last
//    place of the double nearest to it), whatever Eps is.
//  - X < 0, X > 4 and NaN return a quiet NaN at once, without computing
//    anything: there is no angle to give.
//
// Eps bounds the relative size of the last correction: the solver stops after
// the first correction c of the angle d with |c| <= Eps * d. Because the start
// value is already within 1e-8 of the root and each correction is of third
// order, Eps = kSolverTolerance (1e-6, what the window passes) or any larger
// Eps stops after one correction; smaller Eps may add a second one. Whatever Eps, the solver
// stops after three passes: Eps = 0 is satisfied only by a correction of
// exactly zero, a negative or NaN Eps never. The result is the same to within
// one unit in the last place for every Eps.
//
// It computes in extended arithmetic and in the integer arithmetic of
// Involute's series only, no C library function deciding any bit, so the
// result is the same on every platform.
// Raises no invalid-operation, division-by-zero or overflow flag for any X
// (NaN included) and any Eps >= 0; it keeps no state and is thread-safe.
double FindAlfa(double X, double Eps);

}  // namespace computation
