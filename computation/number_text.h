// The two rules by which a field's text becomes a number and a computed
// number becomes a field's text. They are deliberately not inverses:
// ReadNumber knows only "." and no grouping, FormatNumber writes the user's
// regional separators.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "extended.h"
#include "separators.h"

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

// Reads a field's text (any bytes) by the program's reading rule.
// Returns ok == false when the text is not a number; throws
// FloatingPointOverflow only where the rule says the value overflows.
ReadResult ReadNumber(std::string_view text);

// Formats v by the program's display rule with the separators given
// (char32_t 0 means "write none"). Returns UTF-8.
std::string FormatNumber(Extended v, Separators separators);

}  // namespace computation
