// What a one-line field keeps of a text pasted or dropped into it.
#pragma once

#include <string_view>

namespace fields {

// The first line of `pasted`: all of it before its first CR or LF, so a
// spreadsheet's copied cell ("2\r\n"), a terminal's line ("2\n") or a classic
// Mac text ("2\r3") gives "2"; a text without a line break is kept whole, and
// one that starts with a break gives nothing. What a one-line Windows edit
// control does with a paste, for both front ends alike: a field never holds
// a line break, which no number text has and no user can see.
template <typename Char>
constexpr std::basic_string_view<Char> FirstLine(std::basic_string_view<Char> pasted) {
  constexpr Char kBreaks[] = {Char('\r'), Char('\n')};
  return pasted.substr(0, pasted.find_first_of(kBreaks, 0, 2));
}

}  // namespace fields
