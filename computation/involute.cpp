#include "computation/involute.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "computation/involute_detail.h"

namespace computation {

namespace {
// The C library's long double tangent, rounded to extended where Extended is
// not long double.
Extended Tan(Extended x) { return static_cast<Extended>(tanl(static_cast<long double>(x))); }
}  // namespace

Extended Involute(Extended x) { return Tan(x) - x; }

namespace {

// --- Start value -----------------------------------------------------------
//
// With y = cbrt(3 X) the root is an odd, smooth function of y:
// a = y - 2/15 y^3 + 3/175 y^5 - 2/1575 y^7 - ..., and 0 <= y <= cbrt(12)
// = 2.2894 over the domain. It is approximated by Chebyshev fits on pieces of
// width 0.6 in y, each good to a relative 8e-10: near zero as y * Q(y^2), so
// that the start value keeps its relative accuracy down to the subnormals;
// above as a polynomial in y minus the centre of the piece.

constexpr double kPieceWidthInverse = 1 / 0.6;

// a / y as a polynomial in y^2, 0 <= y <= 0.6.
constexpr double kNearZero[] = {
    1.0000000000047622,     -0.13333333428233476,   0.017142887744428223,
    -0.0012702014808301987, -7.724930435973573e-05, 3.395387705113362e-05,
};

struct Piece {
  double centre;
  double coefficient[8];  // of (y - centre)^0 .. ^7
};

constexpr Piece kPieces[] = {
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

template <std::size_t N>
constexpr double Horner(const double (&c)[N], double t) {
  double s = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) s = s * t + c[i];
  return s;
}

// --- Residual --------------------------------------------------------------

// Below this angle tan(d) - d is summed from its series: tanl(d) - d would
// cancel about log2(3 / d^2) of its 64 bits (8 bits at 0.1, all of them near
// 1e-10). Above it the cancellation leaves at least 56 bits.
constexpr Extended kSeriesLimit = 0.1L;

// tan(d) - d = d^3 * sum c[k] d^(2k), the Taylor coefficients of the tangent
// from x^3 to x^19; the first term left out, about 9.7e-5 x^21, is below
// 3e-22 of the sum for d < 0.1.
constexpr Extended kTanSeries[] = {
    1.0L / 3,
    2.0L / 15,
    17.0L / 315,
    62.0L / 2835,
    1382.0L / 155925,
    21844.0L / 6081075,
    929569.0L / 638512875,
    6404582.0L / 10854718875,
    443861162.0L / 1856156927625,
};

// pi/2 as the sum of the extended nearest to it and the extended nearest to
// the rest.
constexpr Extended kHalfPiHigh = 0xc.90fdaa22168c235p-3L;
constexpr Extended kHalfPiLow = -0xe.ce675d1fc8f8cbbp-69L;

struct Tangent {
  Extended tan;     // tan(d)
  Extended excess;  // tan(d) - d, without cancellation
};

Tangent TangentOf(Extended d) {
  if (d < kSeriesLimit) {
    const Extended z = d * d;
    Extended s = kTanSeries[std::size(kTanSeries) - 1];
    for (std::size_t i = std::size(kTanSeries) - 1; i-- > 0;) s = s * z + kTanSeries[i];
    const Extended excess = d * z * s;
    return {d + excess, excess};
  }
  if (d > kHalfPiHigh / 2) {
    // tan(d) = 1 / tan(pi/2 - d). glibc's tanl sends arguments above pi/4
    // through its general argument reduction, three times slower than the
    // tangent itself; the complement is as good: kHalfPiHigh - d is exact
    // (the two are within a factor of two), and adding kHalfPiLow leaves
    // one rounding, so tan(d) keeps an error of about two units in the last
    // place.
    const Extended t = 1 / Tan((kHalfPiHigh - d) + kHalfPiLow);
    return {t, t - d};
  }
  const Extended t = Tan(d);
  return {t, t - d};
}

// --- Solver ----------------------------------------------------------------

template <bool kCount>
double Solve(double X, double Eps, int* passes) {
  if (kCount) *passes = 0;
  // Quiet comparisons: a NaN X must not raise the invalid-operation flag.
  if (!(std::isgreaterequal(X, kInvoluteMin) && std::islessequal(X, kInvoluteMax)))
    return std::numeric_limits<double>::quiet_NaN();
  if (X == 0) return 0.0;

  const Extended x = X;
  Extended d = detail::StartAngle(X);
  for (int pass = 1; pass <= detail::kMaxPasses; ++pass) {
    if (kCount) *passes = pass;
    // Halley's step for f(d) = tan(d) - d - X, with f' = T^2 and
    // f'' = 2 T (1 + T^2), T = tan(d):
    //   c = 2 f f' / (2 f'^2 - f f'') = f T / (T^3 - f (1 + T^2)).
    // From the start value f is tiny against T^3, so the denominator stays
    // positive. f = excess - X cancels only as much as d is close to the
    // root, which is what a residual has to say.
    const Tangent t = TangentOf(d);
    const Extended f = t.excess - x;
    const Extended t2 = t.tan * t.tan;
    const Extended correction = f * t.tan / (t2 * t.tan - f * (1 + t2));
    d -= correction;
    if (IsLessEqual(Abs(correction), Eps * d)) break;
  }
  return static_cast<double>(d / kRadiansPerDegree);
}

}  // namespace

namespace detail {

double StartAngle(double X) {
  const double y = std::cbrt(3 * X);
  const int k = static_cast<int>(y * kPieceWidthInverse);
  if (k == 0) return y * Horner(kNearZero, y * y);
  const Piece& p = kPieces[std::min<std::size_t>(k, std::size(kPieces)) - 1];
  return Horner(p.coefficient, y - p.centre);
}

double FindAlfaCounted(double X, double Eps, int* passes) {
  if (passes == nullptr) return Solve<false>(X, Eps, nullptr);
  return Solve<true>(X, Eps, passes);
}

}  // namespace detail

double FindAlfa(double X, double Eps) { return Solve<false>(X, Eps, nullptr); }

}  // namespace computation
