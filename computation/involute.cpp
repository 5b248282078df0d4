// Involute, correctly rounded in integer arithmetic, and FindAlfa, its inverse.
#include "computation/involute.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "computation/involute_detail.h"
#include "computation/involute_wide.h"

namespace computation {

namespace {

using wide::Fixed;
using wide::Float;
using wide::Limb;

// --- Involute --------------------------------------------------------------
//
// tan(x) - x is computed from its power series, in N-limb integer arithmetic
// (involute_wide.h), never as a difference of two close numbers:
//  - x < 3/4:   tan x - x = (sin x - x cos x) / cos x = x^3 A(x^2) / C(x^2),
//               A(s) = sum (-1)^k s^k / ((2k + 3) (2k + 1)!), A(0) = 1/3,
//               C(s) = sum (-1)^k s^k / (2k)!, the cosine;
//  - x >= 3/4:  with d = pi/2 - x, tan x = cos d / sin d
//               = C(d^2) / (d S(d^2)), S(s) = sum (-1)^k s^k / (2k + 1)!,
//               and then tan x - x, which cancels at most 3 bits (at 3/4).
// Over the series' ranges s <= 0.674 (d <= pi/2 - 3/4), and each term is at
// most s/2 <= 0.337 of the one before (the cosine's first ratio; every other
// ratio is at most s/6 <= 0.113), so the sum of the odd terms is a fraction
// of the sum of the even ones and the unsigned fixed-point form suffices. The
// complement d is exact to 2^-(64 N + 120) from a pi computed with two more
// limbs, and no extended x lies nearer pi/2 than 2^-66, so d keeps its
// relative precision where tan x is huge.
//
// The result's relative error is below 2^-(64 N - 24), a wide margin over
// the sum of the steps' errors (at most about 2^-(64 N - 14): a few units of
// the last place per operation, some 40 along the longest Horner chain, the
// division's 2^-(64 N - 10)). It is rounded to the extended format when that
// error cannot straddle a rounding boundary; otherwise it is computed again
// with twice the limbs (Ziv's strategy). tan x - x is transcendental for
// every non-zero extended x, so it is never a boundary itself and more limbs
// always decide in the end: 128 bits decide all but about 2^-38 of the
// arguments, 256 bits every argument tried. Below 2^-97 no series is needed:
// the exact x^3 / 3 decides (Cube). The solver uses the series at one limb,
// without the rounding (SolverExcess).

// The series' coefficients and pi/2, for N limbs.
template <int N>
struct Tables {
  static constexpr int kMax = 8 * N + 8;  // more than the terms that are not 0
  Fixed<N> a[kMax], c[kMax], s[kMax];     // the coefficients of A, C and S
  int terms = 0;                          // the coefficients not 0, all three
  // needed[j]: the terms that count for an argument v < 2^-j, those whose
  // largest coefficient times 2^-jk is not below the last place. The rest
  // fall by more than half at each step, so together they are below it too.
  int needed[64 * N] = {};
  Fixed<N + 2> half_pi;
};

// pi/2 = 8 atan(1/5) - 2 atan(1/239) (Machin), the two series summed term by
// term, positive and negative terms apart; each term's error is below one
// unit of the last place, so the sum's is below 2^-(64 M - 12).
template <int M>
constexpr Fixed<M> HalfPi() {
  Fixed<M> atan[2];
  const Limb base[2] = {5, 239};
  for (int b = 0; b < 2; ++b) {
    Fixed<M> plus, minus;
    Fixed<M> power = wide::DivSmall(wide::FixedOne<M>(), base[b]);  // base^-(2k+1)
    for (Limb k = 0; !wide::IsZero(power); ++k) {
      const Fixed<M> term = wide::DivSmall(power, 2 * k + 1);
      if (k % 2 == 0) {
        plus = wide::Add(plus, term);
      } else {
        minus = wide::Add(minus, term);
      }
      power = wide::DivSmall(power, base[b] * base[b]);
    }
    atan[b] = wide::Sub(plus, minus);
  }
  return wide::Sub(wide::ShiftLeft(atan[0], 3), wide::ShiftLeft(atan[1], 1));
}

// The coefficients by their recurrences; each is truncated once per step, so
// it is within two units of the last place.
template <int N>
constexpr Tables<N> MakeTables() {
  Tables<N> t;
  Fixed<N> c = wide::FixedOne<N>();  // 1 / (2k)!
  Fixed<N> s = c;                    // 1 / (2k + 1)!
  while (!wide::IsZero(c)) {
    const int k = t.terms++;
    if (t.terms > Tables<N>::kMax) throw "Tables::kMax is too small";
    t.c[k] = c;
    t.s[k] = s;
    t.a[k] = wide::DivSmall(s, 2 * k + 3);
    c = wide::DivSmall(s, 2 * k + 2);
    s = wide::DivSmall(c, 2 * k + 3);
  }
  // A coefficient times 2^-jk truncates to 0 when it has at most jk bits.
  for (int j = 0; j < 64 * N; ++j) {
    int n = t.terms;
    while (n > 1 && 64 * N - wide::LeadingZeros(t.c[n - 1]) <= j * (n - 1)) --n;
    t.needed[j] = n;
  }
  t.half_pi = HalfPi<N + 2>();
  return t;
}

// The tables for N limbs. The compiler computes those of the first two
// attempts. The wider ones, rarely needed, are constant-initialised where the
// compiler evaluates them within its limits (GCC does; clang leaves the
// widest to run time, on its first use): as constants they also spare GCC
// optimising their construction, which was most of this file's build time.
template <int N>
const Tables<N>& TablesFor() {
  if constexpr (N <= 4) {
    static constexpr Tables<N> kTables = MakeTables<N>();
    return kTables;
  } else {
    static const Tables<N> tables = MakeTables<N>();
    return tables;
  }
}

// The number of terms the series need at v (v < 1).
template <int N>
int TermsAt(const Tables<N>& t, const Fixed<N>& v) {
  const int j = wide::LeadingZeros(v) - 2;  // v < 2^-j
  return t.needed[j < 64 * N ? j : 64 * N - 1];
}

// P = sum (-1)^k p[k] v^k and Q = sum (-1)^k q[k] v^k over the first n
// coefficients, as even part minus v times odd part, each part by Horner's
// rule in v^2 with positive terms only: four chains of n / 2 steps that the
// processor overlaps, where one Horner's rule would be a chain of 2 n.
template <int N>
void Alternating(const Fixed<N>* p, const Fixed<N>* q, int n, const Fixed<N>& v, Fixed<N>* P,
                 Fixed<N>* Q) {
  const Fixed<N> w = wide::Mul(v, v);
  Fixed<N> p_even, p_odd, q_even, q_odd;
  for (int k = (n - 1) | 1; k >= 1; k -= 2) {
    if (k < n) {
      p_odd = wide::Add(p[k], wide::Mul(w, p_odd));
      q_odd = wide::Add(q[k], wide::Mul(w, q_odd));
    }
    p_even = wide::Add(p[k - 1], wide::Mul(w, p_even));
    q_even = wide::Add(q[k - 1], wide::Mul(w, q_even));
  }
  *P = wide::Sub(p_even, wide::Mul(v, p_odd));
  *Q = wide::Sub(q_even, wide::Mul(v, q_odd));
}

// An approximation of |tan(x) - x|, with x = m 2^(exponent - 63), 2^63 <= m
// < 2^64, exponent <= 0 (0 < x < 2), and whether tan(x) - x is negative
// (only past pi/2).
template <int N>
struct Approximation {
  Float<N> value;
  bool negative = false;
};

template <int N>
Float<N> FromSignificand(std::uint64_t m, int exponent) {
  Float<N> r;
  r.f.w[N - 1] = m >> 1;
  if constexpr (N > 1) r.f.w[N - 2] = m << 63;  // one limb drops m's last bit
  r.e = exponent;
  return r;
}

template <int N>
Approximation<N> Approximate(std::uint64_t m, int exponent) {
  const Tables<N>& t = TablesFor<N>();
  const Float<N> x = FromSignificand<N>(m, exponent);
  if (exponent < -1 || (exponent == -1 && m < 0xC000000000000000)) {  // x < 3/4
    const Float<N> x2 = wide::Mul(x, x);
    const Fixed<N> s = wide::ToFixed(x2);
    Fixed<N> a_sum, c_sum;
    Alternating(t.a, t.c, TermsAt(t, s), s, &a_sum, &c_sum);
    const Float<N> a = wide::Normalize<N>(a_sum, 0);
    const Float<N> c = wide::Normalize<N>(c_sum, 0);
    return {wide::Div(wide::Mul(wide::Mul(x2, x), a), c)};
  }
  // x as a Fixed<N + 2>: its 64 bits at exponent -1 or 0.
  Fixed<N + 2> xf;
  const int shift = 64 * (N + 2) - 65 + exponent;  // where m's lowest bit goes
  xf.w[shift / 64] = m << (shift % 64);
  if (shift % 64 != 0) xf.w[shift / 64 + 1] = m >> (64 - shift % 64);
  const bool past_pole = wide::Less(t.half_pi, xf);
  const Float<N> d =
      wide::Normalize<N>(past_pole ? wide::Sub(xf, t.half_pi) : wide::Sub(t.half_pi, xf), 0);
  const Fixed<N> d2 = wide::ToFixed(wide::Mul(d, d));
  Fixed<N> c_sum, s_sum;
  Alternating(t.c, t.s, TermsAt(t, d2), d2, &c_sum, &s_sum);
  const Float<N> c = wide::Normalize<N>(c_sum, 0);
  const Float<N> s = wide::Normalize<N>(s_sum, 0);
  const Float<N> cot = wide::Div(c, wide::Mul(d, s));
  // Past pi/2, tan x = -cot |d| and tan x - x = -(cot |d| + x).
  if (past_pole) return {wide::Add(cot, x), true};
  return {wide::Sub(cot, x)};
}

// The extended value nearest to v, negated if negative, when v's relative
// error 2^-(64 N - 24) cannot reach a boundary between two roundings;
// false when it can (unless forced: then v's own rounding). Subnormal results
// are rounded on their own grid.
template <int N>
bool Round(const Approximation<N>& v, bool forced, ExtendedBits* out) {
  constexpr int kTop = 64 * N - 2;  // the position of f's integer bit
  const Fixed<N>& f = v.value.f;
  const int e = v.value.e;  // v = f 2^e, 1 <= f < 2
  const std::uint16_t sign = v.negative ? 0x8000 : 0;
  if (e > 16383) return false;  // beyond the format; no argument comes here
  if (e < -16446) {
    // Below half the smallest subnormal, 2^-16446, by more than the error.
    *out = {sign, 0};
    return true;
  }
  // Below the normal range the last place is 2^-16445: fewer bits are kept.
  const int drop = kTop - 63 + (e < -16382 ? -16382 - e : 0);  // <= kTop + 1
  Fixed<N> error;
  error.w[0] = forced ? 0 : Limb{1} << 24;  // > f 2^(kTop - 64 N + 24), with room
  Fixed<N> half;
  half.w[(drop - 1) / 64] = Limb{1} << ((drop - 1) % 64);
  // Both ends of the error's interval, rounded half up: equal when no
  // boundary lies between them. f < 2^(kTop + 1) and half <= 2^kTop leave
  // room in the top limb.
  const Fixed<N> low = wide::ShiftRight(wide::Add(wide::Sub(f, error), half), drop);
  const Fixed<N> high = wide::ShiftRight(wide::Add(wide::Add(f, error), half), drop);
  for (int i = 0; i < N; ++i)
    if (low.w[i] != high.w[i]) return false;
  // The kept bits: at most 2^64 (a carry into the next binade).
  std::uint64_t significand = high.w[0];
  int biased = e + 16383;
  if (N > 1 && high.w[1] != 0) {
    significand = std::uint64_t{1} << 63;
    ++biased;
  }
  if (e < -16382) {
    // Subnormal, or rounded up to the smallest normal.
    biased = significand >> 63 ? 1 : 0;
  }
  *out = {static_cast<std::uint16_t>(sign | biased), significand};
  return true;
}

template <int N>
bool InvoluteWith(std::uint64_t m, int exponent, bool negate, bool forced, ExtendedBits* out) {
  Approximation<N> v = Approximate<N>(m, exponent);
  v.negative = v.negative != negate;
  return Round(v, forced, out);
}

// Below this exponent (x < 2^-97) tan x - x = x^3 / 3 (1 + t) with
// 0 < t < x^2 < 2^-194, too little to move the exact x^3 / 3 across anything
// but the boundary it may lie on.
constexpr int kCubeExponent = -97;

// tan(x) - x for x = m 2^(exponent - 63) < 2^-97, negated if negate, exactly
// rounded: x^3 / 3 = (q + rest / 3) 2^(3 exponent - 189), q = m^3 div 3, is
// rounded on the part kept from q, upwards when the dropped part of q is at
// least half a unit: the remainder and t only ever add to it, and together
// they add less than one unit of q.
ExtendedBits Cube(std::uint64_t m, int exponent, bool negate) {
  const std::uint16_t sign = negate ? 0x8000 : 0;
  Fixed<3> cube;  // m^3, an integer (the fixed-point scale does not matter)
  const wide::U128 square = wide::U128{m} * m;
  const wide::U128 low = wide::U128{static_cast<Limb>(square)} * m;
  const wide::U128 high = wide::U128{static_cast<Limb>(square >> 64)} * m + (low >> 64);
  cube.w[0] = static_cast<Limb>(low);
  cube.w[1] = static_cast<Limb>(high);
  cube.w[2] = static_cast<Limb>(high >> 64);
  const Fixed<3> q = wide::DivSmall(cube, 3);
  const int top = 191 - wide::LeadingZeros(q);  // 2^top <= q < 2^(top + 1)
  const int e = top + 3 * exponent - 189;       // 2^e <= x^3 / 3 < 2^(e + 1)
  const int drop = top - 63 + (e < -16382 ? -16382 - e : 0);
  if (drop > top + 1) return {sign, 0};  // below half the smallest subnormal
  Fixed<3> half;
  half.w[(drop - 1) / 64] = Limb{1} << ((drop - 1) % 64);
  const Fixed<3> kept = wide::ShiftRight(wide::Add(q, half), drop);
  std::uint64_t significand = kept.w[0];
  int biased = e + 16383;
  if (kept.w[1] != 0) {  // rounded up into the next binade
    significand = std::uint64_t{1} << 63;
    ++biased;
  }
  if (e < -16382) biased = significand >> 63 ? 1 : 0;
  return {static_cast<std::uint16_t>(sign | biased), significand};
}

constexpr ExtendedBits kQuietNaN = {0x7FFF, 0xC000000000000000};

}  // namespace

namespace detail {

bool InvoluteWithLimbs(Extended x, int limbs, Extended* result) {
  const ExtendedBits bits = ToBits(x);
  const bool negative = bits.signExponent >> 15;
  const int biased = bits.signExponent & 0x7FFF;
  std::uint64_t m = bits.significand;
  if (m == 0 && biased == 0) {  // +0 and -0
    *result = FromBits({0, 0});
    return true;
  }
  int exponent = biased - 16383;
  if (biased == 0) {  // subnormal: normalise
    const int lz = __builtin_clzll(m);
    m <<= lz;
    exponent = -16382 - lz;
  }
  // Infinities, NaN, the patterns the x87 unit rejects (integer bit clear)
  // and |x| >= 2, outside the angles the program converts.
  if (biased == 0x7FFF || !(m >> 63) || exponent > 0) {
    *result = FromBits(kQuietNaN);
    return true;
  }
  if (exponent < kCubeExponent) {
    *result = FromBits(Cube(m, exponent, negative));
    return true;
  }
  ExtendedBits out{};
  bool decided = false;
  const bool forced = limbs == -kMostInvoluteLimbs;
  switch (limbs < 0 ? -limbs : limbs) {
    case 2:
      decided = InvoluteWith<2>(m, exponent, negative, forced, &out);
      break;
    case 4:
      decided = InvoluteWith<4>(m, exponent, negative, forced, &out);
      break;
    case 8:
      decided = InvoluteWith<8>(m, exponent, negative, forced, &out);
      break;
    case 16:
      decided = InvoluteWith<16>(m, exponent, negative, forced, &out);
      break;
    default:
      return false;
  }
  if (decided) *result = FromBits(out);
  return decided;
}

}  // namespace detail

Extended Involute(Extended x) {
  Extended r{};
  for (int limbs = 2; limbs <= detail::kMostInvoluteLimbs; limbs *= 2)
    if (detail::InvoluteWithLimbs(x, limbs, &r)) return r;
  // Not reached as far as anyone knows: 1024 bits would have to leave
  // tan(x) - x within 2^-1000 of a boundary.
  detail::InvoluteWithLimbs(x, -detail::kMostInvoluteLimbs, &r);
  return r;
}

namespace {

// The polynomial with coefficients c at t, in extended arithmetic: no
// compiler fuses its steps into multiply-adds, so the value is the same bits
// everywhere.
template <std::size_t N>
Extended Horner(const double (&c)[N], Extended t) {
  Extended s = static_cast<Extended>(c[N - 1]);
  for (std::size_t i = N - 1; i-- > 0;) s = s * t + static_cast<Extended>(c[i]);
  return s;
}

// The cube root of v, 0 < v < 2^16384, to a relative 3e-12,
// by the project's own arithmetic (the C libraries' cbrt differ in their
// last bits): v = u 2^(3 q) with 1 <= u < 8, a quadratic start for the root
// of u good to 1.2e-3, and two of Newton's steps, each squaring the
// relative error: within 3e-12, far inside the start value's 1e-8.
Extended CubeRoot(Extended v) {
  const ExtendedBits bits = ToBits(v);
  const int exponent = (bits.signExponent & 0x7FFF) - 16383;
  const int q = exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
  const int r = exponent - 3 * q;  // 0, 1 or 2
  const Extended m = FromBits({static_cast<std::uint16_t>(16383), bits.significand});
  const Extended u = FromBits({static_cast<std::uint16_t>(16383 + r), bits.significand});
  // cbrt(m) on [1, 2] through its values at 1, 1.5 and 2, times cbrt(2^r).
  constexpr double kRootOfPowerOfTwo[] = {1.0, 1.2599210498948732, 1.5874010519681994};
  Extended y = static_cast<Extended>(kRootOfPowerOfTwo[r]) *
               (static_cast<Extended>(0.6220492092579646) +
                m * (static_cast<Extended>(0.4369656611656165) +
                     m * static_cast<Extended>(-0.05901487042358111)));
  const Extended third = static_cast<Extended>(1.0 / 3);
  for (int i = 0; i < 2; ++i) y = (y + y + u / (y * y)) * third;
  return y * FromBits({static_cast<std::uint16_t>(16383 + q), std::uint64_t{1} << 63});
}

// --- Solver ----------------------------------------------------------------

// tan(d) - d for 0 < d < 2 (d normal): Involute's series at a working
// precision of one limb, good to a relative 2^-56, rounded down. The solver
// needs no more: the residual's error moves the root by less than 2^-56 of
// itself, far below the double the root is returned as. One limb takes a
// fifth of the time of the correctly rounded Involute, and being integer
// arithmetic too it gives the same bits on every platform.
Extended SolverExcess(Extended d) {
  const ExtendedBits bits = ToBits(d);
  const Float<1> v = Approximate<1>(bits.significand, (bits.signExponent & 0x7FFF) - 16383).value;
  const int biased = v.e + 16383;  // >= 1 for every d the solver makes (d > 1e-108)
  return FromBits({static_cast<std::uint16_t>(biased > 0 ? biased : 0), v.f.w[0] << 1});
}

template <bool kCount>
double Solve(double X, double Eps, int* passes) {
  if (kCount) *passes = 0;
  // Quiet comparisons: a NaN X must not raise the invalid-operation flag.
  if (!(std::isgreaterequal(X, kInvoluteMin) && std::islessequal(X, kInvoluteMax)))
    return std::numeric_limits<double>::quiet_NaN();
  if (X == 0) return 0.0;

  // Extended arithmetic only from here on, and Involute: the same bits on
  // every platform. A NaN or negative Eps never ends the passes early; it is
  // not compared in extended, which would raise the invalid-operation flag.
  const bool eps_bounds = std::isgreaterequal(Eps, 0.0);
  const Extended eps = static_cast<Extended>(eps_bounds ? Eps : 0.0);
  const Extended zero = static_cast<Extended>(0.0), one = static_cast<Extended>(1.0);
  const Extended x = static_cast<Extended>(X);
  Extended d = static_cast<Extended>(detail::StartAngle(X));
  for (int pass = 1; pass <= detail::kMaxPasses; ++pass) {
    if (kCount) *passes = pass;
    // Halley's step for f(d) = tan(d) - d - X, with f' = T^2 and
    // f'' = 2 T (1 + T^2), T = tan(d):
    //   c = 2 f f' / (2 f'^2 - f f'') = f T / (T^3 - f (1 + T^2)).
    // From the start value f is tiny against T^3, so the denominator stays
    // positive. f = excess - X cancels only as much as d is close to the
    // root, which is what a residual has to say.
    const Extended excess = SolverExcess(d);
    const Extended tan = excess + d;
    const Extended f = excess - x;
    const Extended t2 = tan * tan;
    const Extended correction = f * tan / (t2 * tan - f * (one + t2));
    d = d - correction;
    const Extended size = correction < zero ? zero - correction : correction;
    if (eps_bounds && size <= eps * d) break;
  }
  return static_cast<double>(d / kRadiansPerDegree);
}

}  // namespace

namespace detail {

double StartAngle(double X) {
  const Extended y = CubeRoot(static_cast<Extended>(3 * X));
  if (y < static_cast<Extended>(kPieceWidth))
    return static_cast<double>(y * Horner(kNearZero, y * y));
  const Piece& p = y < static_cast<Extended>(2 * kPieceWidth)   ? kPieces[0]
                   : y < static_cast<Extended>(3 * kPieceWidth) ? kPieces[1]
                                                                : kPieces[2];
  return static_cast<double>(Horner(p.coefficient, y - static_cast<Extended>(p.centre)));
}

double FindAlfaCounted(double X, double Eps, int* passes) {
  if (passes == nullptr) return Solve<false>(X, Eps, nullptr);
  return Solve<true>(X, Eps, passes);
}

}  // namespace detail

double FindAlfa(double X, double Eps) { return Solve<false>(X, Eps, nullptr); }

}  // namespace computation
