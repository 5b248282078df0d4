// FindAlfa and Involute, each against its baseline from the C library's
// tangent.
//
//   TanlFindAlfa  the same start value (the program's tables) and Halley
//                 step, but the residual from the C library's tanl (of the
//                 complement above 45 degrees) and the start value's cube
//                 root from cbrt: what the program's own arithmetic costs.
//   TanlInvolute  tanl(x) - x, the baseline of Involute.
//
// Each solver's benchmark also reports max_rel_err: the largest
// |a / a_FindAlfa - 1| over its X > 0 (FindAlfa is within 1.2e-16 of the true
// root, see its tests).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "computation/involute.h"
#include "computation/involute_detail.h"

namespace {

using computation::Extended;
using computation::kRadiansPerDegree;

constexpr double kEps = computation::kSolverTolerance;  // what the window passes

// --- The tanl-based solver ------------------------------------------------
namespace tanl_based {

using computation::kInvoluteMax;
using computation::kInvoluteMin;

// --- Start value: the program's tables (computation/involute_detail.h) in
// double arithmetic, the cube root from cbrt.
using computation::detail::kNearZero;
using computation::detail::kPieces;
using computation::detail::kPieceWidth;
using computation::detail::Piece;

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
    const Extended t = 1 / tanl((kHalfPiHigh - d) + kHalfPiLow);
    return {t, t - d};
  }
  const Extended t = tanl(d);
  return {t, t - d};
}

double StartAngle(double X) {
  const double y = std::cbrt(3 * X);
  const int k = static_cast<int>(y / kPieceWidth);
  if (k == 0) return y * Horner(kNearZero, y * y);
  const Piece& p = kPieces[std::min<std::size_t>(k, std::size(kPieces)) - 1];
  return Horner(p.coefficient, y - p.centre);
}

double Solve(double X, double Eps) {
  // Quiet comparisons: a NaN X must not raise the invalid-operation flag.
  if (!(std::isgreaterequal(X, kInvoluteMin) && std::islessequal(X, kInvoluteMax)))
    return std::numeric_limits<double>::quiet_NaN();
  if (X == 0) return 0.0;

  const Extended x = X;
  Extended d = StartAngle(X);
  for (int pass = 1; pass <= computation::detail::kMaxPasses; ++pass) {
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
    if (std::islessequal(std::fabs(correction), Eps * d)) break;
  }
  return static_cast<double>(d / kRadiansPerDegree);
}

}  // namespace tanl_based

double FindAlfa(double X) { return computation::FindAlfa(X, kEps); }
double TanlFindAlfa(double X) { return tanl_based::Solve(X, kEps); }

// 1024 X evenly from 0 to 4, both ends included.
const std::vector<double>& Spread() {
  static const std::vector<double> xs = [] {
    std::vector<double> v(1024);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = 4.0 * i / (v.size() - 1);
    return v;
  }();
  return xs;
}

double MaxRelativeError(double (*solve)(double), const std::vector<double>& xs) {
  double worst = 0;
  for (double X : xs) {
    if (X == 0) continue;
    const double truth = computation::FindAlfa(X, kEps);
    worst = std::fmax(worst, std::fabs(solve(X) / truth - 1));
  }
  return worst;
}

void RunOver(benchmark::State& state, double (*solve)(double), const std::vector<double>& xs) {
  for (auto _ : state)
    for (double X : xs) benchmark::DoNotOptimize(solve(X));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
  state.counters["max_rel_err"] = MaxRelativeError(solve, xs);
}

void BM_FindAlfa_Spread(benchmark::State& s) { RunOver(s, FindAlfa, Spread()); }
void BM_TanlFindAlfa_Spread(benchmark::State& s) { RunOver(s, TanlFindAlfa, Spread()); }
BENCHMARK(BM_FindAlfa_Spread);
BENCHMARK(BM_TanlFindAlfa_Spread);

// Single X, by the argument's index: the smallest subnormal, a tiny X, the
// series side of the residual (X < 3.35e-4, the angle below 0.1 rad), just
// above it, mid range, and the top of the domain.
constexpr double kSingleX[] = {4.9406564584124654e-324, 1e-300, 1e-4, 1e-3, 1.0, 4.0};

template <double (*solve)(double)>
void BM_At(benchmark::State& state) {
  const std::vector<double> xs{kSingleX[state.range(0)]};
  char label[32];
  std::snprintf(label, sizeof label, "X=%.3g", xs[0]);
  state.SetLabel(label);
  RunOver(state, solve, xs);
}
BENCHMARK(BM_At<FindAlfa>)->Name("BM_FindAlfa_At")->DenseRange(0, 5);
BENCHMARK(BM_At<TanlFindAlfa>)->Name("BM_TanlFindAlfa_At")->DenseRange(0, 5);

// Involute and tanl(x) - x over 1024 angles evenly from 0 to 90 degrees,
// both included; and over 1024 angles log-spaced from 1e-10 to 1 degree,
// where tanl(x) - x loses most of its digits and Involute needs fewer terms.
const std::vector<Extended>& Angles(bool small) {
  static const std::vector<Extended> spread = [] {
    std::vector<Extended> v(1024);
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] = 90.0L * i / (v.size() - 1) * kRadiansPerDegree;
    return v;
  }();
  static const std::vector<Extended> tiny = [] {
    std::vector<Extended> v(1024);
    for (std::size_t i = 0; i < v.size(); ++i)
      v[i] = std::pow(10.0L, -10.0L + 10.0L * i / (v.size() - 1)) * kRadiansPerDegree;
    return v;
  }();
  return small ? tiny : spread;
}

Extended TanlInvolute(Extended x) { return tanl(x) - x; }

template <Extended (*involute)(Extended)>
void BM_InvoluteOver(benchmark::State& state) {
  const std::vector<Extended>& xs = Angles(state.range(0) != 0);
  state.SetLabel(state.range(0) != 0 ? "1e-10 to 1 deg" : "0 to 90 deg");
  for (auto _ : state)
    for (Extended x : xs) benchmark::DoNotOptimize(involute(x));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}
BENCHMARK(BM_InvoluteOver<computation::Involute>)->Name("BM_Involute")->DenseRange(0, 1);
BENCHMARK(BM_InvoluteOver<TanlInvolute>)->Name("BM_TanlInvolute")->DenseRange(0, 1);

// Involute at single angles, by the argument's index: one degree (128 bits
// decide), an angle below 2^-97 (the exact cube, no series), and one whose
// tan x - x lies 2^-120 of itself from a midpoint (128 bits leave it open,
// 256 decide): what the rare retry costs.
const Extended kSingleAngle[] = {
    kRadiansPerDegree,
    computation::FromBits({0x3F9D, 0xE8977C0000000000}),
    computation::FromBits({0x3FC3, 0xE8977C0000000000}),
};

void BM_InvoluteAt(benchmark::State& state) {
  const Extended x = kSingleAngle[state.range(0)];
  const char* const labels[] = {"1 deg", "2^-98, cube", "2^-60, 256 bits"};
  state.SetLabel(labels[state.range(0)]);
  for (auto _ : state) benchmark::DoNotOptimize(computation::Involute(x));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InvoluteAt)->DenseRange(0, 2);

}  // namespace

BENCHMARK_MAIN();
