// The two rules by which a field's text becomes a number and a computed
// number becomes a field's text. They are deliberately not inverses:
// ReadNumber knows only "." and no grouping, FormatNumber writes the user's
// regional separators.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "computation/extended.h"
#include "computation/separators.h"

namespace computation {

// Raised by ReadNumber when a finite reading exceeds the largest extended
// number. what() is exactly "Floating point overflow".
class FloatingPointOverflow : public std::overflow_error {
 public:
  FloatingPointOverflow();
};

struct ReadResult {
  Extended value = 0;  // meaningless when ok is false
  bool ok = false;
};

// Reads a field's text by the program's reading rule and returns its value
// with ok == true, or ok == false when the text is not a number.
//
// Accepted: leading spaces (code 32 only), at most one sign, then a
// non-empty remainder made of digits, optionally "." and digits, optionally
// "E" or "e", an optional sign and at least one digit, with nothing after
// it. So "5.", ".5", "." and "e5" are numbers ("." and "e5" are zero); "",
// "+", "1e", "5 ", "1,5" and "0x10" are not. The whole text is checked
// before any digit is evaluated: a text that is not a number never throws.
//
// Value: all digits, before and after the point, are read as one integer,
// value = value * 10 + digit with both operations rounded to extended. With
// s = exponent - (digits after the point): s == 0 gives the integer;
// s >= 5120 gives infinity and s <= -5120 gives zero, whatever the digits;
// otherwise the integer is multiplied (s > 0) or divided (s < 0) by the
// extended values nearest to 10^(|s| mod 32), then, where they are not 1,
// 10^(32 * ((|s| / 32) mod 16)) and 10^(512 * (|s| / 512)), each step
// rounded to extended. The sign is applied last ("-0" is negative zero).
// Tiny values become denormals or zero without error.
//
// Throws FloatingPointOverflow exactly when the integer overflows while its
// digits are read (even if s >= 5120 or s <= -5120 follows), or when the
// scaled value overflows with s < 5120. Nothing else throws.
//
// Any bytes are accepted (non-ASCII bytes simply fail the syntax). Time is
// linear in text.size(); exponents of any length are clamped, not
// overflowed. Assumes the floating-point unit rounds to nearest with a
// 64-bit significand (the program's setting); reads no global state.
ReadResult ReadNumber(std::string_view text);

// The display rule's parameters: FormatNumber follows from these alone (a
// test builds the rule with other values against an independent model).
struct DisplayRule {
  int decimals;               // digits after D in the fixed form
  int significant_digits;     // the most digits shown
  int exponent_form_from;     // magnitudes from 10^exponent_form_from on take the exponent form
  int first_rounding_digits;  // significant digits of the first rounding
  friend constexpr bool operator==(const DisplayRule&, const DisplayRule&) = default;
};
inline constexpr DisplayRule kDisplayRule{
    .decimals = 2,
    .significant_digits = 6,
    .exponent_form_from = 6,  // a million
    .first_rounding_digits = 18,
};

// The precisions the View menu offers; the first is the designed display.
inline constexpr std::array<int, 4> kDecimalChoices{2, 4, 6, 8};

// The display rule at `decimals` decimals: at most decimals + 4 significant
// digits, the exponent form from a million on, the first rounding to 18
// digits. DisplayRuleWithDecimals(2) is kDisplayRule.
constexpr DisplayRule DisplayRuleWithDecimals(int decimals) {
  return DisplayRule{
      .decimals = decimals,
      .significant_digits = decimals + kDisplayRule.significant_digits - kDisplayRule.decimals,
      .exponent_form_from = kDisplayRule.exponent_form_from,
      .first_rounding_digits = kDisplayRule.first_rounding_digits,
  };
}
static_assert(DisplayRuleWithDecimals(kDecimalChoices[0]) == kDisplayRule);

// Formats v by the program's display rule, writing separators.decimal (D)
// and separators.thousands (T) as UTF-8; a separator of 0 is left out, one
// that is no Unicode scalar value (a surrogate, above U+10FFFF) is written
// as U+FFFD. With R = kDisplayRule:
//
// The value is first rounded to R.first_rounding_digits (18) significant
// digits: E is estimated from the binary exponent, |v| is scaled by
// 10^(18 - E) as ReadNumber applies a scale, rounded to an integer
// ties-to-even, and divided by 10 and rounded again (E + 1) when the
// estimate was one too low. Those digits are then rounded half up to
// p = min(E + R.decimals, R.significant_digits) = min(E + 2, 6) digits,
// trailing zeros dropped.
//
// Result, for finite v:
//   zero, negative zero, denormals, and anything rounding to no digit:
//     "0" D "00" (R.decimals zeros), never with a sign ("0.00" for -0.0049);
//   magnitude rounding to 10^R.exponent_form_from (1 000 000) or more:
//     exponent form, the first digit, D and the further kept digits if any,
//     "E" and the decimal exponent with at least two digits and no "+"
//     ("1E06", "5.72958E06", "-3.68935E19");
//   otherwise: fixed form with exactly R.decimals decimals, T before each
//     group of three integer digits from the right ("1,234.57", "0.01",
//     "-1.50").
// Not finite (never reached by the program, whose fields reject such
// values first): "INF", "-INF", or "NAN" for any NaN.
//
// Assumes round-to-nearest with a 64-bit significand, like ReadNumber; reads
// no global state, allocates only the returned string.
std::string FormatNumber(Extended v, Separators separators);

// The same with the parameters of `rule` in place of kDisplayRule's (R
// above): the rules the program offers, DisplayRuleWithDecimals(n) for each
// n of kDecimalChoices (n = 2 is kDisplayRule, so this is then exactly the
// call above). Any other rule throws std::invalid_argument, before anything
// is formatted.
std::string FormatNumber(Extended v, Separators separators, const DisplayRule& rule);

}  // namespace computation
