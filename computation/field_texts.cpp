// The fields' reading and display rules under the View menu's choices.
#include "computation/field_texts.h"

namespace computation {

// A first cut that knows only the designed rules: the precision, the
// degrees-minutes-seconds form and the decimal comma are still to come.
ReadResult FieldTexts::readAngle(std::string_view text) const { return ReadNumber(text); }

ReadResult FieldTexts::readInvolute(std::string_view text) const { return ReadNumber(text); }

std::string FieldTexts::angle(double degrees) const { return FormatNumber(degrees, separators_); }

std::string FieldTexts::decimal(Extended value) const { return FormatNumber(value, separators_); }

}  // namespace computation
