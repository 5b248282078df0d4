// FindAlfa against two other ways of solving tan(a) - a = X, and Involute.
//
//   OldFindAlfa   the program's first solver, kept here only as the baseline:
//                 Newton in doubles from 80 degrees, tangent as sinl / cosl,
//                 stopping on an absolute residual below Eps = 1e-6.
//   Boost         boost::math::tools::newton_raphson_iterate on the same
//                 function in extended precision, asked for all 53 bits of a
//                 double; from 80 degrees, and from FindAlfa's own start value.
//
// Each benchmark also reports max_rel_err: the largest |a / a_FindAlfa - 1|
// over its X > 0 (FindAlfa is within 1.2e-16 of the true root, see its tests).
#include <benchmark/benchmark.h>

#include <boost/math/tools/roots.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "computation/involute.h"
#include "computation/involute_detail.h"

namespace {

using computation::Extended;
using computation::kRadiansPerDegree;

constexpr double kEps = computation::kSolverTolerance;  // what the window passes

double OldFindAlfa(double X, double Eps) {
  if (X < 0 || X > 4) return 0;
  double d = 1.3962634015954636;  // 80 degrees
  double e;
  do {
    Extended t = sinl(d) / cosl(d);
    e = static_cast<double>(t - d - X);
    t = sinl(d) / cosl(d);
    d = static_cast<double>(d - e / (t * t));
  } while (std::fabs(e) >= Eps);
  return static_cast<double>(d / kRadiansPerDegree);
}

double BoostFindAlfa(double X, Extended guess) {
  std::uintmax_t iterations = 200;
  const auto f = [X](Extended d) {
    const Extended t = tanl(d);
    return std::make_pair(t - d - X, t * t);
  };
  const Extended d = boost::math::tools::newton_raphson_iterate(
      f, guess, Extended{0}, Extended{1.5}, std::numeric_limits<double>::digits, iterations);
  return static_cast<double>(d / kRadiansPerDegree);
}

double BoostFrom80(double X) { return BoostFindAlfa(X, 80 * kRadiansPerDegree); }
double BoostFromStart(double X) {
  return X == 0 ? 0 : BoostFindAlfa(X, computation::detail::StartAngle(X));
}
double FindAlfa(double X) { return computation::FindAlfa(X, kEps); }
double Old(double X) { return OldFindAlfa(X, kEps); }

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
void BM_OldFindAlfa_Spread(benchmark::State& s) { RunOver(s, Old, Spread()); }
void BM_BoostFrom80_Spread(benchmark::State& s) { RunOver(s, BoostFrom80, Spread()); }
void BM_BoostFromStart_Spread(benchmark::State& s) { RunOver(s, BoostFromStart, Spread()); }
BENCHMARK(BM_FindAlfa_Spread);
BENCHMARK(BM_OldFindAlfa_Spread);
BENCHMARK(BM_BoostFrom80_Spread);
BENCHMARK(BM_BoostFromStart_Spread);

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
BENCHMARK(BM_At<Old>)->Name("BM_OldFindAlfa_At")->DenseRange(0, 5);
BENCHMARK(BM_At<BoostFrom80>)->Name("BM_BoostFrom80_At")->DenseRange(0, 5);

// Involute over 1024 angles evenly from 0 to 90 degrees, both included.
void BM_Involute(benchmark::State& state) {
  std::vector<Extended> xs(1024);
  for (std::size_t i = 0; i < xs.size(); ++i)
    xs[i] = 90.0L * i / (xs.size() - 1) * kRadiansPerDegree;
  for (auto _ : state)
    for (Extended x : xs) benchmark::DoNotOptimize(computation::Involute(x));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(xs.size()));
}
BENCHMARK(BM_Involute);

}  // namespace

BENCHMARK_MAIN();
