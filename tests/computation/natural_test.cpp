// The natural numbers at their limbs' boundaries: carries and borrows across a
// limb, remainders, decimal texts with inner zero chunks, shifts by 0, 31, 32
// and 33 bits, order, zero. Expected values worked out with Python's integers.
#include "computation/natural.h"

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace computation {
namespace {

Natural Read(std::string_view digits) {
  Natural n;
  n.AppendDecimal(digits);
  return n;
}

TEST(Natural, FromA64BitValue) {
  EXPECT_TRUE(Natural(0).IsZero());
  EXPECT_EQ(Natural(0).Decimal(), "0");
  EXPECT_EQ(Natural(4294967296).Decimal(), "4294967296");  // the second limb's 1
  EXPECT_EQ(Natural(0xFFFF'FFFF'FFFF'FFFF).Decimal(), "18446744073709551615");
}

struct DecimalCase {
  std::string_view digits;
  std::string_view decimal;
  long bits;
};

// clang-format off
const DecimalCase kDecimalCases[] = {
    {.digits = "",                              .decimal = "0",                             .bits = 0},   // nothing read: zero
    {.digits = "000",                           .decimal = "0",                             .bits = 0},   // zeros read: zero
    {.digits = "000123",                        .decimal = "123",                           .bits = 7},   // leading zeros dropped
    {.digits = "999999999",                     .decimal = "999999999",                     .bits = 30},  // one whole chunk of nine
    {.digits = "1000000000",                    .decimal = "1000000000",                    .bits = 30},  // 10^9: a zero chunk below a 1
    {.digits = "1234567890",                    .decimal = "1234567890",                    .bits = 31},  // a chunk of nine, then one digit
    {.digits = "4294967295",                    .decimal = "4294967295",                    .bits = 32},  // 2^32 - 1, a full limb
    {.digits = "4294967296",                    .decimal = "4294967296",                    .bits = 33},  // 2^32, the second limb
    {.digits = "123456789123456789",            .decimal = "123456789123456789",            .bits = 57},  // two whole chunks
    {.digits = "1000000000000000001",           .decimal = "1000000000000000001",           .bits = 60},  // 10^18 + 1: an inner zero chunk
    {.digits = "1000000000000000000000000000",  .decimal = "1000000000000000000000000000",  .bits = 90},  // 10^27: three zero chunks
};
// clang-format on

TEST(Natural, ReadsAndWritesDecimalDigits) {
  for (const DecimalCase& c : kDecimalCases) {
    SCOPED_TRACE(c.digits);
    const Natural n = Read(c.digits);
    EXPECT_EQ(n.Decimal(), c.decimal);
    EXPECT_EQ(n.BitLength(), c.bits);
    EXPECT_EQ(n.IsZero(), c.bits == 0);
  }
}

TEST(Natural, AppendsDigitsToWhatIsRead) {
  Natural n = Read("4294967295");
  n.AppendDecimal("0000000001");  // ten digits more: (2^32 - 1) * 10^10 + 1
  EXPECT_EQ(n.Decimal(), "42949672950000000001");
}

struct MulAddCase {
  std::string_view n;
  std::uint32_t m;
  std::uint32_t a;
  std::string_view result;
};

// clang-format off
const MulAddCase kMulAddCases[] = {
    {.n = "4294967295",           .m = 1,          .a = 1,          .result = "4294967296"},            // 2^32 - 1 + 1 carries into a new limb
    {.n = "18446744073709551615", .m = 1,          .a = 1,          .result = "18446744073709551616"},  // 2^64 - 1 + 1 carries through two limbs
    {.n = "4294967295",           .m = 4294967295, .a = 4294967295, .result = "18446744069414584320"},  // the largest limb product and carry
    {.n = "0",                    .m = 10,         .a = 7,          .result = "7"},                     // zero: a alone
    {.n = "123",                  .m = 0,          .a = 5,          .result = "5"},                     // m = 0: a alone
    {.n = "123",                  .m = 0,          .a = 0,          .result = "0"},                     // a product that is zero
};
// clang-format on

TEST(Natural, MultipliesAndAdds) {
  for (const MulAddCase& c : kMulAddCases) {
    SCOPED_TRACE(c.n);
    Natural n = Read(c.n);
    n.MulAdd(c.m, c.a);
    EXPECT_EQ(n.Decimal(), c.result);
  }
}

struct DivSmallCase {
  std::string_view n;
  std::uint32_t d;
  std::string_view quotient;
  std::uint32_t remainder;
};

// clang-format off
const DivSmallCase kDivSmallCases[] = {
    {.n = "4294967296",                    .d = 10,         .quotient = "429496729",            .remainder = 6},          // 2^32: the quotient drops a limb
    {.n = "18446744073709551617",          .d = 3,          .quotient = "6148914691236517205",  .remainder = 2},          // a remainder carried down two limbs
    {.n = "18446744073709551616",          .d = 1000000000, .quotient = "18446744073",          .remainder = 709551616},  // nine digits taken off
    {.n = "1000000000000000001",           .d = 1000000000, .quotient = "1000000000",           .remainder = 1},          // the inner zero chunk
    {.n = "999999999",                     .d = 1000000000, .quotient = "0",                    .remainder = 999999999},  // below d: the quotient is zero
    {.n = "79228162514264337593543950335", .d = 4294967295, .quotient = "18446744078004518913", .remainder = 0},          // 2^96 - 1 by 2^32 - 1, exact
    {.n = "0",                             .d = 7,          .quotient = "0",                    .remainder = 0},          // zero
};
// clang-format on

TEST(Natural, DividesByASmallNumber) {
  for (const DivSmallCase& c : kDivSmallCases) {
    SCOPED_TRACE(c.n);
    Natural n = Read(c.n);
    EXPECT_EQ(n.DivSmall(c.d), c.remainder);
    EXPECT_EQ(n.Decimal(), c.quotient);
  }
}

struct ShiftCase {
  std::string_view n;
  long bits;
  std::string_view shifted;
};

// clang-format off
const ShiftCase kShiftCases[] = {
    {.n = "1",                    .bits = 0,  .shifted = "1"},                                        // no shift
    {.n = "1",                    .bits = 31, .shifted = "2147483648"},                               // the top bit of the first limb
    {.n = "1",                    .bits = 32, .shifted = "4294967296"},                               // a whole limb
    {.n = "1",                    .bits = 33, .shifted = "8589934592"},                               // a limb and a bit
    {.n = "4294967295",           .bits = 31, .shifted = "9223372034707292160"},                      // a full limb split across two
    {.n = "4294967295",           .bits = 33, .shifted = "36893488138829168640"},                     // split one limb further up
    {.n = "12345678901234567890", .bits = 64, .shifted = "227737579107269814022561708011411210240"},  // two whole limbs under two
    {.n = "0",                    .bits = 33, .shifted = "0"},                                        // zero stays zero, no limbs
};
// clang-format on

TEST(Natural, ShiftsLeft) {
  for (const ShiftCase& c : kShiftCases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(Read(c.n).ShiftedLeft(c.bits).Decimal(), c.shifted);
  }
}

struct HalfCase {
  std::string_view n;
  std::string_view half;
};

// clang-format off
const HalfCase kHalfCases[] = {
    {.n = "4294967296",           .half = "2147483648"},           // 2^32: a bit down across the limbs, the top limb gone
    {.n = "8589934593",           .half = "4294967296"},           // the lowest bit dropped, the top limb kept
    {.n = "18446744073709551615", .half = "9223372036854775807"},  // 2^64 - 1: every bit moves
    {.n = "1",                    .half = "0"},                    // to zero
    {.n = "0",                    .half = "0"},                    // zero
};
// clang-format on

TEST(Natural, Halves) {
  for (const HalfCase& c : kHalfCases) {
    SCOPED_TRACE(c.n);
    Natural n = Read(c.n);
    n.ShiftRightOne();
    EXPECT_EQ(n.Decimal(), c.half);
  }
}

// a + b = sum, and sum - b = a, sum - a = b.
struct SumCase {
  std::string_view a;
  std::string_view b;
  std::string_view sum;
};

// clang-format off
const SumCase kSumCases[] = {
    {.a = "4294967295",           .b = "1",                             .sum = "4294967296"},                     // a carry into, a borrow across a limb
    {.a = "18446744073709551615", .b = "1",                             .sum = "18446744073709551616"},           // through two limbs, either way
    {.a = "1",                    .b = "79228162514264337593543950335", .sum = "79228162514264337593543950336"},  // the shorter plus the longer: 2^96
    {.a = "18446744073709551616", .b = "18446744073709551616",          .sum = "36893488147419103232"},           // 2^64 + 2^64, no carry below
    {.a = "4294967296",           .b = "0",                             .sum = "4294967296"},                     // plus zero; the difference of equals is zero
    {.a = "0",                    .b = "0",                             .sum = "0"},                              // zero
};
// clang-format on

TEST(Natural, AddsAndSubtracts) {
  for (const SumCase& c : kSumCases) {
    SCOPED_TRACE(std::string(c.a) + " + " + std::string(c.b));
    Natural sum = Read(c.a);
    sum.Add(Read(c.b));
    EXPECT_EQ(sum.Decimal(), c.sum);
    Natural a = Read(c.sum);
    a.Subtract(Read(c.b));
    EXPECT_EQ(a.Decimal(), c.a);
    Natural b = Read(c.sum);
    b.Subtract(Read(c.a));
    EXPECT_EQ(b.Decimal(), c.b);
    EXPECT_EQ(b.IsZero(), c.b == "0");
  }
}

struct OrderCase {
  std::string_view a;
  std::string_view b;
  std::strong_ordering order;
};

// clang-format off
const OrderCase kOrderCases[] = {
    {.a = "0",                    .b = "0",                    .order = std::strong_ordering::equal},    // zero, no limbs
    {.a = "0",                    .b = "1",                    .order = std::strong_ordering::less},     // no limbs against one
    {.a = "4294967296",           .b = "4294967295",           .order = std::strong_ordering::greater},  // two limbs against one
    {.a = "4294967296",           .b = "4294967296",           .order = std::strong_ordering::equal},    // two equal limbs
    {.a = "8589934592",           .b = "4294967297",           .order = std::strong_ordering::greater},  // equal lengths: the high limb decides
    {.a = "18446744073709551616", .b = "18446744073709551617", .order = std::strong_ordering::less},     // equal high limbs: the lowest decides
};
// clang-format on

TEST(Natural, Compares) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(std::string(c.a) + " <=> " + std::string(c.b));
    EXPECT_EQ(Read(c.a) <=> Read(c.b), c.order);
    EXPECT_EQ(Read(c.b) <=> Read(c.a), 0 <=> c.order);
  }
}

}  // namespace
}  // namespace computation
