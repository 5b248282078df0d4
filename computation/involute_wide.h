// Wide binary arithmetic in 64-bit integer limbs, the involute's working precision.
//
// Everything here is integer arithmetic, so a result is the same bits on
// every compiler and C library. The functions are constexpr so that the series'
// coefficients and pi are computed by the compiler from their definitions, not
// copied as digits.
#pragma once

#include <cstdint>

namespace computation::wide {

__extension__ typedef unsigned __int128 U128;
using Limb = std::uint64_t;

// An unsigned fixed-point number, N limbs, two integer bits and 64 N - 2
// fraction bits (0 <= value < 4). Each operation truncates, so its error is
// below one unit of the last fraction bit, 2^-(64 N - 2), five units for the
// product of two Fixed<2>.
template <int N>
struct Fixed {
  Limb w[N] = {};  // little-endian: w[N - 1] holds the two integer bits
};

// The value 1 and 2 in the fixed-point form.
template <int N>
constexpr Fixed<N> FixedOne() {
  Fixed<N> r;
  r.w[N - 1] = Limb{1} << 62;
  return r;
}

template <int N>
constexpr bool IsZero(const Fixed<N>& a) {
  for (int i = 0; i < N; ++i)
    if (a.w[i] != 0) return false;
  return true;
}

// a < b.
template <int N>
constexpr bool Less(const Fixed<N>& a, const Fixed<N>& b) {
  for (int i = N; i-- > 0;)
    if (a.w[i] != b.w[i]) return a.w[i] < b.w[i];
  return false;
}

// a + b, for a + b < 4 (the carry out of the top limb is lost).
template <int N>
constexpr Fixed<N> Add(const Fixed<N>& a, const Fixed<N>& b) {
  if constexpr (N == 2) {
    const Limb low = a.w[0] + b.w[0];
    return {{low, a.w[1] + b.w[1] + (low < a.w[0])}};
  }
  Fixed<N> r;
  Limb carry = 0;
  for (int i = 0; i < N; ++i) {
    const U128 s = U128{a.w[i]} + b.w[i] + carry;
    r.w[i] = static_cast<Limb>(s);
    carry = static_cast<Limb>(s >> 64);
  }
  return r;
}

// a - b, for a >= b.
template <int N>
constexpr Fixed<N> Sub(const Fixed<N>& a, const Fixed<N>& b) {
  if constexpr (N == 2) return {{a.w[0] - b.w[0], a.w[1] - b.w[1] - (a.w[0] < b.w[0])}};
  Fixed<N> r;
  Limb borrow = 0;
  for (int i = 0; i < N; ++i) {
    const U128 d = U128{a.w[i]} - b.w[i] - borrow;
    r.w[i] = static_cast<Limb>(d);
    borrow = static_cast<Limb>(d >> 64) & 1;
  }
  return r;
}

// a * 2^-k, truncated; k >= 0.
template <int N>
constexpr Fixed<N> ShiftRight(const Fixed<N>& a, int k) {
  Fixed<N> r;
  const int limbs = k / 64, bits = k % 64;
  for (int i = 0; i + limbs < N; ++i) {
    Limb v = a.w[i + limbs] >> bits;
    if (bits != 0 && i + limbs + 1 < N) v |= a.w[i + limbs + 1] << (64 - bits);
    r.w[i] = v;
  }
  return r;
}

// a * 2^k, for a * 2^k < 4; k >= 0.
template <int N>
constexpr Fixed<N> ShiftLeft(const Fixed<N>& a, int k) {
  Fixed<N> r;
  const int limbs = k / 64, bits = k % 64;
  for (int i = N; i-- > limbs;) {
    Limb v = a.w[i - limbs] << bits;
    if (bits != 0 && i - limbs - 1 >= 0) v |= a.w[i - limbs - 1] >> (64 - bits);
    r.w[i] = v;
  }
  return r;
}

// The number of zero bits above the highest set bit (64 N for zero).
template <int N>
constexpr int LeadingZeros(const Fixed<N>& a) {
  for (int i = N; i-- > 0;)
    if (a.w[i] != 0) return (N - 1 - i) * 64 + __builtin_clzll(a.w[i]);
  return 64 * N;
}

// a * b, truncated; for a * b < 4.
template <int N>
constexpr Fixed<N> Mul(const Fixed<N>& a, const Fixed<N>& b) {
  if constexpr (N == 2) {
    // The loop below without the product of the two low limbs, which adds
    // less than four units of the last place: the error stays below five.
    const U128 cross1 = U128{a.w[1]} * b.w[0];
    const U128 cross2 = U128{a.w[0]} * b.w[1];
    const Limb middle = static_cast<Limb>(cross1) + static_cast<Limb>(cross2);
    const Limb carry = middle < static_cast<Limb>(cross1);
    const U128 high = U128{a.w[1]} * b.w[1] + (cross1 >> 64) + (cross2 >> 64) + carry;
    return {{static_cast<Limb>(high) << 2 | middle >> 62, static_cast<Limb>(high >> 62)}};
  }
  Limb p[2 * N] = {};
  for (int i = 0; i < N; ++i) {
    Limb carry = 0;
    for (int j = 0; j < N; ++j) {
      const U128 t = U128{a.w[i]} * b.w[j] + p[i + j] + carry;
      p[i + j] = static_cast<Limb>(t);
      carry = static_cast<Limb>(t >> 64);
    }
    p[i + N] = carry;
  }
  // The product has 2 (64 N - 2) fraction bits: keep the top ones.
  Fixed<N> r;
  for (int i = 0; i < N; ++i) r.w[i] = (p[i + N - 1] >> 62) | (p[i + N] << 2);
  return r;
}

// a / d, truncated; d > 0.
template <int N>
constexpr Fixed<N> DivSmall(const Fixed<N>& a, Limb d) {
  Fixed<N> r;
  U128 rest = 0;
  for (int i = N; i-- > 0;) {
    const U128 v = (rest << 64) | a.w[i];
    r.w[i] = static_cast<Limb>(v / d);
    rest = v % d;
  }
  return r;
}

// f * 2^e with f a normalised Fixed<N> (1 <= f < 2) and an int exponent that
// never overflows for the core's arguments. Each operation's relative error is
// below 2^-(64 N - 6), a division's below 2^-(64 N - 10).
template <int N>
struct Float {
  Fixed<N> f;  // 1 <= f < 2, or f = 0 for the value 0
  int e = 0;
};

// v * 2^e as a Float<N>, v < 4; M >= N. The bits of v below the kept ones
// are dropped.
template <int N, int M>
constexpr Float<N> Normalize(const Fixed<M>& v, int e) {
  static_assert(M >= N);
  Float<N> r;
  const int lz = LeadingZeros(v);
  if (lz == 64 * M) return r;
  Fixed<M> s = lz >= 1 ? ShiftLeft(v, lz - 1) : ShiftRight(v, 1);
  for (int i = 0; i < N; ++i) r.f.w[i] = s.w[i + M - N];
  r.e = e - (lz - 1);
  return r;
}

// a as a Fixed<N>, truncated; for 0 <= a < 4.
template <int N>
constexpr Fixed<N> ToFixed(const Float<N>& a) {
  if (a.e >= 0) return ShiftLeft(a.f, a.e);
  if (a.e <= -64 * N) return Fixed<N>{};
  return ShiftRight(a.f, -a.e);
}

template <int N>
constexpr Float<N> Mul(const Float<N>& a, const Float<N>& b) {
  Float<N> r{Mul(a.f, b.f), a.e + b.e};
  if (r.f.w[N - 1] >> 63) r.f = ShiftRight(r.f, 1), ++r.e;
  return r;
}

// 1 / b.f, 1/2 < result <= 1, to a relative 2^-(64 N - 10): a quotient of
// the top limb good to 2^-61, then Newton's y (2 - b y), which squares the
// error at each step, until the error is below 2^-(64 N - 8) before the
// steps' own truncations (up to five units of the last place each).
template <int N>
constexpr Fixed<N> Reciprocal(const Fixed<N>& b) {
  Fixed<N> y;
  y.w[N - 1] = static_cast<Limb>((U128{1} << 124) / b.w[N - 1]);
  Fixed<N> two;
  two.w[N - 1] = Limb{1} << 63;
  for (int bits = 61; bits < 64 * N - 8; bits *= 2) y = Mul(y, Sub(two, Mul(b, y)));
  return y;
}

template <int N>
constexpr Float<N> Div(const Float<N>& a, const Float<N>& b) {
  Float<N> r{Mul(a.f, Reciprocal(b.f)), a.e - b.e};
  if (!(r.f.w[N - 1] >> 62)) r.f = ShiftLeft(r.f, 1), --r.e;
  return r;
}

// a + b, both >= 0, a.e >= b.e.
template <int N>
constexpr Float<N> Add(const Float<N>& a, const Float<N>& b) {
  const int k = a.e - b.e;
  Float<N> r{Add(a.f, k < 64 * N ? ShiftRight(b.f, k) : Fixed<N>{}), a.e};
  if (r.f.w[N - 1] >> 63) r.f = ShiftRight(r.f, 1), ++r.e;
  return r;
}

// a - b, for a > b >= 0 and a.e >= b.e.
template <int N>
constexpr Float<N> Sub(const Float<N>& a, const Float<N>& b) {
  const int k = a.e - b.e;
  return Normalize<N>(Sub(a.f, k < 64 * N ? ShiftRight(b.f, k) : Fixed<N>{}), a.e);
}

}  // namespace computation::wide
