// An extended value's bits as text, for the messages of tests and fuzz
// targets and for comparing values bit for bit (the sign of zero included).
#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "computation/extended.h"

namespace computation::testing_bits {

// The ten bytes of an extended as "SEEE:MMMMMMMMMMMMMMMM (value)": sign and
// biased exponent, significand, then the value to 21 digits, so that a
// failure shows which bit differs. Equal texts mean equal bits.
inline std::string Bits(Extended v) {
  unsigned char b[10];
  std::memcpy(b, &v, sizeof b);
  std::uint64_t significand;
  std::memcpy(&significand, b, 8);
  char out[64];
  std::snprintf(out, sizeof out, "%04X:%016" PRIX64 " (%.21Lg)", b[8] | b[9] << 8, significand, v);
  return out;
}

}  // namespace computation::testing_bits
