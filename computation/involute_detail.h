// The angle solver's inner workings, open to its tests and benchmarks only:
// the program itself calls FindAlfa (involute.h).
#pragma once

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

}  // namespace computation::detail
