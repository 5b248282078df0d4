#include "computation/number_text.h"

#include "computation/utf8.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "computation/number_text_powers.h"

namespace computation {

FloatingPointOverflow::FloatingPointOverflow() : std::overflow_error("Floating point overflow") {}

namespace {

using number_text_powers::kPow10Hundreds;
using number_text_powers::kPow10Tens;
using number_text_powers::kPow10Units;

// A decimal scale whose magnitude reaches this saturates: infinity upwards,
// zero downwards.
constexpr std::uint64_t kScaleLimit = 5120;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Long digit runs are skipped eight bytes at a time.
std::uint64_t Load8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
constexpr std::uint64_t kEightZeros = 0x3030303030303030;

// True when all eight bytes are '0'..'9': each is 0x3X, and X + 6 does not
// carry out of the low nibble.
constexpr bool AllDigits(std::uint64_t w) {
  constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
  return (w & kHigh) == kEightZeros && ((w + 0x0606060606060606) & kHigh) == kEightZeros;
}

const char* SkipDigits(const char* p, const char* end) {
  while (end - p >= 8 && AllDigits(Load8(p))) p += 8;
  while (p != end && IsDigit(*p)) ++p;
  return p;
}

// x * 10^s (s > 0) or x / 10^-s (s < 0), for 0 < |s| < kScaleLimit, as up to
// three correctly rounded factors, each step rounded to extended. Every step
// moves the same way, so an overflow on the way shows in the result as
// infinity.
Extended ApplyScale(Extended x, int s) {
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

// Reads the digits of [begin, end), skipping the one '.' it may hold, as one
// integer: value = value * 10 + digit, each operation rounded to extended.
// While the integer stays below 2^64 every step is exact, so it is gathered
// in an integer first: the same sequence of values, only cheaper. Throws
// when value * 10 overflows (value + digit cannot: it rounds to at most the
// largest finite number).
Extended ReadInteger(const char* begin, const char* end) {
  constexpr std::uint64_t kExactLimit = (UINT64_MAX - 9) / 10;
  std::uint64_t exact = 0;
  const char* p = begin;
  while (p != end) {  // leading zeros keep it 0
    if (end - p >= 8 && Load8(p) == kEightZeros) {
      p += 8;
    } else if (*p == '0' || *p == '.') {
      ++p;
    } else {
      break;
    }
  }
  for (; p != end && exact <= kExactLimit; ++p) {
    if (*p != '.') exact = exact * 10 + static_cast<unsigned>(*p - '0');
  }
  Extended value = static_cast<Extended>(exact);
  for (; p != end; ++p) {
    if (*p == '.') continue;
    value *= 10;
    if (std::isinf(value)) throw FloatingPointOverflow();
    value += static_cast<unsigned>(*p - '0');
  }
  return value;
}

// The binary exponent e2 of a finite, normal extended v, with
// 2^e2 <= |v| < 2^(e2 + 1), read from the encoding, which the static_assert in
// extended.h pins down: 64-bit significand at byte 0, sign and 15-bit biased
// exponent at byte 8 (little endian, as every x86 is).
int BinaryExponent(Extended v) {
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &v, sizeof bytes);
  const int biased = (bytes[9] & 0x7F) << 8 | bytes[8];
  return biased - 16383;
}

// Rounds a non-negative x below 2^63 to an integer, ties to even: adding
// 2^63 leaves no fraction bits in a 64-bit significand, so the addition
// itself is the rounding (in the program's round-to-nearest mode).
Extended RoundToInteger(Extended x) {
  constexpr Extended kTwo63 = 0x8000000000000000p0L;
  if (x >= kTwo63) return x;  // already an integer
  return (x + kTwo63) - kTwo63;
}

constexpr std::uint64_t kPow10U64[] = {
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

// A small output buffer: the longest text is "-" and 6 digits with three
// 4-byte separators around "E" and a four-digit exponent, far below its size.
class Writer {
 public:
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
  char buf_[64];
  int n_ = 0;
};

int DecimalWidth(std::uint64_t n) {
  int width = 1;
  while (width < 19 && n >= kPow10U64[width]) ++width;
  return width;
}

std::string ZeroText(Separators separators) {
  Writer w;
  w.Char('0');
  w.Separator(separators.decimal);
  w.Char('0');
  w.Char('0');
  return w.Take();
}

}  // namespace

ReadResult ReadNumber(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();

  // Syntax first, remembering where the parts lie.
  while (p != end && *p == ' ') ++p;
  bool negative = false;
  if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (p == end) return {};
  const char* const digits_begin = p;
  p = SkipDigits(p, end);
  const char* frac_begin = p;
  if (p != end && *p == '.') frac_begin = ++p;
  p = SkipDigits(p, end);
  const char* const frac_end = p;
  const std::uint64_t frac_digits = static_cast<std::uint64_t>(frac_end - frac_begin);

  // The exponent's magnitude stops growing once it exceeds the largest value
  // that can still give a scale below the limit (cap), so it never overflows
  // yet gives the same scale, or one that saturates the same way.
  bool exponent_negative = false;
  std::uint64_t exponent = 0;
  if (p != end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end && (*p == '-' || *p == '+')) exponent_negative = *p++ == '-';
    if (p == end || !IsDigit(*p)) return {};
    const std::uint64_t cap = frac_digits + kScaleLimit;
    const std::uint64_t grows_past_cap = cap / 10;           // above it, exponent * 10 > cap
    while (end - p >= 8 && Load8(p) == kEightZeros) p += 8;  // leading zeros change nothing
    for (; p != end && IsDigit(*p); ++p) {
      if (exponent > grows_past_cap) {
        exponent = cap + 1;
        p = SkipDigits(p, end);
        break;
      }
      exponent = exponent * 10 + static_cast<unsigned>(*p - '0');
    }
  }
  if (p != end) return {};

  // Digits before the scale: their overflow is raised whatever the scale.
  Extended value = ReadInteger(digits_begin, frac_end);

  // s = ±exponent - frac_digits, decided without computing out of range.
  bool saturated_up = false, saturated_down = false;
  int s = 0;
  if (!exponent_negative) {
    if (exponent >= frac_digits) {
      const std::uint64_t up = exponent - frac_digits;
      if (up >= kScaleLimit)
        saturated_up = true;
      else
        s = static_cast<int>(up);
    } else {
      const std::uint64_t down = frac_digits - exponent;
      if (down >= kScaleLimit)
        saturated_down = true;
      else
        s = -static_cast<int>(down);
    }
  } else if (exponent >= kScaleLimit || frac_digits >= kScaleLimit - exponent) {
    saturated_down = true;
  } else {
    s = -static_cast<int>(exponent + frac_digits);
  }

  if (saturated_up) {
    value = HUGE_VALL;
  } else if (saturated_down) {
    value = 0;
  } else if (s != 0) {
    value = ApplyScale(value, s);
    if (std::isinf(value)) throw FloatingPointOverflow();
  }
  return {negative ? -value : value, true};
}

std::string FormatNumber(Extended v, Separators separators) {
  switch (std::fpclassify(v)) {
    case FP_NAN:
      return "NAN";
    case FP_INFINITE:
      return std::signbit(v) ? "-INF" : "INF";
    case FP_ZERO:
    case FP_SUBNORMAL:
      return ZeroText(separators);
    default:
      break;
  }
  const bool negative = std::signbit(v);
  const Extended magnitude = std::fabs(v);

  // |v| = 0.d1d2... * 10^E. The estimate is exact or one too low wherever a
  // digit can show; far below, where it may be one too high, p < 0 anyway.
  int e = ((BinaryExponent(magnitude) * 19728) >> 16) + 1;
  if (e + 3 < 0) return ZeroText(separators);  // p < 0 even after a correction
  const int s = 18 - e;
  Extended scaled = RoundToInteger(s == 0 ? magnitude : ApplyScale(magnitude, s));
  if (scaled >= 1e18L) {
    scaled = RoundToInteger(scaled / 10);
    ++e;
  }
  const auto digits18 = static_cast<std::uint64_t>(scaled);

  const int p = e + 2 < 6 ? e + 2 : 6;
  if (p < 0) return ZeroText(separators);
  // Half up on the first dropped digit: adding 5 there carries into the kept
  // digits exactly when that digit is 5 or more.
  const int drop = 18 - p;
  std::uint64_t kept = (digits18 + 5 * kPow10U64[drop - 1]) / kPow10U64[drop];
  int count = p;
  if (kept == 0) return ZeroText(separators);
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
  if (e > 6) {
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

  // In hundredths: at most 6 kept digits and e <= 6, so below 10^8.
  const std::uint64_t hundredths = kept * kPow10U64[e + 2 - count];
  const std::uint64_t integer = hundredths / 100;
  const int width = DecimalWidth(integer);
  int group = width % 3 == 0 ? 3 : width % 3;
  for (int left = width; left > 0; left -= group, group = 3) {
    if (left != width) w.Separator(separators.thousands);
    w.Digits(integer / kPow10U64[left - group], group);
  }
  w.Separator(separators.decimal);
  w.Digits(hundredths % 100, 2);
  return w.Take();
}

}  // namespace computation
