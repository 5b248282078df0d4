// ReadDms on arbitrary bytes. Never crashes; accepts exactly the texts of the
// degrees-minutes-seconds form, by a scanner of this file's own that cuts
// the text into tokens first; reads each accepted text to the extended value
// nearest to D + M/60 + S/3600, computed in MPFR from the digits; raises
// FloatingPointOverflow exactly where that value is past the largest
// extended, and nothing else. Every value read below 2^63 is shown by
// FormatDms and read back to within half the last unit shown.
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "computation/angle_text.h"
#include "fuzz/check.h"
#include "tests/support/extended_bits.h"
#include "tests/support/mpfr_extended.h"

namespace {

using computation::Extended;

enum class Kind { Digits, Point, Degree, Minute, Second, Other };
struct Token {
  Kind kind;
  std::string_view text;
};

// The text after its leading blanks as tokens: digit runs, ".", the signs
// (″ and " alike, ′ and ' alike), and any other byte alone.
std::vector<Token> Tokens(std::string_view t) {
  std::vector<Token> tokens;
  std::size_t i = t.find_first_not_of(' ');
  if (i == std::string_view::npos) return tokens;
  // clang-format off
  const struct {
    std::string_view form;
    Kind kind;
  } signs[] = {
      {.form = "\xC2\xB0", .kind = Kind::Degree},
      {.form = "\xE2\x80\xB2", .kind = Kind::Minute},
      {.form = "'", .kind = Kind::Minute},
      {.form = "\xE2\x80\xB3", .kind = Kind::Second},
      {.form = "\"", .kind = Kind::Second},
      {.form = ".", .kind = Kind::Point},
  };
  // clang-format on
  while (i < t.size()) {
    if (t[i] >= '0' && t[i] <= '9') {
      std::size_t j = i;
      while (j < t.size() && t[j] >= '0' && t[j] <= '9') ++j;
      tokens.push_back({Kind::Digits, t.substr(i, j - i)});
      i = j;
      continue;
    }
    Kind kind = Kind::Other;
    std::size_t length = 1;
    for (const auto& [form, k] : signs)
      if (t.substr(i, form.size()) == form) kind = k, length = form.size();
    tokens.push_back({kind, t.substr(i, length)});
    i += length;
  }
  return tokens;
}

struct Parts {
  bool ok = false;
  std::string degrees, minutes = "0", seconds = "0", decimals;
};

// The values' bounds, on the digits with their leading zeros dropped.
bool Below60(const std::string& d) {
  const std::size_t nz = d.find_first_not_of('0');
  return nz == std::string::npos || (d.size() - nz <= 2 && std::stoi(d.substr(nz)) < 60);
}

// The form's token sequences: D°, then nothing, M, M′, M′S, M′S″, S″, with
// S as digits, digits "." or digits "." digits.
bool Form(const std::vector<Token>& t, Parts& p) {
  std::size_t i = 0;
  auto is = [&](Kind k) { return i < t.size() && t[i].kind == k; };
  if (!is(Kind::Digits)) return false;
  p.degrees = std::string(t[i++].text);
  if (!is(Kind::Degree)) return false;
  ++i;
  if (i == t.size()) return true;
  if (!is(Kind::Digits)) return false;
  const std::string first(t[i++].text);
  bool secondsNeedSign = false;
  if (i == t.size() || is(Kind::Minute)) {
    p.minutes = first;
    if (i < t.size()) ++i;
    if (i == t.size()) return true;
    if (!is(Kind::Digits)) return false;
    p.seconds = std::string(t[i++].text);
  } else {
    p.seconds = first;
    secondsNeedSign = true;
  }
  if (is(Kind::Point)) {
    ++i;
    if (is(Kind::Digits)) p.decimals = std::string(t[i++].text);
  }
  if (is(Kind::Second)) {
    ++i;
  } else if (secondsNeedSign) {
    return false;
  }
  return i == t.size();
}

Parts Scan(std::string_view text) {
  Parts p;
  p.ok = Form(Tokens(text), p) && Below60(p.minutes) && Below60(p.seconds);
  return p;
}

using computation::testing_bits::Mp;

// (3600 D + 60 M + S 10^f) / (3600 10^f), divided once at 64 bits, then
// brought into the extended range with the division's ternary value.
// Returns false where the value is past the largest extended.
bool Exact(const Parts& p, Extended& value) {
  const auto bits =
      static_cast<mpfr_prec_t>(4 * (p.degrees.size() + p.seconds.size() + p.decimals.size()) + 64);
  Mp n(bits), s(bits), q(bits);
  mpfr_set_str(n.x, p.degrees.c_str(), 10, MPFR_RNDN);
  mpfr_mul_ui(n.x, n.x, 60, MPFR_RNDN);
  Mp m(64);
  mpfr_set_str(m.x, p.minutes.c_str(), 10, MPFR_RNDN);
  mpfr_add(n.x, n.x, m.x, MPFR_RNDN);
  mpfr_mul_ui(n.x, n.x, 60, MPFR_RNDN);
  mpfr_set_str(s.x, (p.seconds + p.decimals).c_str(), 10, MPFR_RNDN);
  mpfr_ui_pow_ui(q.x, 10, p.decimals.size(), MPFR_RNDN);
  mpfr_mul(n.x, n.x, q.x, MPFR_RNDN);
  mpfr_add(n.x, n.x, s.x, MPFR_RNDN);
  mpfr_mul_ui(q.x, q.x, 3600, MPFR_RNDN);
  value = computation::testing_bits::NearestExtendedQuotient(n.x, q.x);
  return computation::IsFinite(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Parts parts = Scan(text);
  computation::ReadResult r;
  bool overflow = false;
  try {
    r = computation::ReadDms(text);
  } catch (const computation::FloatingPointOverflow&) {
    overflow = true;
  }
  const std::string where = fuzz::Quote(text);
  if (!parts.ok) {
    FUZZ_CHECK(!overflow && !r.ok, "not of the form: " + where);
    return 0;
  }
  Extended want = 0;
  const bool fits = Exact(parts, want);
  FUZZ_CHECK(overflow == !fits, "overflow exactly past the largest extended: " + where);
  if (overflow) return 0;
  FUZZ_CHECK(r.ok, "of the form: " + where);
  FUZZ_CHECK(computation::testing_bits::Bits(r.value) == computation::testing_bits::Bits(want),
             where + " read " + computation::testing_bits::Bits(r.value) + ", nearest " +
                 computation::testing_bits::Bits(want));

  if (r.value < 0x1p63L) {
    const int k = static_cast<int>(size % 7);
    const std::string shown = computation::FormatDms(r.value, k, computation::Separators{});
    const computation::ReadResult back = computation::ReadDms(shown);
    FUZZ_CHECK(back.ok, where + " shown as " + fuzz::Quote(shown));
    const long double unit = 1.0L / 3600 / std::pow(10.0L, k);
    FUZZ_CHECK(
        std::fabs(static_cast<long double>(back.value) - static_cast<long double>(r.value)) <=
            unit / 2 * (1 + 1e-12L) + std::fabs(static_cast<long double>(r.value)) * 1e-18L,
        where + " shown as " + fuzz::Quote(shown));
  }
  return 0;
}
