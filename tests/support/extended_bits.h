// An extended value's bits as text, for the messages of tests and fuzz
// targets and for comparing values bit for bit (the sign of zero included);
// and the few <cmath> functions the tests apply to an Extended, for either
// Extended (long double or SoftExtended).
#pragma once

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include "computation/extended.h"

namespace computation::testing_bits {

// The ten bytes of an extended as "SEEE:MMMMMMMMMMMMMMMM (value)": sign and
// biased exponent, significand, then the value to 21 digits, so that a
// failure shows which bit differs. Equal texts mean equal bits.
inline std::string Bits(Extended v) {
  const ExtendedBits bits = ToBits(v);
  char out[64];
  std::snprintf(out, sizeof out, "%04X:%016" PRIX64 " (%.21Lg)", bits.signExponent,
                bits.significand, static_cast<long double>(v));
  return out;
}

// std::nextafter: the next extended value after from in the direction of to.
inline Extended NextAfter(Extended from, Extended to) {
#ifndef INVOLUTE_SOFT_EXTENDED
  return std::nextafter(from, to);
#else
  {
    if (IsNan(from) || IsNan(to)) return from + to;
    if (from == to) return to;
    if (from == 0) {  // the smallest subnormal, with to's sign
      const Extended tiny = FromBits({0x0000, 1});
      return to < 0 ? -tiny : tiny;
    }
    ExtendedBits b = ToBits(from);
    const bool away = (from < to) != SignBit(from);  // away from zero
    int biased = b.signExponent & 0x7FFF;
    if (away) {
      if (++b.significand == 0) {
        b.significand = std::uint64_t{1} << 63;
        ++biased;
      } else if (biased == 0 && b.significand >> 63 != 0) {
        biased = 1;  // the largest subnormal's successor is the smallest normal
      }
    } else {
      if (biased == 1 && b.significand == std::uint64_t{1} << 63) {
        biased = 0;
        b.significand = ~std::uint64_t{0} >> 1;
      } else if (biased != 0 && b.significand == std::uint64_t{1} << 63) {
        b.significand = ~std::uint64_t{0};
        --biased;
      } else {
        --b.significand;
      }
    }
    b.signExponent = static_cast<std::uint16_t>((b.signExponent & 0x8000) | biased);
    return FromBits(b);
  }
#endif
}

// std::ldexp for v * 2^e, e within the normal range (-16382 to 16383), as one
// rounded multiplication.
inline Extended Ldexp(Extended v, int e) {
  return v * FromBits({static_cast<std::uint16_t>(16383 + e), std::uint64_t{1} << 63});
}

}  // namespace computation::testing_bits

#ifdef INVOLUTE_SOFT_EXTENDED
namespace computation {
// A SoftExtended in test messages and GoogleTest's failure output, as Bits
// writes it.
inline std::ostream& operator<<(std::ostream& os, SoftExtended v) {
  return os << testing_bits::Bits(v);
}
}  // namespace computation
#endif
