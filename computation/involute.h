// The involute of an angle and its inverse.
#pragma once

#include "computation/extended.h"

namespace computation {

// pi/180 in extended precision: the extended value nearest to it
// (significand 0x8EFA351294E9C8AE, biased exponent 0x3FF9). Degrees are
// turned into radians by multiplying with it and back by dividing by it.
inline constexpr Extended kRadiansPerDegree = 0.017453292519943295769236907684886127L;

// Involute(x) returns tan(x) - x for an angle x in radians: the C library's
// extended tangent (tanl) of x, minus x, rounded once to extended.
//
// Meant for 0 <= x <= 90 * kRadiansPerDegree. Involute(0) and Involute(-0)
// are +0. The result is the plain difference, so for small x it carries the
// absolute error of tanl (about one unit in the last place of tan(x)), not a
// relative one: Involute(1 degree) is right to about 15 digits.
//
// At exactly 90 * kRadiansPerDegree, which lies 2.5e-20 above pi/2, the
// result is whatever tanl gives there, a large negative number: with glibc,
// whose tangent reduces by an exact pi, -3.98679762981e19; with the x87 FPTAN
// instruction, -2^65. Callers that accept 90 degrees must treat that value
// themselves. No floating-point exception other than inexact is raised for
// 0 <= x <= 90 * kRadiansPerDegree.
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
// Raises no invalid-operation, division-by-zero or overflow flag for any X
// (NaN included) and any Eps >= 0; it keeps no state and is thread-safe.
double FindAlfa(double X, double Eps);

}  // namespace computation
