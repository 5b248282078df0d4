// The arguments of Involute hardest to round that its tests know, with the
// extended nearest to tan(x) - x for each: for involute_rounding_test, and
// for any test that compares Involute across builds.
#pragma once

#include <cstdint>
#include <ostream>

#include "computation/extended.h"

namespace computation::testing_hard {

struct HardRow {
  ExtendedBits x;
  ExtendedBits involute;  // the extended nearest to tan(x) - x
  int first_decides;      // the fewest limbs that decide it (0: no series needed)
  const char* reason;
};
inline void PrintTo(const HardRow& r, std::ostream* os) { *os << r.reason; }

// m = 0xE8977C0000000000 = 3 n 2^42 with n = 1270261 makes 9 n^3 =
// 0x1000040E8CD377735 odd and of 65 bits, so for x = m 2^(E - 63) the
// leading term x^3 / 3 = 9 n^3 2^(3 E - 63) is exactly a midpoint between two
// extended values (significands ...9A and ...9B). tan x - x lies above it by
// about 2 x^2 / 5 of itself: it rounds up, away from the even neighbour, and
// only the x^5 term says so. The smaller x, the closer to the midpoint.
inline constexpr std::uint64_t kMidpointCube = 0xE8977C0000000000;

inline constexpr HardRow kHardRows[] = {
    // The midpoint family, from exact cubes to the series.
    {.x = {0x3F9D, kMidpointCube},
     .involute = {0x3EDA, 0x80002074669BBB9B},
     .first_decides = 2,
     .reason = "x < 2^-97: the exact cube path; 2^-196 of itself from the midpoint"},
    {.x = {0x3F9E, kMidpointCube},
     .involute = {0x3EDD, 0x80002074669BBB9B},
     .first_decides = 4,
     .reason = "x >= 2^-97: the first x of the series; 2^-194 from the midpoint"},
    {.x = {0x3FC3, kMidpointCube},
     .involute = {0x3F4C, 0x80002074669BBB9B},
     .first_decides = 4,
     .reason = "2^-60 <= x < 2^-59: 2^-120 from the midpoint"},
    {.x = {0x3FCB, kMidpointCube},
     .involute = {0x3F64, 0x80002074669BBB9B},
     .first_decides = 4,
     .reason = "2^-52 <= x < 2^-51: 2^-104, the last x that 128 bits leave open"},
    {.x = {0x3FCC, kMidpointCube},
     .involute = {0x3F67, 0x80002074669BBB9B},
     .first_decides = 2,
     .reason = "2^-51 <= x < 2^-50: 2^-102, 128 bits decide"},
    {.x = {0x3FD7, kMidpointCube},
     .involute = {0x3F88, 0x80002074669BBB9B},
     .first_decides = 2,
     .reason = "2^-40 <= x < 2^-39: 2^-80"},
    // Exact cubes elsewhere.
    {.x = {0x3F9C, 0xC000000000000000},
     .involute = {0x3ED6, 0x9000000000000000},
     .first_decides = 2,
     .reason = "x = 3 2^-100: x^3 / 3 = 9 2^-300 exactly, the excess below half a unit"},
    {.x = {0x2A96, 0xC000000000000000},
     .involute = {0x0000, 0x0000000000000005},
     .first_decides = 2,
     .reason = "x = 3 2^-5482: x^3 / 3 = 4.5 smallest subnormals, rounds up to 5, not to even 4"},
    {.x = {0x2A95, 0xB89BA24891F7B2E6},
     .involute = {0x0000, 0x0000000000000000},
     .first_decides = 2,
     .reason = "the last x whose x^3 / 3 is below half the smallest subnormal: 0"},
    {.x = {0x2A95, 0xB89BA24891F7B2E7},
     .involute = {0x0000, 0x0000000000000001},
     .first_decides = 2,
     .reason = "the first x above it: the smallest subnormal"},
    {.x = {0x0000, 0x0000000000000001},
     .involute = {0x0000, 0x0000000000000000},
     .first_decides = 2,
     .reason = "the smallest subnormal angle: 0"},
    {.x = {0x8000, 0x0000000000000000},
     .involute = {0x0000, 0x0000000000000000},
     .first_decides = 2,
     .reason = "-0: +0"},
    // Where the method changes: the complement pi/2 - x from 3/4 on.
    {.x = {0x3FFE, 0xBFFFFFFFFFFFFFFF},
     .involute = {0x3FFC, 0xB9F46C221DDD7C15},
     .first_decides = 2,
     .reason = "the last x below 3/4: the sine and cosine series of x"},
    {.x = {0x3FFE, 0xC000000000000000},
     .involute = {0x3FFC, 0xB9F46C221DDD7C18},
     .first_decides = 2,
     .reason = "x = 3/4: the series of pi/2 - x"},
    // The pole.
    {.x = {0x3FFF, 0xC90FDAA22168C234},
     .involute = {0x403E, 0xA686780675D73F73},
     .first_decides = 2,
     .reason = "the largest accepted angle, just below 90 degrees: 1.2e19"},
    {.x = {0x3FFF, 0xC90FDAA22168C235},
     .involute = {0xC040, 0x8A51E04DAABDA35F},
     .first_decides = 2,
     .reason = "90 degrees, 2.5e-20 past pi/2: -3.98679762981e19"},
    // The closest of 1.2e8 random angles (involute_hard_search, seeds 11 to 14,
    // 3e7 each), 2^-27 to 2^-26 units of the last place from a midpoint.
    {.x = {0x3FBF, 0x96C5DF908F6C8A4E},
     .involute = {0x3F3E, 0x8B7687D2CE448C00},
     .first_decides = 2,
     .reason = "6.39e-20 rad: 6.09e-09 units of the last place from the midpoint"},
    {.x = {0x3FFF, 0xC45517259AEFF83A},
     .involute = {0x4003, 0xCC2458D6F5C3B881},
     .first_decides = 2,
     .reason = "1.53 rad: 8.32e-09 units of the last place from the midpoint"},
    {.x = {0x3FFC, 0x9F84ACA7808B2B44},
     .involute = {0x3FF5, 0xA6C8EFC655599415},
     .first_decides = 2,
     .reason = "0.156 rad: 9.33e-09 units of the last place from the midpoint"},
    {.x = {0x3FE9, 0xE9F2A55165A1FF94},
     .involute = {0x3FBE, 0x8240A095EAE7FEE9},
     .first_decides = 2,
     .reason = "4.36e-07 rad: 1.48e-08 units of the last place from the midpoint"},
    {.x = {0x3FFF, 0x96DD7773FE327856},
     .involute = {0x3FFF, 0x9E9FA7F2E8B16816},
     .first_decides = 2,
     .reason = "1.18 rad: 1.5e-08 units of the last place from the midpoint"},
    {.x = {0x3FC6, 0xB5C61600682E6A2A},
     .involute = {0x3F53, 0xF463B387EA657DC0},
     .first_decides = 2,
     .reason = "9.85e-18 rad: 1.7e-08 units of the last place from the midpoint"},
};

}  // namespace computation::testing_hard
