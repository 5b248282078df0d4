// The main window's pastes with line breaks, written once for both front
// ends' tests: what the field holds after each, spelled out.
#pragma once

#include <cstddef>
#include <ostream>
#include <string_view>

#include "tests/support/window_cases.h"

namespace fields::testing {

// One row: `before` typed into `field` of a window as it opens, the caret
// moved `left` characters to the left, then `pasted` pasted there. The field
// must then hold `after`, the first line of the paste put in, and convert it
// as if it had been typed.
struct PasteCase {
  std::string_view name;  // an identifier, also the GoogleTest parameter's name
  Edited field;
  std::string_view before;
  std::size_t left;
  std::string_view pasted;
  std::string_view after;
  std::string_view rule;
};

inline std::ostream& operator<<(std::ostream& os, const PasteCase& c) {
  return os << c.name << ": a paste into " << NameOf(c.field);
}

// clang-format off
inline constexpr PasteCase kPasteCases[] = {
    {.name = "crlf_ending_the_paste",   .field = Edited::inv,  .before = "",     .left = 0, .pasted = "2\r\n",       .after = "2",    .rule = "a spreadsheet's copied cell: its CR LF goes"},
    {.name = "lf_ending_the_paste",     .field = Edited::Alfa, .before = "",     .left = 0, .pasted = "45\n",        .after = "45",   .rule = "a terminal's line: its LF goes"},
    {.name = "cr_ending_the_paste",     .field = Edited::Alfa, .before = "",     .left = 0, .pasted = "30\r",        .after = "30",   .rule = "a lone CR ends a line too"},
    {.name = "crlf_amid_the_paste",     .field = Edited::inv,  .before = "",     .left = 0, .pasted = "0.5\r\n0.7",  .after = "0.5",  .rule = "two cells of a column: only the first"},
    {.name = "lf_amid_the_paste",       .field = Edited::Alfa, .before = "",     .left = 0, .pasted = "20\n30\n",    .after = "20",   .rule = "several lines: only the first"},
    {.name = "cr_amid_the_paste",       .field = Edited::Alfa, .before = "",     .left = 0, .pasted = "1\r2",        .after = "1",    .rule = "a lone CR between lines"},
    {.name = "crlf_paste_at_the_end",   .field = Edited::Alfa, .before = "1",    .left = 0, .pasted = "5\r\n",       .after = "15",   .rule = "the first line goes at the caret, the field's text stays"},
    {.name = "lf_paste_in_the_middle",  .field = Edited::inv,  .before = "05",   .left = 1, .pasted = ".1\n3",       .after = "0.15", .rule = "the text after the caret stays after the first line"},
    {.name = "cr_paste_in_the_middle",  .field = Edited::Alfa, .before = "25",   .left = 1, .pasted = "0\r9",        .after = "205",  .rule = "a lone CR, the paste amid the field's text"},
    {.name = "crlf_paste_in_the_middle",.field = Edited::Alfa, .before = "15",   .left = 1, .pasted = "\r\n7",       .after = "15",   .rule = "an empty first line puts nothing in"},
    {.name = "a_rejected_first_line",   .field = Edited::inv,  .before = "",     .left = 0, .pasted = "5\r\n1",      .after = "5",    .rule = "the first line is read as typed: above kInvoluteMax, red"},
};
// clang-format on

}  // namespace fields::testing
