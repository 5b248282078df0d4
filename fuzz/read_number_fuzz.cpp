// ReadNumber on arbitrary bytes. Never crashes; raises FloatingPointOverflow
// and nothing else, and only where the value overflows; accepts exactly the
// texts of the number syntax; and reads each accepted text to a value close
// to the exact one. The verdicts come from an oracle of this file's own: a
// scanner of the syntax and the magnitude of the number in MPFR.
//
// What the oracle decides exactly, and what it leaves open: the rule rounds
// at every digit and at every power-of-ten factor, so its value of a text
// lies within a relative (digits + 8) * 2^-63 of the exact value (far below
// 1e-9 in log10 for any input of this run). Away from the overflow boundary
// by more than that margin the verdict is certain; inside it (an input that
// lands within 1e-9 decades of the largest extended number) either answer is
// allowed, but a value that is returned must still be finite and close.
#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "computation/number_text.h"
#include "fuzz/check.h"
#include "tests/support/extended_bits.h"

namespace {

using computation::FloatingPointOverflow;
using computation::ReadNumber;
using computation::ReadResult;

constexpr int kLeadDigits = 40;                 // digits the magnitude is taken from
constexpr long long kExponentCap = 1000000000;  // the exponent saturates here
constexpr double kMargin = 1e-9;                // decades either side of a boundary

struct Syntax {
  bool ok = false;
  bool negative = false;
  std::string lead;      // the first significant digits, at most kLeadDigits
  long long digits = 0;  // significant digits in all: leading zeros left out
  long long scale = 0;   // exponent minus the digits after the point
};

// The number syntax: spaces (code 32 only), at most one sign, then a
// non-empty rest of digits, an optional "." with digits, an optional
// exponent "e"/"E" with an optional sign and at least one digit; nothing
// after it.
Syntax Scan(std::string_view t) {
  Syntax r;
  std::size_t i = 0, n = t.size();
  auto digit = [&](std::size_t k) { return k < n && t[k] >= '0' && t[k] <= '9'; };
  auto take = [&](char c) {
    if (r.digits == 0 && c == '0') return;
    if (r.digits < kLeadDigits) r.lead += c;
    ++r.digits;
  };
  while (i < n && t[i] == ' ') ++i;
  if (i < n && (t[i] == '-' || t[i] == '+')) r.negative = t[i++] == '-';
  if (i == n) return r;
  long long fraction = 0;
  while (digit(i)) take(t[i++]);
  if (i < n && t[i] == '.') {
    ++i;
    while (digit(i)) {
      take(t[i++]);
      ++fraction;
    }
  }
  long long exponent = 0;
  if (i < n && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool minus = false;
    if (i < n && (t[i] == '-' || t[i] == '+')) minus = t[i++] == '-';
    if (!digit(i)) return r;
    while (digit(i)) {
      exponent = exponent * 10 + (t[i++] - '0');
      if (exponent > kExponentCap) exponent = kExponentCap;
    }
    if (minus) exponent = -exponent;
  }
  if (i != n) return r;
  r.ok = true;
  r.scale = exponent - fraction;
  return r;
}

class Mp {
 public:
  explicit Mp(mpfr_prec_t p = 256) { mpfr_init2(v, p); }
  ~Mp() { mpfr_clear(v); }
  Mp(const Mp&) = delete;
  Mp& operator=(const Mp&) = delete;
  mpfr_t v;
};

// log10 of lead * 10^shift, lead a string of significant digits.
double Log10(const std::string& lead, long long shift) {
  Mp x;
  mpfr_set_str(x.v, lead.c_str(), 10, MPFR_RNDN);
  mpfr_log10(x.v, x.v, MPFR_RNDN);
  return mpfr_get_d(x.v, MPFR_RNDN) + static_cast<double>(shift);
}

double Log10Max() {
  Mp x;
  mpfr_set_ld(x.v, static_cast<long double>(std::numeric_limits<computation::Extended>::max()),
              MPFR_RNDN);
  mpfr_log10(x.v, x.v, MPFR_RNDN);
  return mpfr_get_d(x.v, MPFR_RNDN);
}

enum class Verdict { No, Yes, Open };

Verdict Above(double log10_value, double log10_bound) {
  if (log10_value > log10_bound + kMargin) return Verdict::Yes;
  if (log10_value < log10_bound - kMargin) return Verdict::No;
  return Verdict::Open;
}

// The value read must be within the rule's rounding slack of the exact value
// lead * 10^shift (absolute slack of a few denormal steps at the bottom).
void CheckClose(const Syntax& s, long double got, const std::string& where) {
  FUZZ_CHECK(std::isfinite(got), where);
  Mp exact(512), diff(512), bound(512);
  std::string text =
      s.lead + "e" + std::to_string(s.digits - static_cast<long long>(s.lead.size()) + s.scale);
  mpfr_set_str(exact.v, text.c_str(), 10, MPFR_RNDN);
  mpfr_abs(exact.v, exact.v, MPFR_RNDN);
  mpfr_set_ld(diff.v, std::fabs(got), MPFR_RNDN);
  mpfr_sub(diff.v, diff.v, exact.v, MPFR_RNDN);
  mpfr_abs(diff.v, diff.v, MPFR_RNDN);
  mpfr_mul_d(bound.v, exact.v, std::ldexp(static_cast<double>(s.digits + 8), -63), MPFR_RNDU);
  Mp tiny(512);
  mpfr_set_ld(
      tiny.v,
      4 * static_cast<long double>(std::numeric_limits<computation::Extended>::denorm_min()),
      MPFR_RNDU);
  mpfr_add(bound.v, bound.v, tiny.v, MPFR_RNDU);
  FUZZ_CHECK(mpfr_cmp(diff.v, bound.v) <= 0, where + " exact " + text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const double log10_max = Log10Max();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Syntax s = Scan(text);

  ReadResult r;
  bool overflow = false;
  try {
    r = ReadNumber(text);
  } catch (const FloatingPointOverflow& e) {
    FUZZ_CHECK(std::string_view(e.what()) == "Floating point overflow", fuzz::Quote(e.what()));
    overflow = true;
  }
  const std::string where =
      fuzz::Quote(text) + (overflow ? " -> overflow"
                                    : " -> " + std::string(r.ok ? "ok " : "not ok ") +
                                          computation::testing_bits::Bits(r.value));

  if (!s.ok) {
    FUZZ_CHECK(!overflow && !r.ok, "not a number: " + where);
    return 0;
  }

  // The integer of all the digits overflows while it is read, whatever follows.
  const Verdict digits_overflow =
      s.digits == 0
          ? Verdict::No
          : Above(Log10(s.lead, s.digits - static_cast<long long>(s.lead.size())), log10_max);
  if (digits_overflow == Verdict::Yes) {
    FUZZ_CHECK(overflow, "the digits overflow: " + where);
    return 0;
  }
  if (overflow) {
    // Allowed only where an overflow is possible at all.
    const bool possible =
        digits_overflow == Verdict::Open ||
        (s.digits > 0 && s.scale < 5120 &&
         Above(Log10(s.lead, s.digits - static_cast<long long>(s.lead.size()) + s.scale),
               log10_max) != Verdict::No);
    FUZZ_CHECK(possible, "overflow where the value fits: " + where);
    return 0;
  }
  FUZZ_CHECK(r.ok, "a number: " + where);
  FUZZ_CHECK(computation::SignBit(r.value) == s.negative, "sign: " + where);

  if (s.scale >= 5120) {
    FUZZ_CHECK(computation::IsInf(r.value), "infinity: " + where);
  } else if (s.scale <= -5120 || s.digits == 0) {
    FUZZ_CHECK(r.value == 0, "zero: " + where);
  } else {
    const Verdict value_overflow =
        Above(Log10(s.lead, s.digits - static_cast<long long>(s.lead.size()) + s.scale), log10_max);
    FUZZ_CHECK(value_overflow != Verdict::Yes, "the value overflows: " + where);
    CheckClose(s, static_cast<long double>(r.value), where);
  }
  return 0;
}
