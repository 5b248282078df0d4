// The involute of an angle and its inverse.
#pragma once

#include "extended.h"

namespace computation {

// pi/180 in extended precision: the extended value nearest to it
// (significand 0x8EFA351294E9C8AE, biased exponent 0x3FF9).
inline constexpr Extended kRadiansPerDegree = 0.017453292519943295769236907684886127L;

// Involute(x) = tan(x) - x in extended precision, x in radians.
Extended Involute(Extended x);

// FindAlfa(X, Eps): the angle a in degrees with tan(a) - a = X, 0 <= X <= 4.
double FindAlfa(double X, double Eps);

}  // namespace computation
