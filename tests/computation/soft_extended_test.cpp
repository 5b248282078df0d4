// SoftExtended against the x87 unit: every operation and conversion the core
// uses gives the hardware's bits, on edge cases and on a large seeded random
// set. Built where long double is the x87 format (Linux and Windows on
// x86-64); the tables of exact results also run where SoftExtended is the
// program's Extended.
#include "computation/soft_extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "computation/number_text_powers.h"

#if LDBL_MANT_DIG == 64 && (defined(__x86_64__) || defined(__i386__))
#include "platform/fp_setting.h"
// Checks SoftExtended bit by bit. Operands and results travel as raw fields: Soft builds a value
// from them, Apply runs an operator, and Of turns the result back into fields for an exact
// comparison. Tables of edge cases come first and need no x87 unit. Where this macro is defined,
// Hard and HardApply take the same path on long double, the operation, classification and
// to-double tables are replayed on the hardware, and a seeded Generator feeds both sides the same
// values for arithmetic, comparisons and conversions.
#define INVOLUTE_TEST_AGAINST_X87 1
#endif

namespace computation {
namespace {

// The bits of one 80-bit extended. Equality compares bits and not numbers, so +0 and -0 differ and
// a NaN equals itself, which lets the tables state signs of zero and NaN payloads.
struct Fields {
  // Sign in bit 15, exponent below it with a bias of 0x3FFF. For example, 0xC000 is negative with
  // exponent 1.
  std::uint16_t se;
  // The integer bit is explicit, as bit 63. With se 0x4000, 0xC000000000000000 means 1.5 * 2 = 3.
  std::uint64_t m;
  bool operator==(const Fields&) const = default;
};
void PrintTo(const Fields& f, std::ostream* os) {
  // Room for 4 + 1 + 16 characters and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016" PRIX64, f.se, f.m);
  *os << text;
}

// Odd encodings such as unnormals have to arrive here unchanged, since the tables expect
// particular results for them.
SoftExtended Soft(Fields f) { return SoftExtended::FromFields(f.se, f.m); }
Fields Of(SoftExtended v) { return {v.signExponent(), v.significand()}; }

// Any character other than '+', '-' and '*' divides. HardApply has the same default, so both sides
// run the same operator for a given character.
SoftExtended Apply(char op, SoftExtended a, SoftExtended b) {
  switch (op) {
    case '+':
      return a + b;
    case '-':
      return a - b;
    case '*':
      return a * b;
    default:
      return a / b;
  }
}

// --- The table of exact results ---------------------------------------------

struct OperationCase {
  Fields a;
  char op;
  Fields b;
  // The exact bits, including the sign and payload of a NaN: the indefinite is
  // FFFF:C000000000000000, with the sign set.
  Fields result;
  const char* why;
};
void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.op << ": " << c.why; }

// The results are the x87 unit's (the test against it below confirms them on
// the host).
// clang-format off
const OperationCase kOperations[] = {
    {.a = {0x3FFF, 0x8000000000000000}, .op = '+', .b = {0x3FBF, 0x8000000000000000}, .result = {0x3FFF, 0x8000000000000000}, .why = "1 + 2^-64: a tie, to even (1)"},
    {.a = {0x3FFF, 0x8000000000000001}, .op = '+', .b = {0x3FBF, 0x8000000000000000}, .result = {0x3FFF, 0x8000000000000002}, .why = "odd + half ulp: a tie, to even (up)"},
    {.a = {0x3FFF, 0x8000000000000000}, .op = '+', .b = {0x3FBF, 0x8000000000000001}, .result = {0x3FFF, 0x8000000000000001}, .why = "just above the tie: up"},
    {.a = {0x3FFF, 0x8000000000000000}, .op = '-', .b = {0x3FBE, 0x8000000000000000}, .result = {0x3FFF, 0x8000000000000000}, .why = "1 - 2^-65: a tie below 1, to even (1)"},
    {.a = {0x3FFF, 0x8000000000000000}, .op = '-', .b = {0x3FBE, 0x8000000000000001}, .result = {0x3FFE, 0xFFFFFFFFFFFFFFFF}, .why = "1 - just above a quarter ulp: down to the ulp below 1"},
    {.a = {0x3FFF, 0x8000000000000000}, .op = '-', .b = {0x3FFF, 0x8000000000000000}, .result = {0x0000, 0x0000000000000000}, .why = "x - x is +0"},
    {.a = {0x8000, 0x0000000000000000}, .op = '+', .b = {0x8000, 0x0000000000000000}, .result = {0x8000, 0x0000000000000000}, .why = "-0 + -0 is -0"},
    {.a = {0x8000, 0x0000000000000000}, .op = '+', .b = {0x0000, 0x0000000000000000}, .result = {0x0000, 0x0000000000000000}, .why = "-0 + +0 is +0"},
    {.a = {0x3FFF, 0xFFFFFFFFFFFFFFFF}, .op = '-', .b = {0x3FFF, 0xFFFFFFFFFFFFFFFE}, .result = {0x3FC0, 0x8000000000000000}, .why = "cancellation to one ulp, exact"},
    {.a = {0x7FFE, 0xFFFFFFFFFFFFFFFF}, .op = '+', .b = {0x7FBE, 0x8000000000000000}, .result = {0x7FFF, 0x8000000000000000}, .why = "max + half ulp: a tie, to even, overflows"},
    {.a = {0x7FFE, 0xFFFFFFFFFFFFFFFF}, .op = '+', .b = {0x7FBD, 0xFFFFFFFFFFFFFFFF}, .result = {0x7FFE, 0xFFFFFFFFFFFFFFFF}, .why = "max + below half ulp stays max"},
    {.a = {0x0000, 0x7FFFFFFFFFFFFFFF}, .op = '+', .b = {0x0000, 0x0000000000000001}, .result = {0x0001, 0x8000000000000000}, .why = "largest subnormal + smallest: the smallest normal"},
    {.a = {0x0001, 0x8000000000000000}, .op = '-', .b = {0x0000, 0x0000000000000001}, .result = {0x0000, 0x7FFFFFFFFFFFFFFF}, .why = "smallest normal - smallest subnormal"},
    {.a = {0x7FFF, 0x8000000000000000}, .op = '+', .b = {0xFFFF, 0x8000000000000000}, .result = {0xFFFF, 0xC000000000000000}, .why = "inf - inf: the indefinite"},
    {.a = {0x3FFF, 0xFFFFFFFFFFFFFFFF}, .op = '*', .b = {0x3FFF, 0xFFFFFFFFFFFFFFFF}, .result = {0x4000, 0xFFFFFFFFFFFFFFFE}, .why = "(2 - 2^-63)^2 rounds up to 4 - 2^-61"},
    {.a = {0x0001, 0x8000000000000000}, .op = '*', .b = {0x3FFE, 0x8000000000000000}, .result = {0x0000, 0x4000000000000000}, .why = "smallest normal / 2: an exact subnormal"},
    {.a = {0x0001, 0x8000000000000001}, .op = '*', .b = {0x3FFE, 0x8000000000000000}, .result = {0x0000, 0x4000000000000000}, .why = "odd smallest normal / 2: a tie among subnormals, to even"},
    {.a = {0x0001, 0x8000000000000003}, .op = '*', .b = {0x3FFE, 0x8000000000000000}, .result = {0x0000, 0x4000000000000002}, .why = "a tie among subnormals, up to even"},
    {.a = {0x0000, 0x0000000000000001}, .op = '*', .b = {0x3FFE, 0x8000000000000000}, .result = {0x0000, 0x0000000000000000}, .why = "smallest subnormal / 2: a tie, to zero"},
    {.a = {0x0000, 0x0000000000000001}, .op = '*', .b = {0x3FFE, 0x8000000000000001}, .result = {0x0000, 0x0000000000000001}, .why = "just above half the smallest subnormal: up to it"},
    {.a = {0x7FFE, 0x8000000000000000}, .op = '*', .b = {0x4000, 0x8000000000000000}, .result = {0x7FFF, 0x8000000000000000}, .why = "2^16383 * 2 overflows"},
    {.a = {0x8000, 0x0000000000000000}, .op = '*', .b = {0x7FFF, 0x8000000000000000}, .result = {0xFFFF, 0xC000000000000000}, .why = "-0 * inf: the indefinite"},
    {.a = {0xBFFF, 0x8000000000000000}, .op = '*', .b = {0x0000, 0x0000000000000000}, .result = {0x8000, 0x0000000000000000}, .why = "-1 * +0 is -0"},
    {.a = {0x3FFF, 0x8000000000000000}, .op = '/', .b = {0x4000, 0xC000000000000000}, .result = {0x3FFD, 0xAAAAAAAAAAAAAAAB}, .why = "1 / 3"},
    {.a = {0x4000, 0x8000000000000000}, .op = '/', .b = {0x4000, 0xC000000000000000}, .result = {0x3FFE, 0xAAAAAAAAAAAAAAAB}, .why = "2 / 3"},
    {.a = {0x3FFF, 0x8000000000000000}, .op = '/', .b = {0x0000, 0x0000000000000000}, .result = {0x7FFF, 0x8000000000000000}, .why = "1 / +0 is +inf"},
    {.a = {0xBFFF, 0x8000000000000000}, .op = '/', .b = {0x0000, 0x0000000000000000}, .result = {0xFFFF, 0x8000000000000000}, .why = "-1 / +0 is -inf"},
    {.a = {0x0000, 0x0000000000000000}, .op = '/', .b = {0x0000, 0x0000000000000000}, .result = {0xFFFF, 0xC000000000000000}, .why = "0 / 0: the indefinite"},
    {.a = {0x7FFF, 0x8000000000000000}, .op = '/', .b = {0x7FFF, 0x8000000000000000}, .result = {0xFFFF, 0xC000000000000000}, .why = "inf / inf: the indefinite"},
    {.a = {0x0001, 0x8000000000000000}, .op = '/', .b = {0x7FFE, 0xFFFFFFFFFFFFFFFF}, .result = {0x0000, 0x0000000000000000}, .why = "smallest normal / max: zero"},
    {.a = {0x7FFE, 0xFFFFFFFFFFFFFFFF}, .op = '/', .b = {0x3FFE, 0x8000000000000000}, .result = {0x7FFF, 0x8000000000000000}, .why = "max / 0.5 overflows"},
    {.a = {0x0000, 0x0000000000000003}, .op = '/', .b = {0x4000, 0xC000000000000000}, .result = {0x0000, 0x0000000000000001}, .why = "3 subnormal units / 3: exactly one"},
    {.a = {0x3FFF, 0x8000000000000000}, .op = '/', .b = {0x3FFF, 0xFFFFFFFFFFFFFFFF}, .result = {0x3FFE, 0x8000000000000001}, .why = "1 / (2 - 2^-63)"},
    {.a = {0x4040, 0xFFFFFFFFFFFFFFF0}, .op = '*', .b = {0x4002, 0xA000000000000000}, .result = {0x4044, 0x9FFFFFFFFFFFFFF6}, .why = "an integer near 2^65 times 10: the reading rule's step"},
    {.a = {0x403F, 0xDE0B6B3A763FFFFF}, .op = '*', .b = {0x4023, 0xF424000000000000}, .result = {0x4064, 0xD3C21BCECCEDA0FF}, .why = "times 10^6"},
    {.a = {0x403F, 0xDE0B6B3A763FFFFF}, .op = '/', .b = {0x4D36, 0xC46052028A20979B}, .result = {0x3308, 0x90BB1B89D796DA95}, .why = "divided by 10^4096: 10^4096, an entry of the reading rule"},
    {.a = {0x7FFF, 0xC000000000000001}, .op = '+', .b = {0x3FFF, 0x8000000000000000}, .result = {0x7FFF, 0xC000000000000001}, .why = "a quiet NaN passes through"},
    {.a = {0x7FFF, 0xA000000000000000}, .op = '+', .b = {0x3FFF, 0x8000000000000000}, .result = {0x7FFF, 0xE000000000000000}, .why = "a signalling NaN comes back quieted"},
    {.a = {0x7FFF, 0xC000000000000001}, .op = '*', .b = {0xFFFF, 0xC000000000000002}, .result = {0xFFFF, 0xC000000000000002}, .why = "of two NaNs the larger significand"},
    {.a = {0xFFFF, 0xE000000000000000}, .op = '/', .b = {0x7FFF, 0xC000000000000000}, .result = {0xFFFF, 0xE000000000000000}, .why = "of two NaNs the larger significand, the first"},
    {.a = {0x4000, 0x0000000000000001}, .op = '+', .b = {0x3FFF, 0x8000000000000000}, .result = {0xFFFF, 0xC000000000000000}, .why = "an unnormal operand: the indefinite"},
    {.a = {0x0001, 0xFFFFFFFFFFFFFFFF}, .op = '*', .b = {0x3FFE, 0x8000000000000000}, .result = {0x0001, 0x8000000000000000}, .why = "a subnormal tie rounding up to the smallest normal"},
};
// clang-format on

class Operation : public testing::TestWithParam<OperationCase> {};

// Two rows traced: 2^-64 has the exponent field 0x3FFF - 64 = 0x3FBF and is half an ulp of 1, so 1
// + 2^-64 is a tie and stays at the even 1. The quotient 1 / 3 is 1.0101... * 2^-2, giving the
// field 0x3FFD, and the bits cut off are more than half an ulp, so the last digit goes from A to
// B.
TEST_P(Operation, GivesTheX87Result) {
  const OperationCase& c = GetParam();
  EXPECT_EQ(Of(Apply(c.op, Soft(c.a), Soft(c.b))), c.result);
}

// GoogleTest numbers these tests by row position, so a row inserted in the middle renames those
// after it.
INSTANTIATE_TEST_SUITE_P(Edges, Operation, testing::ValuesIn(kOperations));

// Literals are rounded once, to nearest, ties to even, where long double is
// wider than the x87 format; exact where it is the x87 format, whose
// compiler rounds them the same way.
struct LiteralCase {
  // Sixteen hex digits after the point are 64 fraction bits, one more than the format's 63. A last
  // digit of 1 in 0x1.0000000000000001p0 is therefore exactly half an ulp.
  long double literal;
  Fields result;
  const char* why;
};
void PrintTo(const LiteralCase& c, std::ostream* os) { *os << c.why; }

// clang-format off
const LiteralCase kLiterals[] = {
    {.literal = 0x1p0L, .result = {0x3FFF, 0x8000000000000000}, .why = "1"},
    {.literal = -0x1.8p1L, .result = {0xC000, 0xC000000000000000}, .why = "-3"},
    {.literal = 0x1.0000000000000001p0L, .result = {0x3FFF, 0x8000000000000000}, .why = "1 + half ulp: a tie, to even"},
    {.literal = 0x1.0000000000000003p0L, .result = {0x3FFF, 0x8000000000000002}, .why = "1 + 3 half ulps: a tie, up to even"},
    {.literal = 0x1.00000000000000010000001p0L, .result = {0x3FFF, 0x8000000000000001}, .why = "just above a tie: up"},
    {.literal = 0x1.00000000000000008p0L, .result = {0x3FFF, 0x8000000000000000}, .why = "a quarter ulp: down"},
    {.literal = 0x1.fffffffffffffffffp0L, .result = {0x4000, 0x8000000000000000}, .why = "rounds up across a power of two"},
    {.literal = 0x1p-16445L, .result = {0x0000, 0x0000000000000001}, .why = "the smallest subnormal"},
    {.literal = 0x1.8p-16445L, .result = {0x0000, 0x0000000000000002}, .why = "a subnormal tie, up to even"},
    {.literal = 0x1.0001p-16446L, .result = {0x0000, 0x0000000000000001}, .why = "just above half the smallest subnormal: up to it"},
    {.literal = 0x1.fffffffffffffffep16383L, .result = {0x7FFE, 0xFFFFFFFFFFFFFFFF}, .why = "the largest finite"},
    {.literal = 0xAE3511626ED559F0p+15244L, .result = {0x7BCA, 0xAE3511626ED559F0}, .why = "10^4608 of the reading rule's table"},
    {.literal = 0x8EFA351294E9C8AEp-69L, .result = {0x3FF9, 0x8EFA351294E9C8AE}, .why = "pi/180"},
};
// clang-format on

class Literal : public testing::TestWithParam<LiteralCase> {};

TEST_P(Literal, IsRoundedOnce) {
  // Wider literals than the x87 format's are rounded by the compiler where
  // long double is that format, so the row says the same in either case.
  constexpr SoftExtended kAtCompileTime = 0x1.0000000000000003p0L;
  // The literal is 1 plus one and a half ulps, halfway between the significands ending in 1 and 2,
  // and the even one wins. Checking it in a static_assert also requires the constructor to work in
  // constant expressions.
  static_assert(kAtCompileTime.significand() == 0x8000000000000002);
  // The same constructor at run time, on each row.
  EXPECT_EQ(Of(SoftExtended(GetParam().literal)), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Literals, Literal, testing::ValuesIn(kLiterals));

// Conversions to double: rounded once to 53 bits, in double's range.
struct ToDoubleCase {
  Fields value;
  // Kept as bits, so that a row can demand -0 or one particular NaN.
  std::uint64_t result;
  const char* why;
};
void PrintTo(const ToDoubleCase& c, std::ostream* os) { *os << c.why; }

// clang-format off
const ToDoubleCase kToDouble[] = {
    {.value = {0x3FFF, 0x8000000000000400}, .result = 0x3FF0000000000000, .why = "a tie, to even"},
    {.value = {0x3FFF, 0x8000000000000C00}, .result = 0x3FF0000000000002, .why = "a tie, up to even"},
    {.value = {0x3FFF, 0x8000000000000401}, .result = 0x3FF0000000000001, .why = "above a tie: up"},
    {.value = {0x3FFF, 0xFFFFFFFFFFFFFC00}, .result = 0x4000000000000000, .why = "up across a power of two"},
    {.value = {0x43FE, 0xFFFFFFFFFFFFF800}, .result = 0x7FEFFFFFFFFFFFFF, .why = "DBL_MAX"},
    {.value = {0x43FE, 0xFFFFFFFFFFFFFC00}, .result = 0x7FF0000000000000, .why = "a tie above DBL_MAX overflows"},
    {.value = {0x43FF, 0x8000000000000000}, .result = 0x7FF0000000000000, .why = "2^1024 overflows"},
    {.value = {0x3C01, 0x8000000000000000}, .result = 0x0010000000000000, .why = "DBL_MIN"},
    {.value = {0x3C00, 0xFFFFFFFFFFFFFFFF}, .result = 0x0010000000000000, .why = "just below DBL_MIN: up to it"},
    {.value = {0x3BCD, 0x8000000000000000}, .result = 0x0000000000000001, .why = "the smallest subnormal double"},
    {.value = {0x3BCC, 0x8000000000000000}, .result = 0x0000000000000000, .why = "half of it: a tie, to zero"},
    {.value = {0x3BCC, 0x8000000000000001}, .result = 0x0000000000000001, .why = "above half of it: up"},
    {.value = {0x3BCD, 0xC000000000000000}, .result = 0x0000000000000002, .why = "a subnormal tie, up to even"},
    {.value = {0x0000, 0x0000000000000001}, .result = 0x0000000000000000, .why = "an extended subnormal: zero"},
    {.value = {0x8000, 0x0000000000000000}, .result = 0x8000000000000000, .why = "-0"},
    {.value = {0xFFFF, 0x8000000000000000}, .result = 0xFFF0000000000000, .why = "-inf"},
    {.value = {0xFFFF, 0xC000000000000000}, .result = 0xFFF8000000000000, .why = "the indefinite"},
    {.value = {0x3FF9, 0x8EFA351294E9C8AE}, .result = 0x3F91DF46A2529D39, .why = "pi/180"},
};
// clang-format on

class ToDouble : public testing::TestWithParam<ToDoubleCase> {};

// A normal double keeps 53 of the 64 significand bits, so 11 are dropped and 0x400 is exactly
// half: ...0400 is a tie and goes down to even, ...0401 goes up. Below DBL_MIN fewer bits remain
// and the rounding position moves with the exponent, so rounding to 53 bits first and again
// afterwards could give another result.
TEST_P(ToDouble, IsRoundedOnce) {
  // Compared as integers because == on doubles would accept +0 for -0 and reject every NaN.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(Soft(GetParam().value))),
            GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Conversions, ToDouble, testing::ValuesIn(kToDouble));

// The calls to Of with a plain number convert it to SoftExtended implicitly, so each one exercises
// the constructor for that argument's type.
TEST(SoftExtendedConversions, FromDoubleAndIntegersAreExact) {
  // The extended exponent range reaches far lower than double's: 16383 - 1074 = 15309 = 0x3BCD,
  // with the integer bit set.
  EXPECT_EQ(Of(0x1p-1074),
            (Fields{0x3BCD, 0x8000000000000000}));  // a subnormal double, normal here
  EXPECT_EQ(Of(-0.0), (Fields{0x8000, 0}));
  // The double nearest 0.1 is widened, so the low 11 bits are zero. Rounding the decimal 0.1
  // straight to 64 bits would end in CCCD instead.
  EXPECT_EQ(Of(0.1), (Fields{0x3FFB, 0xCCCCCCCCCCCCD000}));
  // All 64 bits are needed here; a detour through double would round this up to 2^64.
  EXPECT_EQ(Of(UINT64_MAX), (Fields{0x403E, 0xFFFFFFFFFFFFFFFF}));
  // The magnitude 2^63 has no int64_t form, so negating the argument as a signed integer would
  // overflow.
  EXPECT_EQ(Of(INT64_MIN), (Fields{0xC03E, 0x8000000000000000}));
  EXPECT_EQ(Of(-1), (Fields{0xBFFF, 0x8000000000000000}));
  // An integer zero becomes +0, never -0.
  EXPECT_EQ(Of(0), (Fields{0x0000, 0}));
  EXPECT_EQ(static_cast<std::uint64_t>(Soft({0x403E, 0xFFFFFFFFFFFFFFFF})), UINT64_MAX);
  // The value is 2 - 2^-63, so rounding to nearest would give 2.
  EXPECT_EQ(static_cast<std::uint64_t>(Soft({0x3FFF, 0xFFFFFFFFFFFFFFFF})), 1u);  // truncated
  EXPECT_EQ(static_cast<int>(Soft({0xC000, 0xE000000000000000})), -3);  // -3.5 toward zero
  // C++ leaves this conversion undefined for built-in floating types; for SoftExtended the result
  // is pinned to INT64_MIN.
  EXPECT_EQ(static_cast<std::int64_t>(Soft({0x403E, 0x8000000000000000})),
            INT64_MIN);  // 2^63: out of range
  // Just below 1, which truncates to 0.
  EXPECT_EQ(static_cast<unsigned>(Soft({0x3FFE, 0xFFFFFFFFFFFFFFFF})), 0u);
}

// The x87 unit's classification, odd encodings included.
struct ClassCase {
  Fields value;
  // One of the five words KindOf returns; the hardware test uses the same words.
  const char* kind;
  const char* why;
};
void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.why; }

// The first predicate that holds names the value and the rest counts as normal. A pseudo-denormal,
// with exponent 0 and the integer bit set, must therefore fail isSubnormal to match its table row.
const char* KindOf(SoftExtended v) {
  return v.isNan()         ? "nan"
         : v.isInf()       ? "inf"
         : v.isZero()      ? "zero"
         : v.isSubnormal() ? "sub"
                           : "normal";
}

// clang-format off
const ClassCase kClasses[] = {
    {.value = {0x3FFF, 0x8000000000000000}, .kind = "normal", .why = "1"},
    {.value = {0x8000, 0x0000000000000000}, .kind = "zero", .why = "-0"},
    {.value = {0x0000, 0x0000000000000001}, .kind = "sub", .why = "the smallest subnormal"},
    {.value = {0x0000, 0x8000000000000001}, .kind = "normal", .why = "a pseudo-denormal: integer bit set, exponent 0"},
    {.value = {0xFFFF, 0x8000000000000000}, .kind = "inf", .why = "-inf"},
    {.value = {0x7FFF, 0xC000000000000000}, .kind = "nan", .why = "a quiet NaN"},
    {.value = {0x7FFF, 0x8000000000000001}, .kind = "nan", .why = "a signalling NaN"},
    {.value = {0x7FFF, 0x0000000000000000}, .kind = "nan", .why = "a pseudo-infinity: integer bit clear"},
    {.value = {0x7FFF, 0x4000000000000000}, .kind = "nan", .why = "a pseudo-NaN"},
    {.value = {0x4000, 0x0000000000001234}, .kind = "nan", .why = "an unnormal"},
    {.value = {0x0001, 0x0000000000000000}, .kind = "nan", .why = "an unnormal zero"},
};
// clang-format on

class Classification : public testing::TestWithParam<ClassCase> {};

TEST_P(Classification, IsTheX87Units) {
  // Compares the characters; EXPECT_EQ would compare the two pointers.
  EXPECT_STREQ(KindOf(Soft(GetParam().value)), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Encodings, Classification, testing::ValuesIn(kClasses));

// Covers what a comparison of raw fields would get wrong: the two zeros are equal, negative values
// order in reverse, and a NaN is unordered.
TEST(SoftExtendedComparisons, OrderAsTheRealNumbers) {
  const SoftExtended nan = Soft({0x7FFF, 0xC000000000000000});
  // minus_zero comes from a double literal because an integer has no negative zero.
  const SoftExtended one = 1, two = 2, minus_zero = -0.0, subnormal = Soft({0x0000, 1});
  EXPECT_TRUE(one < two && two > one && one <= one && !(one < one));
  EXPECT_TRUE(minus_zero == SoftExtended(0) && !(minus_zero < SoftExtended(0)));
  // Even the smallest nonzero magnitude lies strictly on its own side of zero, so no comparison
  // may flush a subnormal.
  EXPECT_TRUE(subnormal > minus_zero && -subnormal < minus_zero && -two < -one);
  // With a NaN on either side every ordering and == is false, even against itself; only != is
  // true. Deriving <= as "not greater" would break this.
  EXPECT_FALSE(nan == nan || nan < one || nan > one || nan <= nan || nan >= nan);
  EXPECT_TRUE(nan != nan);
  // Needs a numeric_limits specialization for SoftExtended: the general template returns a default
  // value from both functions, and that is not greater than itself.
  EXPECT_TRUE(std::numeric_limits<SoftExtended>::infinity() >
              std::numeric_limits<SoftExtended>::max());
}

#ifdef INVOLUTE_TEST_AGAINST_X87

// --- Against the x87 unit -----------------------------------------------------

long double Hard(Fields f) {
  // A long double occupies more bytes than the ten that hold its value, so the rest are set to
  // zero.
  unsigned char b[sizeof(long double)] = {};
  // x86 is little-endian: the significand fills bytes 0 to 7, then come the low and the high byte
  // of the sign and exponent.
  std::memcpy(b, &f.m, 8);
  b[8] = static_cast<unsigned char>(f.se & 0xFF);
  b[9] = static_cast<unsigned char>(f.se >> 8);
  long double v;
  std::memcpy(&v, b, sizeof v);
  return v;
}
// Declared after the conversion tests above on purpose of overload choice: a plain double or
// integer converts to long double by a standard conversion, which beats the one through
// SoftExtended's constructor. Moved above those tests, this overload would take their calls and
// they would no longer test SoftExtended. From here on, arguments need an explicit type.
Fields Of(long double v) {
  unsigned char b[sizeof(long double)];
  // The padding bytes are copied too but never read, so their contents can't affect a comparison.
  std::memcpy(b, &v, sizeof b);
  Fields f{};
  std::memcpy(&f.m, b, 8);
  f.se = static_cast<std::uint16_t>(b[8] | b[9] << 8);
  return f;
}

// Through volatile, so that the compiler folds nothing: the x87 unit computes.
long double HardApply(char op, long double a, long double b) {
  volatile long double x = a, y = b;
  switch (op) {
    case '+':
      return x + y;
    case '-':
      return x - y;
    case '*':
      return x * y;
    default:
      return x / y;
  }
}

class AgainstX87 : public testing::Test {
 protected:
  // Runs before each test of this fixture. The x87 control word selects rounding and precision,
  // and at 53-bit precision, for instance, the unit's quotients would lose their low bits and stop
  // being a usable reference.
  void SetUp() override { platform::ApplyFloatingPointSetting(); }
};

// Checks the expected values themselves, without SoftExtended: a mistake in a table row fails here
// even if SoftExtended makes the same mistake.
TEST_F(AgainstX87, TheTablesAreTheUnitsResults) {
  for (const OperationCase& c : kOperations)
    EXPECT_EQ(Of(HardApply(c.op, Hard(c.a), Hard(c.b))), c.result) << c.why;
  for (const ClassCase& c : kClasses) {
    const long double v = Hard(c.value);
    // The library's own classification of the same bits, mapped to the words that KindOf uses.
    const int k = std::fpclassify(v);
    const char* kind = k == FP_NAN         ? "nan"
                       : k == FP_INFINITE  ? "inf"
                       : k == FP_ZERO      ? "zero"
                       : k == FP_SUBNORMAL ? "sub"
                                           : "normal";
    EXPECT_STREQ(kind, c.kind) << c.why;
  }
  for (const ToDoubleCase& c : kToDouble) {
    // volatile keeps the conversion at run time, so the hardware does it and not the compiler.
    volatile long double v = Hard(c.value);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(v)), c.result) << c.why;
  }
}

// Values of every kind the core meets: any exponent, exponents close
// together (cancellation), subnormals, the neighbourhood of overflow,
// significands with long runs of zeros or ones (ties), small integers and
// the reading rule's powers of ten.
class Generator {
 public:
  // Picks one of eight kinds, then a sign, significand and exponent to suit. The number of draws
  // differs by kind, so adding or removing one changes all later values of the sequence. The
  // exponents chosen here stop at 0x7FFE, leaving infinities and NaNs to the tables.
  Fields Next() {
    const unsigned kind = static_cast<unsigned>(random_() % 8);
    const bool negative = (random_() & 1) != 0;
    std::uint16_t biased;
    // The integer bit is set from the start, as any normal value needs; only the subnormal case
    // shifts it away.
    std::uint64_t m = random_() | std::uint64_t{1} << 63;
    switch (kind) {
      case 0:  // any exponent
        // Gives 1 to 0x7FFE, leaving out 0 for subnormals and 0x7FFF for infinities and NaNs.
        biased = static_cast<std::uint16_t>(1 + random_() % 0x7FFE);
        break;
      case 1:  // near 1
        biased = static_cast<std::uint16_t>(0x3FFF - 70 + random_() % 140);
        break;
      case 2:  // subnormal or just above
        biased = static_cast<std::uint16_t>(random_() % 3);
        // A shift of at least 1 clears bit 63, as exponent 0 requires. The top bit ends between 62
        // and 0, so the value is never zero, and a shift of 63 gives the smallest subnormal.
        if (biased == 0) m >>= 1 + random_() % 63;
        break;
      case 3:  // near overflow
        biased = static_cast<std::uint16_t>(0x7FFE - random_() % 70);
        break;
      case 4:  // a short significand: ties and exact results
        // Clears up to 63 low bits; at 63 only the integer bit is left, a power of two. The shift
        // stays below 64, where it would be undefined.
        m &= ~std::uint64_t{0} << (random_() % 64);
        biased = static_cast<std::uint16_t>(0x3FFF - 200 + random_() % 400);
        break;
      case 5:  // a run of ones
        // A shift of 0 sets all 64 bits, a shift of 63 only the lowest. Long runs of ones make a
        // rounding carry travel far, even into the exponent.
        m |= ~std::uint64_t{0} >> (random_() % 64);
        biased = static_cast<std::uint16_t>(0x3FFF - 200 + random_() % 400);
        break;
      case 6: {  // an integer, as the reading rule gathers its digits
        // The left operand of a shift is evaluated first since C++17, so the two draws have a
        // fixed order. The shift spreads the integers over all lengths, and small ones, zero
        // included, come up often.
        const SoftExtended v = random_() >> (random_() % 64);
        return Of(negative ? -v : v);
      }
      default: {  // a power of ten of the reading rule
        // The moduli below bound the indices, so a table shortened below its modulus would be read
        // past its end.
        const unsigned table = static_cast<unsigned>(random_() % 3);
        const SoftExtended v = table == 0   ? number_text_powers::kPow10Units[random_() % 32]
                               : table == 1 ? number_text_powers::kPow10Tens[random_() % 16]
                                            : number_text_powers::kPow10Hundreds[random_() % 10];
        // The drawn sign is not used: powers of ten come out as the table holds them.
        return Of(v);
      }
    }
    // Exponent 0 belongs to kind 2 alone, where the significand was shifted to match. With bit 63
    // still set it would make a pseudo-denormal.
    if (kind != 2 && biased == 0) biased = 1;
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), m};
  }
  // Mostly b near a's exponent, so that additions cancel and round.
  Fields Near(Fields a) {
    // Half of the partners are independent of a; the rest have their exponent moved close to a's.
    if (random_() % 2 == 0) return Next();
    Fields b = Next();
    // From -65 to 64, about the width of the significand. Within that distance the operands
    // overlap or the smaller one decides the rounding; beyond it an addition seldom shows anything
    // new.
    const int shift = static_cast<int>(random_() % 130) - 65;
    int biased = (a.se & 0x7FFF) + shift;
    // Clamped to the normal exponents 1 to 0x7FFE, so that a shift can't produce an infinity, a
    // NaN or a negative field.
    if (biased < 1) biased = 1;
    if (biased > 0x7FFE) biased = 0x7FFE;
    // A zero or subnormal b keeps its own exponent: a nonzero exponent with bit 63 clear would be
    // an unnormal, which is tested in the tables.
    if ((b.se & 0x7FFF) != 0 && (b.m >> 63) != 0)
      b.se = static_cast<std::uint16_t>((b.se & 0x8000) | biased);
    return b;
  }
  std::uint64_t Bits() { return random_(); }

 private:
  // Each Generator starts from this seed, and the standard fixes the engine's output exactly, so a
  // failing input comes back on the next run.
  std::mt19937_64 random_{20261220};
};

TEST_F(AgainstX87, ArithmeticIsBitIdentical) {
  Generator g;
  int mismatches = 0;
  constexpr int kPairs = 1000000;
  for (int i = 0; i < kPairs; ++i) {
    // a is complete before b is drawn, which Near relies on to place b's exponent.
    const Fields a = g.Next(), b = g.Near(a);
    for (char op : {'+', '-', '*', '/'}) {
      const Fields soft = Of(Apply(op, Soft(a), Soft(b)));
      const Fields hard = Of(HardApply(op, Hard(a), Hard(b)));
      // Counts every mismatch but reports only the first ten, so a broken operator can't flood the
      // output with up to four million lines.
      if (soft != hard && ++mismatches <= 10) {
        ADD_FAILURE() << testing::PrintToString(a) << ' ' << op << ' ' << testing::PrintToString(b)
                      << ": soft " << testing::PrintToString(soft) << ", x87 "
                      << testing::PrintToString(hard);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "of " << 4 * kPairs;
}

TEST_F(AgainstX87, ComparisonsAgree) {
  Generator g;
  for (int i = 0; i < 200000; ++i) {
    // Every fourth pair is a value with itself. Independent draws are rarely equal, so without
    // these == would almost only be tested for false.
    const Fields a = g.Next(), b = i % 4 == 0 ? a : g.Near(a);
    const SoftExtended x = Soft(a), y = Soft(b);
    volatile long double p = Hard(a), q = Hard(b);
    // ASSERT ends the test at the first disagreement, so the three comparisons need no count.
    ASSERT_EQ(x < y, p < q) << testing::PrintToString(a) << " < " << testing::PrintToString(b);
    ASSERT_EQ(x == y, p == q) << testing::PrintToString(a) << " == " << testing::PrintToString(b);
    ASSERT_EQ(x >= y, p >= q) << testing::PrintToString(a) << " >= " << testing::PrintToString(b);
  }
}

TEST_F(AgainstX87, ConversionsAreBitIdentical) {
  Generator g;
  for (int i = 0; i < 300000; ++i) {
    // To double: values around double's range, subnormals included.
    Fields a = g.Next();
    // Every second value gets an exponent from -1100 to 1099, past both ends of double's range
    // (2^-1074 to below 2^1024), so that underflow, subnormal results and overflow all occur.
    // Values with exponent 0 are left alone, since their integer bit is clear.
    if (i % 2 == 0 && (a.se & 0x7FFF) != 0)
      a.se = static_cast<std::uint16_t>((a.se & 0x8000) | (0x3FFF - 1100 + g.Bits() % 2200));
    volatile long double hard = Hard(a);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(Soft(a))),
              std::bit_cast<std::uint64_t>(static_cast<double>(hard)))
        << testing::PrintToString(a);

    // From double, any bits but NaNs' payloads.
    double d = std::bit_cast<double>(g.Bits());
    // Only a NaN differs from itself; it is replaced by an ordinary value.
    if (d != d) d = 0.5;
    volatile double vd = d;
    // The explicit SoftExtended matters: Of(d) alone would choose the long double overload and
    // compare the unit with itself.
    ASSERT_EQ(Of(SoftExtended(d)), Of(static_cast<long double>(vd))) << d;

    // From and to 64-bit integers, truncating toward zero.
    const std::uint64_t n = g.Bits() >> (g.Bits() % 64);
    volatile std::uint64_t vn = n;
    ASSERT_EQ(Of(SoftExtended(n)), Of(static_cast<long double>(vn))) << n;
    // The right shift of a negative number keeps its sign, so this covers both signs at many
    // magnitudes.
    const auto s = static_cast<std::int64_t>(g.Bits()) >> (g.Bits() % 64);
    volatile std::int64_t vs = s;
    ASSERT_EQ(Of(SoftExtended(s)), Of(static_cast<long double>(vs))) << s;
    Fields f = g.Next();
    // Exponents 0 to 62 keep the value below 2^63, so it fits both integer types; a built-in
    // conversion out of range would be undefined. Assigning the whole field also drops the sign.
    f.se = static_cast<std::uint16_t>(0x3FFF + g.Bits() % 63);  // positive, below 2^63
    // Next may have returned a zero or subnormal, whose clear integer bit would make an unnormal
    // with this exponent.
    f.m |= std::uint64_t{1} << 63;
    volatile long double hf = Hard(f);
    ASSERT_EQ(static_cast<std::uint64_t>(Soft(f)), static_cast<std::uint64_t>(hf))
        << testing::PrintToString(f);
    // The negated value tells truncation from rounding down: -1.5 must give -1, not -2.
    ASSERT_EQ(static_cast<std::int64_t>(-Soft(f)), static_cast<std::int64_t>(-hf))
        << testing::PrintToString(f);
    // Exactly back to long double, as the core's tests print values.
    ASSERT_EQ(Of(static_cast<long double>(Soft(a))), Of(hard)) << testing::PrintToString(a);
  }
}

#endif  // INVOLUTE_TEST_AGAINST_X87

}  // namespace
}  // namespace computation
