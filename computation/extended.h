// The extended type the numeric core computes in, and access to its bits.
//
// The core computes in the x87 80-bit extended format (64-bit significand).
// Every rounding the program promises is a rounding to that format, so a
// target whose `long double` is anything else (MSVC's 64-bit double,
// AArch64's 128-bit quad, PowerPC's double-double) would compute other
// results silently. Refuse it here instead.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

namespace computation {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::is_iec559 && LDBL_MANT_DIG == 64 &&
                  LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "This program computes in the x87 80-bit extended format: it needs a "
              "compiler whose long double is that format (GCC or Clang on x86 or "
              "x86-64, Linux or MinGW). MSVC and non-x86 targets are not supported.");

// The x87 format's fields: the sign (bit 15 of signExponent), the biased
// exponent (bits 0-14, bias 16383) and the 64-bit significand with its
// explicit integer bit (bit 63), as the format stores them.
struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};

// ToBits(v): the fields of v, bit for bit (the sign of zero and NaN payloads
// included).
inline ExtendedBits ToBits(Extended v) noexcept {
  unsigned char b[10];
  std::memcpy(b, &v, sizeof b);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, b, 8);
  bits.signExponent = static_cast<std::uint16_t>(b[8] | b[9] << 8);
  return bits;
}

// FromBits(bits): the value with exactly those fields; the inverse of ToBits.
// Patterns the x87 unit treats as invalid (an unnormal: integer bit clear
// with a non-zero biased exponent) come back as they are.
inline Extended FromBits(ExtendedBits bits) noexcept {
  unsigned char b[sizeof(Extended)] = {};
  std::memcpy(b, &bits.significand, 8);
  b[8] = static_cast<unsigned char>(bits.signExponent & 0xFF);
  b[9] = static_cast<unsigned char>(bits.signExponent >> 8);
  Extended v;
  std::memcpy(&v, b, sizeof v);
  return v;
}

}  // namespace computation
