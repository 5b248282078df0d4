// The degrees-minutes-seconds display and reading rules, in exact integers.
#include "computation/angle_text.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "computation/involute_wide.h"
#include "computation/natural.h"
#include "computation/utf8.h"

namespace computation {

namespace {

using wide::U128;

// The x87 format's limits, as exponents of 2 of its units: the smallest
// denormal is 2^kLowestUnit, a normal's significand has kSignificandBits.
constexpr int kSignificandBits = 64;
constexpr int kExponentBias = 16383;
constexpr int kLowestUnit = -16445;  // 2^-16445, the smallest denormal
constexpr int kMaxBinaryExponent = 16383;
constexpr int kMaxExtendedDigits = 4933;  // the digits of the largest extended number

constexpr std::uint64_t kPow10[] = {1ULL,         10ULL,        100ULL,     1000ULL,
                                    10000ULL,     100000ULL,    1000000ULL, 10000000ULL,
                                    100000000ULL, 1000000000ULL};
constexpr int kSecondsPerDegree = kSexagesimalBase * kSexagesimalBase;

// floor(a / b) for a quotient below 2^bits (bits <= 127), and whether the
// division leaves a remainder. Bit by bit: the quotients here have 66 bits.
struct Quotient {
  U128 value = 0;
  bool inexact = false;
};
Quotient Divide(Natural a, const Natural& b, int bits) {
  Quotient q;
  Natural shifted = b.ShiftedLeft(bits - 1);
  for (int i = bits - 1; i >= 0; --i) {
    if (a >= shifted) {
      a.Subtract(shifted);
      q.value |= U128{1} << i;
    }
    shifted.ShiftRightOne();
  }
  q.inexact = !a.IsZero();
  return q;
}

// The extended value nearest to n / (p * 2^twos), n and p > 0, ties to even,
// denormals included; throws FloatingPointOverflow above the largest finite.
Extended NearestExtended(const Natural& n, const Natural& p, long twos) {
  // 2^low <= n / (p 2^twos) < 2^(low + 2).
  const long low = n.BitLength() - p.BitLength() - 1 - twos;
  if (low > kMaxBinaryExponent) throw FloatingPointOverflow();
  if (low + 2 <= kLowestUnit - 1) return 0;  // below half the smallest denormal
  long unit = low - (kSignificandBits - 1);
  if (unit < kLowestUnit) unit = kLowestUnit;
  // The value in units of 2^(unit - 1), one guard bit below the last kept:
  // below 2^66.
  const long shift = -twos - (unit - 1);
  Quotient q =
      shift >= 0 ? Divide(n.ShiftedLeft(shift), p, 66) : Divide(n, p.ShiftedLeft(-shift), 66);
  if (q.value >> (kSignificandBits + 1) != 0) {  // the top is one bit higher than the estimate
    q.inexact = q.inexact || (q.value & 1) != 0;
    q.value >>= 1;
    ++unit;
  }
  const bool guard = (q.value & 1) != 0;
  auto significand = static_cast<std::uint64_t>(q.value >> 1);
  if (guard && (q.inexact || (significand & 1) != 0)) {
    if (++significand == 0) {  // carried out of 64 bits
      significand = std::uint64_t{1} << 63;
      ++unit;
    }
  }
  if (significand == 0) return 0;
  if (significand >> 63 == 0) return FromBits({0, significand});  // a denormal
  const long biased = unit + (kSignificandBits - 1) + kExponentBias;
  if (biased >= 0x7FFF) throw FloatingPointOverflow();
  return FromBits({static_cast<std::uint16_t>(biased), significand});
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char* SkipDigits(const char* p, const char* end) {
  while (p != end && IsDigit(*p)) ++p;
  return p;
}

// p, past `sign`'s UTF-8 form if the text continues with it there, else nullptr.
const char* Past(const char* p, const char* end, char32_t sign) {
  char form[4];
  const int length = EncodeUtf8(sign, form);
  if (end - p < length) return nullptr;
  for (int i = 0; i < length; ++i)
    if (p[i] != form[i]) return nullptr;
  return p + length;
}

const char* PastEither(const char* p, const char* end, char32_t sign, char32_t ascii) {
  const char* q = Past(p, end, sign);
  return q != nullptr ? q : Past(p, end, ascii);
}

// The value of a digit run below `limit`, or -1 when it is not (leading zeros allowed).
int SmallValue(const char* begin, const char* end, int limit) {
  while (begin != end && *begin == '0') ++begin;
  int value = 0;
  for (; begin != end; ++begin) {
    value = value * 10 + (*begin - '0');
    if (value >= limit) return -1;
  }
  return value;
}

void AppendUtf8(std::string& text, char32_t c) {
  char form[4];
  text.append(form, static_cast<std::size_t>(EncodeUtf8(c, form)));
}

void AppendTwoDigits(std::string& text, std::uint64_t n) {
  text += static_cast<char>('0' + n / 10);
  text += static_cast<char>('0' + n % 10);
}

}  // namespace

ReadResult ReadDms(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p != end && *p == ' ') ++p;

  // Syntax first, remembering where the parts lie.
  const char* const degrees_begin = p;
  p = SkipDigits(p, end);
  const char* const degrees_end = p;
  if (degrees_begin == degrees_end) return {};
  p = Past(p, end, kDegreeSign);
  if (p == nullptr) return {};
  const char* minutes_begin = p;
  const char* minutes_end = p;  // empty: no minutes
  const char* seconds_begin = p;
  const char* seconds_end = p;  // the integer digits; empty: no seconds
  const char* fraction_begin = p;
  const char* fraction_end = p;
  if (p != end) {
    const char* const first_begin = p;
    p = SkipDigits(p, end);
    const char* const first_end = p;
    if (first_begin == first_end) return {};
    const char* const after_minutes =
        p == end ? end : PastEither(p, end, kMinuteSign, kMinuteSignAscii);
    bool seconds_sign_needed = false;
    if (after_minutes != nullptr) {  // minutes, with their sign or last
      minutes_begin = first_begin;
      minutes_end = first_end;
      p = after_minutes;
      if (p != end) {
        seconds_begin = p;
        p = SkipDigits(p, end);
        seconds_end = p;
        if (seconds_begin == seconds_end) return {};
      }
    } else {  // seconds straight after the degrees: their sign makes them seconds
      seconds_begin = first_begin;
      seconds_end = first_end;
      seconds_sign_needed = true;
    }
    if (seconds_begin != seconds_end) {
      fraction_begin = fraction_end = p;
      if (p != end && *p == '.') {
        fraction_begin = ++p;
        p = SkipDigits(p, end);
        fraction_end = p;
      }
      if (p != end || seconds_sign_needed) {
        p = p == end ? nullptr : PastEither(p, end, kSecondSign, kSecondSignAscii);
        if (p != end) return {};
      }
    }
  }
  const int minutes = SmallValue(minutes_begin, minutes_end, kSexagesimalBase);
  const int seconds = SmallValue(seconds_begin, seconds_end, kSexagesimalBase);
  if (minutes < 0 || seconds < 0) return {};

  // The value: n / (3600 * 10^f) = n / (9 * 5^(f + 2) * 2^(f + 4)), with n
  // the digits of ((D * 60 + M) * 60 + S) followed by the f decimals of S,
  // the trailing zeros left out.
  const char* significant = degrees_begin;
  while (significant != degrees_end && *significant == '0') ++significant;
  if (degrees_end - significant > kMaxExtendedDigits) throw FloatingPointOverflow();
  while (fraction_end != fraction_begin && fraction_end[-1] == '0') --fraction_end;
  const long f = fraction_end - fraction_begin;

  Natural n;
  n.AppendDecimal({significant, degrees_end});
  n.MulAdd(kSexagesimalBase, static_cast<std::uint32_t>(minutes));
  n.MulAdd(kSexagesimalBase, static_cast<std::uint32_t>(seconds));
  n.AppendDecimal({fraction_begin, fraction_end});
  if (n.IsZero()) return {0, true};

  // 3600 = 9 * 5^2 * 2^4, and each decimal gives one 5 and one 2.
  Natural p5(kSecondsPerDegree >> 4);
  constexpr std::uint32_t kPow5_13 = 1220703125;  // 5^13, the largest power of 5 in 32 bits
  long fives = f;
  for (; fives >= 13; fives -= 13) p5.MulAdd(kPow5_13, 0);
  std::uint32_t rest = 1;
  for (; fives > 0; --fives) rest *= 5;
  p5.MulAdd(rest, 0);
  return {NearestExtended(n, p5, f + 4), true};
}

std::string FormatDms(Extended v, int secondsDecimals, Separators separators) {
  const int k = secondsDecimals < 0                     ? 0
                : secondsDecimals > kMaxSecondsDecimals ? kMaxSecondsDecimals
                                                        : secondsDecimals;
  switch (Classify(v)) {
    case FP_NAN:
      return "NAN";
    case FP_INFINITE:
      return SignBit(v) ? "-INF" : "INF";
    default:
      break;
  }
  const ExtendedBits bits = ToBits(v);
  const int biased = bits.signExponent & 0x7FFF;
  const std::uint64_t m = bits.significand;
  // |v| = m * 2^e exactly.
  const int e = biased == 0 ? kLowestUnit : biased - kExponentBias - (kSignificandBits - 1);

  std::string degrees;
  std::uint64_t minutes = 0, seconds = 0, decimals = 0;
  bool zero;
  if (m != 0 && e >= 0) {  // an integer of 2^63 or more: no minutes or seconds
    degrees = Natural(m).ShiftedLeft(e).Decimal();
    zero = false;
  } else {
    // The total in units of 10^-k seconds, rounded half up once: below 2^106
    // before the shift, so the sum with half a unit cannot overflow.
    const std::uint64_t per_degree = kSecondsPerDegree * kPow10[k];
    const U128 exact = U128{m} * per_degree;
    const int s = -e;
    const U128 units = m == 0 || s >= 107 ? 0 : (exact + (U128{1} << (s - 1))) >> s;
    const std::uint64_t per_minute = kSexagesimalBase * kPow10[k];
    const U128 total_minutes = units / per_minute;
    const auto second_units = static_cast<std::uint64_t>(units % per_minute);
    degrees = std::to_string(static_cast<std::uint64_t>(total_minutes / kSexagesimalBase));
    minutes = static_cast<std::uint64_t>(total_minutes % kSexagesimalBase);
    seconds = second_units / kPow10[k];
    decimals = second_units % kPow10[k];
    zero = units == 0;
  }

  std::string text;
  if (SignBit(v) && !zero) text += '-';
  text += degrees;
  AppendUtf8(text, kDegreeSign);
  AppendTwoDigits(text, minutes);
  AppendUtf8(text, kMinuteSign);
  AppendTwoDigits(text, seconds);
  if (k > 0) {
    if (separators.decimal != 0) AppendUtf8(text, separators.decimal);
    const std::string digits = std::to_string(decimals);
    text.append(static_cast<std::size_t>(k) - digits.size(), '0');
    text += digits;
  }
  AppendUtf8(text, kSecondSign);
  return text;
}

}  // namespace computation
