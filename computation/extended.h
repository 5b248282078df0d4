// The extended type the numeric core computes in, and access to its bits.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "computation/soft_extended.h"

// The core computes in the x87 80-bit extended format (64-bit significand,
// 15-bit exponent): every rounding the program promises is a rounding to
// that format. Where long double is that format (GCC or Clang on x86 and
// x86-64, Linux or MinGW), Extended is long double and the x87 unit computes.
// Elsewhere (AArch64's 128-bit long double) Extended is SoftExtended, the
// same format computed bit for bit in integer arithmetic, so that every build
// gives the same results.
// Defining INVOLUTE_SOFT_EXTENDED chooses SoftExtended on x86 too, to test
// and measure it there.
#if !defined(INVOLUTE_SOFT_EXTENDED) &&                                         \
    !(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381 && \
      (defined(__x86_64__) || defined(__i386__)))
#define INVOLUTE_SOFT_EXTENDED 1
#endif

namespace computation {

#ifdef INVOLUTE_SOFT_EXTENDED
using Extended = SoftExtended;
// The core's constants (the powers of ten, pi/180) are written as long double
// literals with 64-bit significands: a long double narrower than that (a
// plain double, as on MSVC or Apple's ARM64) would round them before
// SoftExtended sees them.
static_assert(LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384,
              "SoftExtended takes the program's constants from long double literals: it needs a "
              "long double with at least the x87 format's significand and exponent range "
              "(x87 or IEEE binary128).");
#else
using Extended = long double;
static_assert(std::numeric_limits<Extended>::is_iec559);
#endif

// The x87 format's fields: the sign (bit 15 of signExponent), the biased
// exponent (bits 0-14, bias 16383) and the 64-bit significand with its
// explicit integer bit (bit 63), as the format stores them.
struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};

// ToBits(v): the fields of v, bit for bit (the sign of zero and NaN payloads
// included).
// FromBits(bits): the value with exactly those fields; the inverse of ToBits.
// Patterns the x87 unit treats as invalid (an unnormal: integer bit clear
// with a non-zero biased exponent) come back as they are.
#ifdef INVOLUTE_SOFT_EXTENDED
constexpr ExtendedBits ToBits(Extended v) noexcept { return {v.signExponent(), v.significand()}; }
constexpr Extended FromBits(ExtendedBits bits) noexcept {
  return SoftExtended::FromFields(bits.signExponent, bits.significand);
}
#else
inline ExtendedBits ToBits(Extended v) noexcept {
  unsigned char b[10];
  std::memcpy(b, &v, sizeof b);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, b, 8);
  bits.signExponent = static_cast<std::uint16_t>(b[8] | b[9] << 8);
  return bits;
}
inline Extended FromBits(ExtendedBits bits) noexcept {
  unsigned char b[sizeof(Extended)] = {};
  std::memcpy(b, &bits.significand, 8);
  b[8] = static_cast<unsigned char>(bits.signExponent & 0xFF);
  b[9] = static_cast<unsigned char>(bits.signExponent >> 8);
  Extended v;
  std::memcpy(&v, b, sizeof v);
  return v;
}
#endif

// The classification and sign functions the core needs, for either Extended:
// what std::isnan, std::isinf, std::isfinite, std::signbit, std::fabs, std::fpclassify
// (FP_NAN, FP_INFINITE, FP_ZERO, FP_SUBNORMAL, FP_NORMAL) give for long
// double. None raises a floating-point flag, not even for a NaN.
#ifdef INVOLUTE_SOFT_EXTENDED
constexpr bool IsNan(Extended v) noexcept { return v.isNan(); }
constexpr bool IsInf(Extended v) noexcept { return v.isInf(); }
constexpr bool IsFinite(Extended v) noexcept { return !v.isInf() && !v.isNan(); }
constexpr bool SignBit(Extended v) noexcept { return v.signBit(); }
constexpr Extended Abs(Extended v) noexcept { return v.abs(); }
constexpr int Classify(Extended v) noexcept {
  if (v.isNan()) return FP_NAN;
  if (v.isInf()) return FP_INFINITE;
  if (v.isZero()) return FP_ZERO;
  return v.isSubnormal() ? FP_SUBNORMAL : FP_NORMAL;
}
#else
inline bool IsNan(Extended v) noexcept { return std::isnan(v); }
inline bool IsInf(Extended v) noexcept { return std::isinf(v); }
inline bool IsFinite(Extended v) noexcept { return std::isfinite(v); }
inline bool SignBit(Extended v) noexcept { return std::signbit(v); }
inline Extended Abs(Extended v) noexcept { return std::fabs(v); }
inline int Classify(Extended v) noexcept { return std::fpclassify(v); }
#endif

}  // namespace computation
