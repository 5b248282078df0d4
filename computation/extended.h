// The numeric core computes in the x87 80-bit extended format (64-bit
// significand). Every rounding the program promises is a rounding to that
// format, so a target whose `long double` is anything else (MSVC's 64-bit
// double, AArch64's 128-bit quad, PowerPC's double-double) would compute
// other results silently. Refuse it here instead.
#pragma once

#include <cfloat>
#include <limits>

namespace computation {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::is_iec559 && LDBL_MANT_DIG == 64 &&
                  LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "This program computes in the x87 80-bit extended format: it needs a "
              "compiler whose long double is that format (GCC or Clang on x86 or "
              "x86-64, Linux or MinGW). MSVC and non-x86 targets are not supported.");

}  // namespace computation
