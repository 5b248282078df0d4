// The floating-point setting from any state the control words can be left in.
#include "platform/fp_setting.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <ostream>

namespace platform {
namespace {

#if defined(__x86_64__) || defined(__i386__)

// Loads a control word and an MXCSR of the test's choosing, then applies the
// program's setting at once, with no floating-point work in between: the
// disturbed state may unmask an exception.
void ApplyAfterDisturbing(unsigned short control, unsigned int mxcsr) {
  std::feclearexcept(FE_ALL_EXCEPT);
  __asm__ __volatile__("fldcw %0" : : "m"(control) : "memory");
  __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr) : "memory");
  ApplyFloatingPointSetting();
}

struct Disturbed {
  unsigned short control;
  unsigned int mxcsr;
  const char* why;
};
// Names the row in test output by its reason.
void PrintTo(const Disturbed& c, std::ostream* os) { *os << c.why; }

class FloatingPointSetting : public testing::TestWithParam<Disturbed> {
 protected:
  void TearDown() override { ApplyFloatingPointSetting(); }
};

TEST_P(FloatingPointSetting, IsRestoredFromAnyState) {
  ApplyAfterDisturbing(GetParam().control, GetParam().mxcsr);
  const unsigned control = X87ControlWord();
  const unsigned mxcsr = SseControlStatus();
  EXPECT_EQ(control, 0x037Fu) << GetParam().why;
  EXPECT_EQ(mxcsr, 0x1F80u) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    States, FloatingPointSetting,
    testing::Values(
        Disturbed{.control = 0x037F, .mxcsr = 0x1F80, .why = "already the setting"},
        Disturbed{.control = 0x027F, .mxcsr = 0x1F80, .why = "53-bit significand (MSVC's default)"},
        Disturbed{.control = 0x0A7F, .mxcsr = 0x5F80, .why = "round upward on both units"},
        Disturbed{
            .control = 0x0C7F, .mxcsr = 0x7F80, .why = "24-bit significand, round toward zero"},
        Disturbed{.control = 0x0372,
                  .mxcsr = 0x1980,
                  .why = "invalid, division by zero, overflow unmasked"},
        Disturbed{.control = 0x0340, .mxcsr = 0x0000, .why = "every exception unmasked"},
        Disturbed{
            .control = 0x037F, .mxcsr = 0x9FC0, .why = "flush to zero and denormals are zero"}));

TEST(FloatingPointSetting, ConstantsNameTheSetting) {
  EXPECT_EQ(kX87ControlWord, 0x037Fu);
  EXPECT_EQ(kSseControlStatus, 0x1F80u);
}

// Pending flags are cleared, so that a flag seen later belongs to later work.
TEST(FloatingPointSetting, ClearsPendingFlags) {
  std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID | FE_INEXACT);
  ApplyFloatingPointSetting();
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
}

// The extended format is worth only its full significand, rounded to nearest
// with ties to even; a 53-bit setting would lose the last 11 bits.
TEST(FloatingPointSetting, ExtendedArithmeticKeeps64Bits) {
  ApplyAfterDisturbing(0x027F, 0x1F80);
  volatile long double one = 1.0L;
  volatile long double ulp = std::ldexp(1.0L, -63);
  EXPECT_NE(one + ulp, one);                                      // 1 + 2^-63 exists
  EXPECT_EQ(one + ulp / 2, one);                                  // tie: to even (1)
  EXPECT_EQ(one + ulp + ulp / 2, one + 2 * ulp);                  // tie: to even (1 + 2^-62)
  EXPECT_EQ(one + (ulp / 2 + std::ldexp(1.0L, -80)), one + ulp);  // above the tie: up
  EXPECT_EQ(one + ulp / 4, one);                                  // below the tie: down
}

// The traps stay masked: each operation gives its IEEE result and sets its
// flag, and the process lives on.
struct MaskedCase {
  long double (*operation)();
  int flag;
  const char* why;
};
// Names the row in test output by its reason.
void PrintTo(const MaskedCase& c, std::ostream* os) { *os << c.why; }

volatile long double g_zero = 0.0L;
volatile long double g_largest = LDBL_MAX;
volatile double g_zero_double = 0.0;
volatile double g_largest_double = DBL_MAX;

class MaskedException : public testing::TestWithParam<MaskedCase> {};

TEST_P(MaskedException, SetsItsFlagWithoutATrap) {
  ApplyFloatingPointSetting();
  const long double result = GetParam().operation();
  const int raised = std::fetestexcept(FE_ALL_EXCEPT);
  EXPECT_TRUE(raised & GetParam().flag) << GetParam().why;
  EXPECT_FALSE(std::isfinite(result)) << GetParam().why;
  ApplyFloatingPointSetting();
}

INSTANTIATE_TEST_SUITE_P(
    Operations, MaskedException,
    testing::Values(
        MaskedCase{
            .operation = [] { return g_largest * 2; }, .flag = FE_OVERFLOW, .why = "x87 overflow"},
        MaskedCase{.operation = [] { return 1 / g_zero; },
                   .flag = FE_DIVBYZERO,
                   .why = "x87 division by zero"},
        MaskedCase{
            .operation = [] { return g_zero / g_zero; }, .flag = FE_INVALID, .why = "x87 invalid"},
        MaskedCase{.operation = []() -> long double { return g_largest_double * 2; },
                   .flag = FE_OVERFLOW,
                   .why = "SSE overflow"},
        MaskedCase{.operation = []() -> long double { return 1 / g_zero_double; },
                   .flag = FE_DIVBYZERO,
                   .why = "SSE division by zero"},
        MaskedCase{.operation = []() -> long double { return g_zero_double / g_zero_double; },
                   .flag = FE_INVALID,
                   .why = "SSE invalid"}));

#elif defined(__aarch64__)

// Writes a control register of the test's choosing and raises every flag,
// then applies the program's setting.
void ApplyAfterDisturbing(unsigned long long control) {
  __asm__ __volatile__("msr fpcr, %0" : : "r"(control) : "memory");
  std::feraiseexcept(FE_ALL_EXCEPT);
  ApplyFloatingPointSetting();
}

struct Disturbed {
  unsigned long long control;
  const char* why;
};
void PrintTo(const Disturbed& c, std::ostream* os) { *os << c.why; }

class FloatingPointSetting : public testing::TestWithParam<Disturbed> {
 protected:
  void TearDown() override { ApplyFloatingPointSetting(); }
};

TEST_P(FloatingPointSetting, IsRestoredFromAnyState) {
  ApplyAfterDisturbing(GetParam().control);
  EXPECT_EQ(Aarch64Fpcr(), 0u) << GetParam().why;
  EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    States, FloatingPointSetting,
    testing::Values(Disturbed{.control = 0x0000000, .why = "already the setting"},
                    Disturbed{.control = 0x0400000, .why = "round toward plus infinity (RMode 01)"},
                    Disturbed{.control = 0x0C00000, .why = "round toward zero (RMode 11)"},
                    Disturbed{.control = 0x1000000, .why = "flush to zero (FZ)"},
                    Disturbed{.control = 0x2000000, .why = "default NaN (DN)"}));

// Subnormal doubles survive: the solver's start value works in double.
TEST(FloatingPointSetting, KeepsSubnormalDoubles) {
  ApplyAfterDisturbing(0x1000000);
  volatile double tiny = 0x1p-1022;
  EXPECT_EQ(tiny / 4, 0x1p-1024);
  volatile double one = 1, third = 3;
  EXPECT_EQ(std::bit_cast<unsigned long long>(one / third), 0x3FD5555555555555u);  // to nearest
}

#endif

}  // namespace
}  // namespace platform
