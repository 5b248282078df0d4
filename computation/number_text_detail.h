// The number text rules' inner workings, open to their tests: the decimal
// scale both rules apply, and the display rule for any DisplayRule, of which
// FormatNumber is the one for kDisplayRule. The program itself calls
// ReadNumber and FormatNumber (number_text.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "computation/extended.h"
#include "computation/number_text.h"
#include "computation/number_text_powers.h"
#include "computation/separators.h"
#include "computation/utf8.h"

namespace computation::number_text_detail {

// A decimal scale whose magnitude reaches this saturates: infinity upwards,
// zero downwards.
inline constexpr std::uint64_t kScaleLimit = 5120;

// x * 10^s (s > 0) or x / 10^-s (s < 0), for 0 < |s| < kScaleLimit, as up to
// three correctly rounded factors, each step rounded to extended. Every step
// moves the same way, so an overflow on the way shows in the result as
// infinity.
inline Extended ApplyScale(Extended x, int s) {
  using number_text_powers::kPow10Hundreds;
  using number_text_powers::kPow10Tens;
  using number_text_powers::kPow10Units;
  const unsigned a = s < 0 ? static_cast<unsigned>(-s) : static_cast<unsigned>(s);
  const unsigned tens = (a / 32) % 16;
  const unsigned hundreds = a / 512;
  if (s > 0) {
    x *= kPow10Units[a % 32];
    if (tens != 0) x *= kPow10Tens[tens];
    if (hundreds != 0) x *= kPow10Hundreds[hundreds];
  } else {
    x /= kPow10Units[a % 32];
    if (tens != 0) x /= kPow10Tens[tens];
    if (hundreds != 0) x /= kPow10Hundreds[hundreds];
  }
  return x;
}

// The binary exponent e2 of a finite, normal extended v, with
// 2^e2 <= |v| < 2^(e2 + 1), read from the encoding.
inline int BinaryExponent(Extended v) { return (ToBits(v).signExponent & 0x7FFF) - 16383; }

// Rounds a non-negative x below 2^63 to an integer, ties to even: adding
// 2^63 leaves no fraction bits in a 64-bit significand, so the addition
// itself is the rounding (in the program's round-to-nearest mode).
inline Extended RoundToInteger(Extended x) {
  constexpr Extended kTwo63 = 0x8000000000000000p0L;
  if (x >= kTwo63) return x;  // already an integer
  return (x + kTwo63) - kTwo63;
}

inline constexpr std::uint64_t kPow10U64[] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
};

inline int DecimalWidth(std::uint64_t n) {
  int width = 1;
  while (width < 19 && n >= kPow10U64[width]) ++width;
  return width;
}

// A small output buffer; Format checks that its rule's longest text fits.
class Writer {
 public:
  static constexpr int kSize = 64;

  void Char(char c) { buf_[n_++] = c; }
  void Separator(char32_t c) {
    if (c != 0) n_ += EncodeUtf8(c, buf_ + n_);
  }
  // The `width` lowest decimal digits of n, leading zeros included.
  void Digits(std::uint64_t n, int width) {
    n_ += width;
    for (int i = 1; i <= width; ++i, n /= 10) buf_[n_ - i] = static_cast<char>('0' + n % 10);
  }
  std::string Take() const { return std::string(buf_, n_); }

 private:
  char buf_[kSize];
  int n_ = 0;
};

// "0" D and `decimals` zeros.
inline std::string ZeroText(Separators separators, int decimals) {
  Writer w;
  w.Char('0');
  w.Separator(separators.decimal);
  for (int i = 0; i < decimals; ++i) w.Char('0');
  return w.Take();
}

// FormatNumber's rule with the parameters of kRule in place of kDisplayRule's.
// Inlined into FormatNumber, so that the rule costs no call of its own.
template <DisplayRule kRule>
[[gnu::always_inline]] inline std::string Format(Extended v, Separators separators) {
  constexpr int kDecimals = kRule.decimals;
  constexpr int kSignificant = kRule.significant_digits;
  constexpr int kExponentFrom = kRule.exponent_form_from;
  constexpr int kFirst = kRule.first_rounding_digits;
  // The first rounding's integer stays below 2^63 (RoundToInteger) and
  // leaves at least one digit to round on; the fixed form's integer in units
  // of the last decimal stays within kPow10U64, which also keeps the decimal
  // exponent's estimate exact or one too low wherever a digit can show
  // (it may be one too high only below 10^-204).
  static_assert(kFirst >= 2 && kFirst <= 18);
  static_assert(kSignificant >= 1 && kSignificant < kFirst);
  static_assert(kDecimals >= 1 && kExponentFrom >= 1 && kExponentFrom + kDecimals <= 18);
  // "-", the digits, a separator (4 bytes) per group and before the
  // decimals, or "E" and an exponent of at most four digits.
  static_assert(1 + kExponentFrom + 4 * (kExponentFrom / 3) + 4 + kDecimals <= Writer::kSize);
  static_assert(1 + kSignificant + 4 + 1 + 4 <= Writer::kSize);

  switch (Classify(v)) {
    case FP_NAN:
      return "NAN";
    case FP_INFINITE:
      return SignBit(v) ? "-INF" : "INF";
    case FP_ZERO:
    case FP_SUBNORMAL:
      return ZeroText(separators, kDecimals);
    default:
      break;
  }
  const bool negative = SignBit(v);
  const Extended magnitude = Abs(v);

  // |v| = 0.d1d2... * 10^E. The estimate is exact or one too low wherever a
  // digit can show; far below, where it may be one too high, p < 0 anyway.
  int e = ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
  if (e + kDecimals + 1 < 0)
    return ZeroText(separators, kDecimals);  // p < 0 even after a correction
  const int s = kFirst - e;
  Extended scaled = RoundToInteger(s == 0 ? magnitude : ApplyScale(magnitude, s));
  if (scaled >= static_cast<Extended>(kPow10U64[kFirst])) {
    scaled = RoundToInteger(scaled / 10);
    ++e;
  }
  const auto digits = static_cast<std::uint64_t>(scaled);

  const int p = e + kDecimals < kSignificant ? e + kDecimals : kSignificant;
  if (p < 0) return ZeroText(separators, kDecimals);
  // Half up on the first dropped digit: adding 5 there carries into the kept
  // digits exactly when that digit is 5 or more.
  const int drop = kFirst - p;
  std::uint64_t kept = (digits + 5 * kPow10U64[drop - 1]) / kPow10U64[drop];
  int count = p;
  if (kept == 0) return ZeroText(separators, kDecimals);
  if (kept == kPow10U64[p]) {  // carry out of the first digit
    kept = 1;
    count = 1;
    ++e;
  }
  while (kept % 10 == 0) {
    kept /= 10;
    --count;
  }

  Writer w;
  if (negative) w.Char('-');
  if (e > kExponentFrom) {
    w.Digits(kept / kPow10U64[count - 1], 1);
    if (count > 1) {
      w.Separator(separators.decimal);
      w.Digits(kept % kPow10U64[count - 1], count - 1);
    }
    w.Char('E');
    const int exponent = e - 1;
    w.Digits(static_cast<std::uint64_t>(exponent), exponent < 100 ? 2 : DecimalWidth(exponent));
    return w.Take();
  }

  // In units of the last decimal: at most kSignificant kept digits and
  // e <= kExponentFrom, so below 10^(kExponentFrom + kDecimals).
  const std::uint64_t units = kept * kPow10U64[e + kDecimals - count];
  const std::uint64_t integer = units / kPow10U64[kDecimals];
  const int width = DecimalWidth(integer);
  int group = width % 3 == 0 ? 3 : width % 3;
  for (int left = width; left > 0; left -= group, group = 3) {
    if (left != width) w.Separator(separators.thousands);
    w.Digits(integer / kPow10U64[left - group], group);
  }
  w.Separator(separators.decimal);
  w.Digits(units % kPow10U64[kDecimals], kDecimals);
  return w.Take();
}

}  // namespace computation::number_text_detail
