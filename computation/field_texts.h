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

  // An angle field's text: decimal degrees by the reading rule, and with
  // choice().dms also D°M′S″. The range is not checked here. Throws
  // FloatingPointOverflow as ReadNumber does.
  ReadResult readAngle(std::string_view text) const;

  // An involute field's text by the reading rule (with commaInput, the
  // regional decimal separator too). Throws as ReadNumber does.
  ReadResult readInvolute(std::string_view text) const;

  // An angle in degrees, as the angle field shows it: decimal at the chosen
  // precision, or D°MM′SS″ with seconds to decimals - 2 places.
  std::string angle(double degrees) const;

  // An involute value, or an angle in radians: always decimal, at the
  // chosen precision.
  std::string decimal(Extended value) const;

 private:
  TextChoice choice_;
  Separators separators_;
};

}  // namespace computation
