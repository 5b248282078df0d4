// The texts of the angle and involute fields under the View menu's choices:
// precision, degrees-minutes-seconds, the regional decimal separator typed.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "computation/extended.h"
#include "computation/number_text.h"
#include "computation/separators.h"

namespace computation {

// kDecimalChoices and DisplayRuleWithDecimals, the precisions offered and
// their display rules, are in number_text.h beside the rule they vary.

// What the user chose in the View menu; the default is the designed
// behaviour, which is what the program does when it starts.
struct TextChoice {
  int decimals = kDecimalChoices[0];  // one of kDecimalChoices
  bool dms = false;                   // angles shown as D°MM′SS″ and read in that form too
  bool commaInput = false;            // the regional decimal separator typed in place of "."
  friend bool operator==(const TextChoice&, const TextChoice&) = default;
};

// The reading and display rules of the fields under one choice and one set
// of separators. A value type: copy it, hold it, compare it.
class FieldTexts {
 public:
  FieldTexts(TextChoice choice, Separators separators) : choice_(choice), separators_(separators) {}

  TextChoice choice() const { return choice_; }
  Separators separators() const { return separators_; }

  // An angle field's text: decimal degrees by the reading rule (ReadNumber),
  // and with choice().dms also the degrees-minutes-seconds form (ReadDms in
  // angle_text.h). The range is not checked here. Throws
  // FloatingPointOverflow as ReadNumber and ReadDms do.
  ReadResult readAngle(std::string_view text) const;

  // An involute field's text by the reading rule. Throws as ReadNumber does.
  ReadResult readInvolute(std::string_view text) const;

  // Both readers, with choice().commaInput, read separators().decimal (D)
  // wherever they read "." (and "." still), but only where D can stand for
  // it: D is not 0, not ".", not the thousands separator T, and none of the
  // characters the rules give a meaning of their own (digits, blank, signs,
  // "e", "E", the angle signs). T itself is never read.
  bool readsRegionalDecimal() const;

  // An angle in degrees, as the angle field shows it: decimal at the chosen
  // precision (FormatNumber with DisplayRuleWithDecimals), or with
  // choice().dms as D°MM′SS″ with seconds to decimals - 2 places
  // (FormatDms), from the exact value received.
  std::string angle(double degrees) const;

  // The same for an angle read as an extended value (an angle field's own
  // text shown in the other form), without first rounding it to double.
  std::string angleRead(Extended degrees) const;

  // An involute value, or an angle in radians: always decimal, at the
  // chosen precision.
  std::string decimal(Extended value) const;

 private:
  TextChoice choice_;
  Separators separators_;
};

}  // namespace computation
