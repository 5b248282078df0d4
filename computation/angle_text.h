// The degrees-minutes-seconds rules of the angle field: how an angle is shown
// as D°MM′SS″ and how such a text is read, beside ReadNumber and FormatNumber.
#pragma once

#include <string>
#include <string_view>

#include "computation/extended.h"
#include "computation/number_text.h"
#include "computation/separators.h"

namespace computation {

// The rule's parameters, named once: the three signs, the ASCII signs read
// in place of the minute and second signs, the sexagesimal base, and how
// many decimals fewer than the decimal display the seconds show.
inline constexpr char32_t kDegreeSign = U'\u00B0';   // °
inline constexpr char32_t kMinuteSign = U'\u2032';   // ′
inline constexpr char32_t kSecondSign = U'\u2033';   // ″
inline constexpr char32_t kMinuteSignAscii = U'\'';  // read as ′
inline constexpr char32_t kSecondSignAscii = U'"';   // read as ″
inline constexpr int kSexagesimalBase = 60;          // minutes in a degree, seconds in a minute
inline constexpr int kSecondsDecimalsBelowDecimals = 2;
inline constexpr int kMaxSecondsDecimals = 9;  // the most FormatDms writes

// The seconds' decimals at the decimal display's `decimals` (N): N - 2, so
// whole seconds at N = 2 and six decimals at N = 8.
constexpr int DmsSecondsDecimals(int decimals) { return decimals - kSecondsDecimalsBelowDecimals; }

// Writes v, an angle in degrees, as D°MM′SS″ with the seconds to
// `secondsDecimals` decimals (clamped to 0..kMaxSecondsDecimals), the
// decimals after separators.decimal (left out when it is 0, as FormatNumber
// does); no thousands separator.
//
// The seconds are rounded half up from the exact value of v (its bits, not a
// product rounded on the way): the total in units of the last second's
// decimal is computed in integers and rounded once, then split into degrees,
// minutes and seconds, so the rounding carries and no text shows 60 seconds
// or 60 minutes ("21°00′00″" for 20.99999 with whole seconds). Minutes and
// seconds always have two integer digits, the degrees as many as they need
// (every digit of a huge value, never an exponent form). A negative value
// starts with "-" unless it rounds to 0°00′00″, which has no sign; -0 too.
// Not finite: "INF", "-INF", "NAN", as FormatNumber.
std::string FormatDms(Extended v, int secondsDecimals, Separators separators);

// Reads a text of the degrees-minutes-seconds form:
//   leading blanks (code 32 only), as ReadNumber skips them;
//   degrees: one or more digits, then "°";
//   optionally minutes: digits with a value of 0 to 59 (leading zeros
//     allowed), then "′" or "'";
//   optionally seconds: digits, optionally "." and decimals (none or more,
//     as ReadNumber reads "5."), a value below 60, then "″" or '"';
//   the sign of the last part given may be left out ("20°30" is 20°30′,
//   "20°30′15" is 20°30′15″); digits straight after "°" are minutes unless
//   the second sign follows them ("20°15″" is 20°00′15″, "20°30.5" is
//   nothing: minutes have no decimals); nothing after the last part.
// No sign, no exponent, no other decimal point: a text that ReadNumber reads
// is never one of these, and none of these is ReadNumber's.
//
// Value: the extended value nearest to D + M/60 + S/3600, ties to even,
// computed exactly in integers and rounded once, denormals included; "0°"
// is +0. The whole text is checked before anything is evaluated.
//
// Huge degrees: a value above the largest extended number (degrees of 4933
// digits or more, leading zeros aside) throws FloatingPointOverflow, as
// ReadNumber does for an integer part of that size, so the window shows the
// same error box for both forms. Time: linear in the text's length up to
// the integers' size, at most quadratic in the seconds' decimals (a field's
// 32,767 bytes read in milliseconds); no text hangs.
ReadResult ReadDms(std::string_view text);

}  // namespace computation
