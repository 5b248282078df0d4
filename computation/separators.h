// The decimal and thousands separators of the numbers the program displays,
// and where they come from.
#pragma once

namespace computation {

// One Unicode character each; 0 means that no separator is written.
struct Separators {
  char32_t decimal = U'.';
  char32_t thousands = U',';
  friend bool operator==(const Separators&, const Separators&) = default;
};

}  // namespace computation
