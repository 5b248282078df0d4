// The reading rule and the display rule of a field's number text.
#include "computation/number_text.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "computation/number_text_detail.h"

namespace computation {

FloatingPointOverflow::FloatingPointOverflow() : std::overflow_error("Floating point overflow") {}

namespace {

using number_text_detail::ApplyScale;
using number_text_detail::kScaleLimit;

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The end of the digit run that starts at p. A byte at a time: skipping
// eight bytes at a time won only on pasted texts of thousands of digits, and
// lost on the texts typed into the fields (bench/number_text_bench).
const char* SkipDigits(const char* p, const char* end) {
  while (p != end && IsDigit(*p)) ++p;
  return p;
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
  while (p != end && (*p == '0' || *p == '.')) ++p;  // leading zeros keep it 0
  for (; p != end && exact <= kExactLimit; ++p) {
    if (*p != '.') exact = exact * 10 + static_cast<unsigned>(*p - '0');
  }
  Extended value = static_cast<Extended>(exact);
  for (; p != end; ++p) {
    if (*p == '.') continue;
    value *= 10;
    if (IsInf(value)) throw FloatingPointOverflow();
    value += static_cast<unsigned>(*p - '0');
  }
  return value;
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
    const std::uint64_t grows_past_cap = cap / 10;  // above it, exponent * 10 > cap
    while (p != end && *p == '0') ++p;              // leading zeros change nothing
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
    value = std::numeric_limits<Extended>::infinity();
  } else if (saturated_down) {
    value = 0;
  } else if (s != 0) {
    value = ApplyScale(value, s);
    if (IsInf(value)) throw FloatingPointOverflow();
  }
  return {negative ? -value : value, true};
}

std::string FormatNumber(Extended v, Separators separators) {
  return number_text_detail::Format<kDisplayRule>(v, separators);
}

namespace {

// The formatter of each offered rule, instantiated once each at compile time.
template <std::size_t... I>
std::string FormatOffered(Extended v, Separators separators, const DisplayRule& rule,
                          std::index_sequence<I...>) {
  std::string text;
  const bool found =
      ((rule == DisplayRuleWithDecimals(kDecimalChoices[I])
            ? (text = number_text_detail::Format<DisplayRuleWithDecimals(kDecimalChoices[I])>(
                   v, separators),
               true)
            : false) ||
       ...);
  if (!found)
    throw std::invalid_argument("FormatNumber: a display rule the program does not offer");
  return text;
}

}  // namespace

std::string FormatNumber(Extended v, Separators separators, const DisplayRule& rule) {
  return FormatOffered(v, separators, rule, std::make_index_sequence<kDecimalChoices.size()>());
}

}  // namespace computation
