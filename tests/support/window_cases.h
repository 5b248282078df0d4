// The main window's cases, written once for every front end's tests, with
// what both fields must show after each key, as literal texts.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "computation/separators.h"
#include "design/forms.h"

namespace fields::testing {

enum class Edited { Alfa, inv };

inline Edited OtherOf(Edited field) { return field == Edited::Alfa ? Edited::inv : Edited::Alfa; }
inline std::string_view NameOf(Edited field) { return field == Edited::Alfa ? "Alfa" : "inv"; }

// The shared cases' field for a working field of the design
// (design::kWorkingFields), by its name and role; none for a field the
// cases do not drive. A window test checks every working field after each
// key and fails with NotCovered for one that has none.
inline std::optional<Edited> CoveredAs(const design::WorkingField& field) {
  if (field.name == "Alfa" && field.role == design::FieldRole::Angle) return Edited::Alfa;
  if (field.name == "inv" && field.role == design::FieldRole::Involute) return Edited::inv;
  return std::nullopt;
}

inline std::string NotCovered(const design::WorkingField& field) {
  return "field " + std::string(field.name) +
         " of the design is not covered by the shared window cases";
}

// A field's text color: WindowText until the program first colors it.
enum class Color { WindowText, Black, Red };

inline std::string_view NameOf(Color color) {
  return color == Color::WindowText ? "window-text" : color == Color::Black ? "black" : "red";
}

// One row: `keys` typed one at a time into `field` of a window as it opens
// (Alfa empty; inv's "1.00" all selected, so that the first key replaces it).
// '\b' stands for Backspace. What each key must leave is in kKeySteps under
// the row's name.
struct KeyCase {
  std::string_view name;  // an identifier, also the GoogleTest parameter's name
  Edited field;
  std::string_view keys;
  std::string_view rule;  // the rule or the boundary the row sits on
};

inline std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
  return os << c.name << ": \"" << c.keys << "\" in " << NameOf(c.field);
}

// Every key of these is accepted: it writes the other field, black, and the
// typed text stays as typed. Prefixes are read too: "79." is 79, "0." is 0.
// clang-format off
inline constexpr KeyCase kTypedCases[] = {
    {.name = "Alfa_20",    .field = Edited::Alfa, .keys = "20",    .rule = "an angle, converted per key"},
    {.name = "Alfa_45",    .field = Edited::Alfa, .keys = "45",    .rule = "an angle, converted per key"},
    {.name = "Alfa_79_49", .field = Edited::Alfa, .keys = "79.49", .rule = "the involute shown reaches inv's top, kInvoluteMax, and is not read back"},
    {.name = "Alfa_80",    .field = Edited::Alfa, .keys = "80",    .rule = "an involute above kInvoluteMax is shown all the same"},
    {.name = "Alfa_89_99", .field = Edited::Alfa, .keys = "89.99", .rule = "a result of four integer digits: T before each group of three"},
    {.name = "inv_1",      .field = Edited::inv,  .keys = "1",     .rule = "the first key replaces the selected text; the angle is written"},
    {.name = "inv_0_050",  .field = Edited::inv,  .keys = "0.050", .rule = "a typed text is never rewritten to the display text"},
    {.name = "inv_0_004",  .field = Edited::inv,  .keys = "0.004", .rule = "never rewritten, though its angle's involute shows as zero"},
    {.name = "inv_0",      .field = Edited::inv,  .keys = "0",     .rule = "kInvoluteMin, included"},
    {.name = "inv_4",      .field = Edited::inv,  .keys = "4",     .rule = "kInvoluteMax, included"},
};
// clang-format on

// The last key of these is rejected: its own field turns red, the other one
// keeps its text and color.
// clang-format off
inline constexpr KeyCase kRejectedCases[] = {
    {.name = "Alfa_emptied",        .field = Edited::Alfa, .keys = "5\b",    .rule = "an empty text is no number"},
    {.name = "Alfa_trailing_blank", .field = Edited::Alfa, .keys = "5 ",     .rule = "only leading blanks are skipped"},
    {.name = "Alfa_comma",          .field = Edited::Alfa, .keys = "1,5",    .rule = "\".\" is the only decimal point, whatever the separators"},
    {.name = "Alfa_the_pole",       .field = Edited::Alfa, .keys = "90",     .rule = "kAngleLimit, excluded: the involute's pole"},
    {.name = "Alfa_negative",       .field = Edited::Alfa, .keys = "-1",     .rule = "below kAngleMin; a sign alone is no number either"},
    {.name = "inv_emptied",         .field = Edited::inv,  .keys = "\b",     .rule = "Backspace deletes the selected text: empty, and Alfa untouched"},
    {.name = "inv_above_4",         .field = Edited::inv,  .keys = "5",      .rule = "above kInvoluteMax"},
    {.name = "inv_infinity",        .field = Edited::inv,  .keys = "1e5120", .rule = "a scale of 5120 reads as infinity, without an error"},
    {.name = "inv_comma",           .field = Edited::inv,  .keys = "0,05",   .rule = "\".\" must be typed, whatever the separators"},
};
// clang-format on

// The overflow, in either field (the steps "Alfa_overflow" and
// "inv_overflow"): kOverflowKeys less its last key is read and rejected
// (1e500, above both ranges); the last key makes "1e5000", whose reading
// overflows: the error box, the field black, the other field as it was.
// Then, with the field's text all selected, kAfterOverflowKeys is typed and
// converts as before.
inline constexpr std::string_view kOverflowKeys = "1e5000";
inline constexpr std::string_view kAfterOverflowKeys = "1";

inline std::string_view OverflowRowOf(Edited field) {
  return field == Edited::Alfa ? "Alfa_overflow" : "inv_overflow";
}

// The change of separators while the window runs (the steps under `name`):
// kBeforeChange typed into Alfa under ".", ","; the separators change to D
// ",", T U+00A0 (the Russian setting; a front end that takes them from a
// locale may get another T); kAfterChange typed on, a result with a
// thousands group; the separators go back to ".", ","; kAfterReturn typed on.
// Texts already shown stay as they are; each next result uses the
// separators of its moment.
struct SeparatorsCase {
  std::string_view name;
  std::string_view beforeChange;
  std::string_view afterChange;
  std::string_view afterReturn;
};
inline constexpr SeparatorsCase kSeparatorsCase{.name = "Alfa_separators_change",
                                                .beforeChange = "89.9",
                                                .afterChange = "9",
                                                .afterReturn = "\b9"};

// How the program reads the edited field's text after a key. The colors
// follow from it: Accepted leaves both fields black; Rejected turns the
// edited field red and leaves the other one as it was, text and color;
// Overflow leaves the edited field black and the other one as it was.
enum class Read { Accepted, Rejected, Overflow };

inline std::ostream& operator<<(std::ostream& os, Read read) {
  return os << (read == Read::Accepted   ? "accepted"
                : read == Read::Rejected ? "rejected"
                                         : "overflow");
}

// One key of a row and what the window shows after it. `other` and
// `otherRu` are the other field's texts under the two separator settings
// the cases run with; after a key that is not accepted they repeat what the
// other field already showed (at first Alfa's "" or inv's "1.00").
struct KeyStep {
  std::string_view row;      // the name of the row the key belongs to
  std::string_view typed;    // the edited field's text after the key
  Read read;                 // how the program reads it
  std::string_view other;    // the other field's text with D ".", T ","
  std::string_view otherRu;  // with D ",", T U+00A0
};

// The rows hold what is typed and why (kTypedCases, kRejectedCases, the
// overflow and the change of separators); kKeySteps holds, key by key, what
// the window must then show: the edited field's text, how the program reads
// it, and the other field's text with "." and "," and with the Russian ","
// and U+00A0. Those texts were worked out with MPFR (300 bits; tan(a) - a at
// the typed angle, the root of tan(a) - a = X by bisection) and rounded by
// hand to the display rule's two decimals: they are not computed by the code
// under test, so a change of kDisplayRule (computation/number_text.h) or of
// the solver shows up here as failures, to be written out again by hand.
// Each front end's test drives its own window with real input through these
// rows and compares its fields with ExpectedFields after every key.
//
// The steps of every row above, in the order typed, one key a line. The
// angles' involutes (tan(a) - a, a in degrees) and the involutes' angles,
// from MPFR: inv(1°) 1.77e-06, inv(2°) 1.42e-05, inv(4°) 1.14e-04,
// inv(5°) 2.22e-04, inv(7°) 6.12e-04, inv(8°) 9.14e-04, inv(9°) 1.30e-03,
// inv(20°) 0.0149044, inv(45°) 0.214602, inv(79°) 3.76574, inv(79.4°)
// 3.95766, inv(79.49°) 4.00290, inv(80°) 4.27502, inv(89°) 55.7366,
// inv(89.9°) 571.388, inv(89.99°) 5728.007; the angle of 0 is 0°, of 0.004
// 13.0264°, of 0.05 29.3377°, of 1 64.8742°, of 4 79.4843°.
// clang-format off
inline constexpr KeyStep kKeySteps[] = {
    {.row = "Alfa_20",                .typed = "2",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_20",                .typed = "20",     .read = Read::Accepted, .other = "0.01",     .otherRu = "0,01"},
    {.row = "Alfa_45",                .typed = "4",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_45",                .typed = "45",     .read = Read::Accepted, .other = "0.21",     .otherRu = "0,21"},
    {.row = "Alfa_79_49",             .typed = "7",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_79_49",             .typed = "79",     .read = Read::Accepted, .other = "3.77",     .otherRu = "3,77"},
    {.row = "Alfa_79_49",             .typed = "79.",    .read = Read::Accepted, .other = "3.77",     .otherRu = "3,77"},
    {.row = "Alfa_79_49",             .typed = "79.4",   .read = Read::Accepted, .other = "3.96",     .otherRu = "3,96"},
    {.row = "Alfa_79_49",             .typed = "79.49",  .read = Read::Accepted, .other = "4.00",     .otherRu = "4,00"},
    {.row = "Alfa_80",                .typed = "8",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_80",                .typed = "80",     .read = Read::Accepted, .other = "4.28",     .otherRu = "4,28"},
    {.row = "Alfa_89_99",             .typed = "8",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_89_99",             .typed = "89",     .read = Read::Accepted, .other = "55.74",    .otherRu = "55,74"},
    {.row = "Alfa_89_99",             .typed = "89.",    .read = Read::Accepted, .other = "55.74",    .otherRu = "55,74"},
    {.row = "Alfa_89_99",             .typed = "89.9",   .read = Read::Accepted, .other = "571.39",   .otherRu = "571,39"},
    {.row = "Alfa_89_99",             .typed = "89.99",  .read = Read::Accepted, .other = "5,728.01", .otherRu = "5\u00A0728,01"},
    {.row = "inv_1",                  .typed = "1",      .read = Read::Accepted, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_0_050",              .typed = "0",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_0_050",              .typed = "0.",     .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_0_050",              .typed = "0.0",    .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_0_050",              .typed = "0.05",   .read = Read::Accepted, .other = "29.34",    .otherRu = "29,34"},
    {.row = "inv_0_050",              .typed = "0.050",  .read = Read::Accepted, .other = "29.34",    .otherRu = "29,34"},
    {.row = "inv_0_004",              .typed = "0",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_0_004",              .typed = "0.",     .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_0_004",              .typed = "0.0",    .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_0_004",              .typed = "0.00",   .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_0_004",              .typed = "0.004",  .read = Read::Accepted, .other = "13.03",    .otherRu = "13,03"},
    {.row = "inv_0",                  .typed = "0",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_4",                  .typed = "4",      .read = Read::Accepted, .other = "79.48",    .otherRu = "79,48"},
    {.row = "Alfa_emptied",           .typed = "5",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_emptied",           .typed = "",       .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_trailing_blank",    .typed = "5",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_trailing_blank",    .typed = "5 ",     .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_comma",             .typed = "1",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_comma",             .typed = "1,",     .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_comma",             .typed = "1,5",    .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_the_pole",          .typed = "9",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_the_pole",          .typed = "90",     .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_negative",          .typed = "-",      .read = Read::Rejected, .other = "1.00",     .otherRu = "1.00"},
    {.row = "Alfa_negative",          .typed = "-1",     .read = Read::Rejected, .other = "1.00",     .otherRu = "1.00"},
    {.row = "inv_emptied",            .typed = "",       .read = Read::Rejected, .other = "",         .otherRu = ""},
    {.row = "inv_above_4",            .typed = "5",      .read = Read::Rejected, .other = "",         .otherRu = ""},
    {.row = "inv_infinity",           .typed = "1",      .read = Read::Accepted, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_infinity",           .typed = "1e",     .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_infinity",           .typed = "1e5",    .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_infinity",           .typed = "1e51",   .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_infinity",           .typed = "1e512",  .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_infinity",           .typed = "1e5120", .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_comma",              .typed = "0",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_comma",              .typed = "0,",     .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_comma",              .typed = "0,0",    .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_comma",              .typed = "0,05",   .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_overflow",          .typed = "1",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_overflow",          .typed = "1e",     .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_overflow",          .typed = "1e5",    .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_overflow",          .typed = "1e50",   .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_overflow",          .typed = "1e500",  .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_overflow",          .typed = "1e5000", .read = Read::Overflow, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_overflow",          .typed = "1",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "inv_overflow",           .typed = "1",      .read = Read::Accepted, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_overflow",           .typed = "1e",     .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_overflow",           .typed = "1e5",    .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_overflow",           .typed = "1e50",   .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_overflow",           .typed = "1e500",  .read = Read::Rejected, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_overflow",           .typed = "1e5000", .read = Read::Overflow, .other = "64.87",    .otherRu = "64,87"},
    {.row = "inv_overflow",           .typed = "1",      .read = Read::Accepted, .other = "64.87",    .otherRu = "64,87"},
    {.row = "Alfa_separators_change", .typed = "8",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "Alfa_separators_change", .typed = "89",     .read = Read::Accepted, .other = "55.74",    .otherRu = "55,74"},
    {.row = "Alfa_separators_change", .typed = "89.",    .read = Read::Accepted, .other = "55.74",    .otherRu = "55,74"},
    {.row = "Alfa_separators_change", .typed = "89.9",   .read = Read::Accepted, .other = "571.39",   .otherRu = "571,39"},
    {.row = "Alfa_separators_change", .typed = "89.99",  .read = Read::Accepted, .other = "5,728.01", .otherRu = "5\u00A0728,01"},
    {.row = "Alfa_separators_change", .typed = "89.9",   .read = Read::Accepted, .other = "571.39",   .otherRu = "571,39"},
    {.row = "Alfa_separators_change", .typed = "89.99",  .read = Read::Accepted, .other = "5,728.01", .otherRu = "5\u00A0728,01"},    // The pastes of paste_cases.h: the keys typed before, then the field's
    // text after the paste (MPFR: the angles of 2, 0.5 and 0.15 are 73.0173°,
    // 55.8644° and 40.7165°; inv(15°) 0.00614980, inv(25°) 0.0299753,
    // inv(30°) 0.0537515).
    {.row = "crlf_ending_the_paste",    .typed = "2",      .read = Read::Accepted, .other = "73.02",    .otherRu = "73,02"},
    {.row = "lf_ending_the_paste",      .typed = "45",     .read = Read::Accepted, .other = "0.21",     .otherRu = "0,21"},
    {.row = "cr_ending_the_paste",      .typed = "30",     .read = Read::Accepted, .other = "0.05",     .otherRu = "0,05"},
    {.row = "crlf_amid_the_paste",      .typed = "0.5",    .read = Read::Accepted, .other = "55.86",    .otherRu = "55,86"},
    {.row = "lf_amid_the_paste",        .typed = "20",     .read = Read::Accepted, .other = "0.01",     .otherRu = "0,01"},
    {.row = "cr_amid_the_paste",        .typed = "1",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "crlf_paste_at_the_end",    .typed = "1",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "crlf_paste_at_the_end",    .typed = "15",     .read = Read::Accepted, .other = "0.01",     .otherRu = "0,01"},
    {.row = "lf_paste_in_the_middle",   .typed = "0",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "lf_paste_in_the_middle",   .typed = "05",     .read = Read::Rejected, .other = "0.00",     .otherRu = "0,00"},
    {.row = "lf_paste_in_the_middle",   .typed = "0.15",   .read = Read::Accepted, .other = "40.72",    .otherRu = "40,72"},
    {.row = "cr_paste_in_the_middle",   .typed = "2",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "cr_paste_in_the_middle",   .typed = "25",     .read = Read::Accepted, .other = "0.03",     .otherRu = "0,03"},
    {.row = "cr_paste_in_the_middle",   .typed = "205",    .read = Read::Rejected, .other = "0.03",     .otherRu = "0,03"},
    {.row = "crlf_paste_in_the_middle", .typed = "1",      .read = Read::Accepted, .other = "0.00",     .otherRu = "0,00"},
    {.row = "crlf_paste_in_the_middle", .typed = "15",     .read = Read::Accepted, .other = "0.01",     .otherRu = "0,01"},
    {.row = "a_rejected_first_line",    .typed = "5",      .read = Read::Rejected, .other = "",         .otherRu = ""},
};
// clang-format on

// The texts a field holds after each of `keys` typed at its end from `start`
// ('\b' removes the last character).
inline std::vector<std::string> Keystrokes(std::string start, std::string_view keys) {
  std::vector<std::string> texts;
  for (const char key : keys) {
    if (key == '\b') {
      if (!start.empty()) start.pop_back();
    } else {
      start += key;
    }
    texts.push_back(start);
  }
  return texts;
}

// The steps of `row`, in the order typed; empty when there are none.
inline std::vector<KeyStep> StepsOf(std::string_view row) {
  std::vector<KeyStep> steps;
  for (const KeyStep& step : kKeySteps)
    if (step.row == row) steps.push_back(step);
  return steps;
}

struct FieldState {
  std::string text;
  Color color = Color::WindowText;
  friend bool operator==(const FieldState&, const FieldState&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const FieldState& f) {
  return os << '"' << f.text << "\" " << NameOf(f.color);
}

// What the main window's two fields must show, key by key, along the steps
// of one row: from the window as it opens (the design's initial texts,
// never colored), each edit takes the row's next step. The decimal
// separator chooses the column, `other` for ".", `otherRu` for ","; a front
// end that takes its separators from a locale may get another thousands
// separator than the column's "," or U+00A0 (glibc's Russian gives U+202F,
// the C locale none), which then stands in its place. Another decimal
// separator, an edit beyond the row's steps or one whose text is not the
// step's throw std::logic_error: the table, or the test, is wrong.
class ExpectedFields {
 public:
  ExpectedFields(std::string_view row, computation::Separators separators)
      : row_(row),
        steps_(StepsOf(row)),
        Alfa_{std::string(design::ControlNamed(design::kForm1, "Alfa").text)},
        inv_{std::string(design::ControlNamed(design::kForm1, "inv").text)} {
    if (steps_.empty()) throw std::logic_error("no steps for the row " + row_);
    setSeparators(separators);
  }

  // The separators the window holds from now on; shown texts stay.
  void setSeparators(computation::Separators separators) {
    if (separators.decimal != U'.' && separators.decimal != U',')
      throw std::logic_error("the shared cases know the decimal separators \".\" and \",\" only");
    separators_ = separators;
  }

  // The user's edit: `field` now holds `text`, the row's next step.
  void edit(Edited field, const std::string& text) {
    if (next_ == steps_.size())
      throw std::logic_error("the row " + row_ + " has no step for \"" + text + "\"");
    const KeyStep& step = steps_[next_++];
    if (step.typed != text)
      throw std::logic_error("the row " + row_ + " has \"" + std::string(step.typed) +
                             "\" where the test typed \"" + text + "\"");
    read_ = step.read;
    FieldState& edited = (*this)[field];
    edited.text = text;
    edited.color = read_ == Read::Rejected ? Color::Red : Color::Black;
    if (read_ == Read::Accepted) (*this)[OtherOf(field)] = {shown(step), Color::Black};
  }

  FieldState& operator[](Edited field) { return field == Edited::Alfa ? Alfa_ : inv_; }
  const FieldState& operator[](Edited field) const { return field == Edited::Alfa ? Alfa_ : inv_; }

  bool overflow() const { return read_ == Read::Overflow; }  // the last edit overflowed the reader
  bool accepted() const { return read_ == Read::Accepted; }  // the last edit was accepted
  bool done() const { return next_ == steps_.size(); }       // every step of the row was typed

 private:
  // The other field's text of `step` under the separators of the moment.
  std::string shown(const KeyStep& step) const {
    const bool dot = separators_.decimal == U'.';
    std::string text(dot ? step.other : step.otherRu);
    const std::string columns = dot ? "," : "\u00A0";
    const std::string thousands = Utf8(separators_.thousands);
    for (std::size_t at = text.find(columns); at != std::string::npos;
         at = text.find(columns, at + thousands.size()))
      text.replace(at, columns.size(), thousands);
    return text;
  }

  // A separator in UTF-8; 0 is none.
  static std::string Utf8(char32_t c) {
    std::string out;
    if (c == 0) return out;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
  }

  std::string row_;
  std::vector<KeyStep> steps_;
  std::size_t next_ = 0;
  computation::Separators separators_;
  FieldState Alfa_;
  FieldState inv_;
  Read read_ = Read::Rejected;
};

}  // namespace fields::testing
