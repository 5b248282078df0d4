// The decimal and thousands separators of the numbers the program displays,
// and the rule that makes one of a regional setting's text.
#pragma once

#include <optional>
#include <string_view>

namespace computation {

// One Unicode character each; 0 means that no separator is written.
struct Separators {
  char32_t decimal = U'.';
  char32_t thousands = U',';
  friend bool operator==(const Separators&, const Separators&) = default;
};

// The separator a raw regional setting gives, by the single-character rule:
//   - a setting that could not be read (nullopt), or that is not valid text
//     in its encoding (malformed UTF-8, a lone UTF-16 surrogate, a code point
//     beyond U+10FFFF), gives `fallback`;
//   - more than one character (code point) gives `fallback`;
//   - an empty setting gives 0, no separator;
//   - exactly one character gives that character; a UTF-16 surrogate pair is
//     one character.
// The defaults the program passes as fallback are those of Separators{}:
// "." for the decimal and "," for the thousands separator.
char32_t SeparatorFromUtf8Setting(std::optional<std::string_view> setting,
                                  char32_t fallback) noexcept;
char32_t SeparatorFromUtf16Setting(std::optional<std::u16string_view> setting,
                                   char32_t fallback) noexcept;

}  // namespace computation
