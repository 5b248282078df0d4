// Shared by the number text tests: an extended value's bits as text.
#pragma once

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "computation/extended.h"

namespace computation::testing_bits {

// The ten bytes of an extended as "SEEE:MMMMMMMMMMMMMMMM" (sign and biased
// exponent, significand), so that a failure shows which bit differs.
inline std::string Bits(Extended v) {
  unsigned char b[10];
  std::memcpy(b, &v, sizeof b);
  std::uint64_t significand;
  std::memcpy(&significand, b, 8);
  char out[32];
  std::snprintf(out, sizeof out, "%04X:%016" PRIX64, b[8] | b[9] << 8, significand);
  return out;
}

}  // namespace computation::testing_bits
