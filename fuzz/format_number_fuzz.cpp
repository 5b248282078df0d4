// FormatNumber on arbitrary 80-bit patterns and arbitrary separators.
// Input: 10 bytes of the extended value as it lies in memory (significand,
// then sign and exponent), 4 bytes of D and 4 of T (little-endian char32_t);
// a shorter input is padded with zeros. So every pattern comes up: zeros,
// denormals, pseudo-denormals, unnormals, infinities, NaNs, pseudo-NaNs.
//
// For any pattern and any separators: no crash and no undefined behaviour;
// the text is valid UTF-8 and equals the text written with "." and ",", those
// two replaced by D and T (left out for 0, U+FFFD for a separator that is no
// Unicode scalar value): the separators stand exactly where the rule puts
// "." and ",". For finite values that "." / "," text obeys the display rule,
// with the parameters of kDisplayRule (R): its shape (fixed form with exactly
// R.decimals decimals and groups of three, or exponent form with at least
// two exponent digits and no "+"), at most R.significant_digits significant
// digits, the exponent form exactly from 10^R.exponent_form_from up, no sign
// on a zero text, and a value within half a unit of the last kept digit of v
// (plus the slack of the first rounding to R.first_rounding_digits digits),
// checked in MPFR.
// Not finite: "INF", "-INF", "NAN".
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "computation/number_text.h"
#include "fuzz/check.h"
#include "tests/support/extended_bits.h"

namespace {

using computation::Extended;
using computation::FormatNumber;
using computation::kDisplayRule;
using computation::Separators;

bool Valid(char32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

std::string Utf8(char32_t c) {
  std::string s;
  if (c == 0) return s;
  if (!Valid(c)) c = U'\uFFFD';
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

bool ValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + n >= s.size()) return false;
    char32_t cp = n == 0 ? c : c & (0x3F >> n);
    for (int k = 1; k <= n; ++k) {
      const unsigned char d = s[i + k];
      if ((d >> 6) != 2) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || !Valid(cp)) return false;
    i += n + 1;
  }
  return true;
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

struct Shape {
  bool ok = false;
  bool negative = false;
  bool exponent_form = false;
  int significant = 0;  // digits without leading and trailing zeros
  std::string plain;    // for MPFR: no grouping, "e" for the exponent
  std::string why;
};

// Parses a text written with D "." and T ",".
Shape Parse(const std::string& t) {
  Shape s;
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') {
    s.negative = true;
    s.plain += '-';
    ++i;
  }
  const std::size_t e = t.find('E');
  std::string digits;
  if (e != std::string::npos) {
    s.exponent_form = true;
    // d[.ddd]E dd: the first digit not 0, no trailing zero after the point.
    if (!(i < e && Digit(t[i]) && t[i] != '0')) return s.why = "first digit", s;
    digits += t[i];
    s.plain += t[i++];
    if (i < e) {
      if (t[i] != '.' || i + 1 == e) return s.why = "point", s;
      s.plain += t[i++];
      for (; i < e; ++i) {
        if (!Digit(t[i])) return s.why = "mantissa digit", s;
        digits += t[i];
        s.plain += t[i];
      }
      if (digits.back() == '0') return s.why = "trailing zero", s;
    }
    const std::string x = t.substr(e + 1);
    if (x.size() < 2) return s.why = "two exponent digits", s;
    for (char c : x)
      if (!Digit(c)) return s.why = "exponent digit", s;
    if (x.size() > 2 && x[0] == '0') return s.why = "exponent padded beyond two digits", s;
    if (std::stol(x) < kDisplayRule.exponent_form_from) return s.why = "exponent form too low", s;
    s.plain += "e" + x;
  } else {
    // integer part: "0", or 1-3 digits (not starting with 0), then ",ddd"...
    const std::size_t point = t.find('.');
    if (point == std::string::npos ||
        point + 1 + static_cast<std::size_t>(kDisplayRule.decimals) != t.size())
      return s.why = "the number of decimals", s;
    const std::string whole = t.substr(i, point - i);
    if (whole.empty()) return s.why = "integer part", s;
    if (whole != "0") {
      if (whole[0] == '0' || whole[0] == ',') return s.why = "leading zero", s;
      std::size_t group = whole.find(',');
      const std::size_t first = group == std::string::npos ? whole.size() : group;
      if (first > 3) return s.why = "first group", s;
      for (std::size_t k = 0; k < whole.size(); ++k) {
        const bool comma = k >= first && (k - first) % 4 == 0;
        if (comma ? whole[k] != ',' : !Digit(whole[k])) return s.why = "grouping", s;
      }
      if ((whole.size() - first) % 4 != 0) return s.why = "last group", s;
    }
    for (char c : whole)
      if (c != ',') digits += c;
    for (std::size_t k = point + 1; k < t.size(); ++k)
      if (!Digit(t[k])) return s.why = "decimals", s;
    s.plain += digits + t.substr(point);
    digits += t.substr(point + 1);
  }
  const std::size_t a = digits.find_first_not_of('0');
  if (a != std::string::npos)
    s.significant = static_cast<int>(digits.find_last_not_of('0') - a + 1);
  s.ok = true;
  return s;
}

struct Mp {
  Mp() { mpfr_init2(v, 256); }
  ~Mp() { mpfr_clear(v); }
  mpfr_t v;
};

void CheckFinite(Extended v, const std::string& text, const std::string& where) {
  const Shape s = Parse(text);
  FUZZ_CHECK(s.ok, "shape (" + s.why + "): " + where);
  FUZZ_CHECK(s.significant <= kDisplayRule.significant_digits,
             "at most R.significant_digits significant digits: " + where);

  Mp back, value, diff, unit, bound;
  FUZZ_CHECK(mpfr_set_str(back.v, s.plain.c_str(), 10, MPFR_RNDN) == 0,
             "read back " + s.plain + ": " + where);
  mpfr_abs(back.v, back.v, MPFR_RNDN);
  if (mpfr_zero_p(back.v))
    FUZZ_CHECK(text == "0." + std::string(static_cast<std::size_t>(kDisplayRule.decimals), '0'),
               "zero is written without a sign: " + where);
  else
    FUZZ_CHECK(s.negative == computation::SignBit(v), "sign: " + where);
  Mp from;
  mpfr_set_ui(from.v, 10, MPFR_RNDN);
  mpfr_pow_si(from.v, from.v, kDisplayRule.exponent_form_from, MPFR_RNDN);
  FUZZ_CHECK(s.exponent_form == (mpfr_cmp(back.v, from.v) >= 0),
             "exponent form exactly from 10^R.exponent_form_from: " + where);

  // The last kept digit: the last decimal, 10^-R.decimals, up to where
  // R.significant_digits digits end there, then the last significant digit.
  long E = -100000;  // v == 0 or tiny: the unit of the last decimal applies
  mpfr_set_ld(value.v, static_cast<long double>(computation::Abs(v)), MPFR_RNDN);
  if (!mpfr_zero_p(value.v)) {
    mpfr_log10(unit.v, value.v, MPFR_RNDN);
    mpfr_floor(unit.v, unit.v);
    E = mpfr_get_si(unit.v, MPFR_RNDN) + 1;
  }
  mpfr_set_ui(unit.v, 10, MPFR_RNDN);
  mpfr_pow_si(unit.v, unit.v,
              std::max(-long{kDisplayRule.decimals}, E - kDisplayRule.significant_digits),
              MPFR_RNDN);
  mpfr_sub(diff.v, back.v, value.v, MPFR_RNDN);
  mpfr_abs(diff.v, diff.v, MPFR_RNDN);
  mpfr_mul_d(bound.v, unit.v, 0.5, MPFR_RNDU);
  mpfr_t slack;
  mpfr_init2(slack, 256);
  // Two units of the first rounding's last digit, relative.
  mpfr_mul_d(slack, value.v, 2 * std::pow(10.0, 1 - kDisplayRule.first_rounding_digits), MPFR_RNDU);
  mpfr_add(bound.v, bound.v, slack, MPFR_RNDU);
  mpfr_clear(slack);
  FUZZ_CHECK(mpfr_cmp(diff.v, bound.v) <= 0, "within half a unit of the last kept digit: " + where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t in[18] = {};
  std::memcpy(in, data, std::min(size, sizeof in));
  std::uint64_t bits;
  std::memcpy(&bits, in, 8);
  const Extended v = computation::FromBits({static_cast<std::uint16_t>(in[8] | in[9] << 8), bits});
  char32_t d, t;
  std::memcpy(&d, in + 10, 4);
  std::memcpy(&t, in + 14, 4);

  const std::string reference = FormatNumber(v, Separators{U'.', U','});
  const std::string text = FormatNumber(v, Separators{d, t});
  const std::string where = computation::testing_bits::Bits(v) + " -> " + fuzz::Quote(reference);
  FUZZ_CHECK(ValidUtf8(text), "UTF-8: " + fuzz::Quote(text) + " for " + where);
  std::string expected;
  for (char c : reference) expected += c == '.' ? Utf8(d) : c == ',' ? Utf8(t) : std::string(1, c);
  FUZZ_CHECK(text == expected, "separators in place: " + fuzz::Quote(text) + " for " + where);

  const unsigned exponent = (in[8] | (unsigned(in[9]) << 8)) & 0x7FFF;
  std::uint64_t significand;
  std::memcpy(&significand, in, 8);
  const bool integer_bit = significand >> 63;
  if (exponent == 0x7FFF) {
    if (!integer_bit) return 0;  // pseudo-infinity, pseudo-NaN: any text
    const bool infinite = (significand << 1) == 0;
    const bool negative = in[9] & 0x80;
    FUZZ_CHECK(reference == (infinite ? (negative ? "-INF" : "INF") : "NAN"),
               "not finite: " + where);
    return 0;
  }
  if (exponent != 0 && !integer_bit) return 0;  // unnormal: any text
  CheckFinite(v, reference, where);
  return 0;
}
