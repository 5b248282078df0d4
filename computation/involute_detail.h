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

// The start value's tables, shared with the benchmark's baseline solver.
// With y = cbrt(3 X) the root is an odd, smooth function of y:
// a = y - 2/15 y^3 + 3/175 y^5 - 2/1575 y^7 - ..., and 0 <= y <= cbrt(12)
// = 2.2894 over the domain. It is approximated by Chebyshev fits on pieces of
// width 0.6 in y, each good to a relative 8e-10: near zero as y * Q(y^2), so
// that the start value keeps its relative accuracy down to the subnormals;
// above as a polynomial in y minus the centre of the piece.
inline constexpr double kPieceWidth = 0.6;

// a / y as a polynomial in y^2, 0 <= y <= 0.6.
inline constexpr double kNearZero[] = {
    1.0000000000047622,     -0.13333333428233476,   0.017142887744428223,
    -0.0012702014808301987, -7.724930435973573e-05, 3.395387705113362e-05,
};

struct Piece {
  double centre;
  double coefficient[8];  // of (y - centre)^0 .. ^7
};

inline constexpr Piece kPieces[] = {
    {0.8999999999999999,  // 0.6 <= y <= 1.2
     {0.8122956746002986, 0.727338710705606, -0.25142170306093425, -0.024863559803459206,
      0.04372388312060477, -0.003950780421526113, -0.00573691386660793, 0.0008610314424004577}},
    {1.5,  // 1.2 <= y <= 1.8
     {1.1579396735079102, 0.4317115296018046, -0.21931305552231037, 0.04743033189546527,
      0.012530472911820675, -0.011806984114885987, 0.0017505224767953773, 0.0013554087519282781}},
    {2.044714242553332,  // 1.8 <= y <= cbrt(12)
     {1.3362912418229942, 0.23861585091751714, -0.13523509278918402, 0.04816968570645382,
      -0.007556729748361394, -0.002796617275685998, 0.0023232852933612533, -0.0006099665300389432}},
};

// The solver's start value in radians, for 0 < X <= 4: within a relative
// 1e-8 of the root (the tables above at cbrt(3 X)).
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
