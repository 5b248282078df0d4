// The main window's cases, written once for every front end's tests: the
// texts typed key by key, the rejected texts, the overflow and the change of
// separators, with what both fields must show after each key.
//
// The rows hold what is typed and why; what the fields must then show is
// derived from the core (ExpectedFields, through the oracle Expect): a text
// the program writes is FormatNumber's, so a change of kDisplayRule
// (computation/number_text.h) changes every expectation here, in one place.
// Each front end's test drives its own window with real input through these
// rows and compares its fields with ExpectedFields after every key.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "computation/separators.h"
#include "design/forms.h"
#include "tests/support/field_oracle.h"

namespace fields::testing {

enum class Edited { Alfa, inv };

inline Edited OtherOf(Edited field) { return field == Edited::Alfa ? Edited::inv : Edited::Alfa; }
inline std::string_view NameOf(Edited field) { return field == Edited::Alfa ? "Alfa" : "inv"; }

// A field's text colour: WindowText until the program first colours it.
enum class Colour { WindowText, Black, Red };

inline std::string_view NameOf(Colour colour) {
  return colour == Colour::WindowText ? "window-text" : colour == Colour::Black ? "black" : "red";
}

// One row: `keys` typed one at a time into `field` of a window as it opens
// (Alfa empty; inv's "1.00" all selected, so that the first key replaces it).
// '\b' stands for Backspace.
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
// keeps its text and colour.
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

// The overflow, in either field: kOverflowKeys less its last key is read
// and rejected (1e500, above both ranges); the last key makes "1e5000",
// whose reading overflows: the error box, the field black, the other field
// as it was.
inline constexpr std::string_view kOverflowKeys = "1e5000";

// The change of separators while the window runs: kBeforeChange typed into
// Alfa under ".", ","; the separators change to D ",", T U+00A0 (the Russian
// setting; a front end that takes them from a locale may get another T);
// kAfterChange typed on, a result with a thousands group; the separators go
// back to ".", ","; kAfterReturn typed on. Texts already shown stay as they
// are; each next result uses the separators of its moment.
struct SeparatorsCase {
  std::string_view beforeChange;
  std::string_view afterChange;
  std::string_view afterReturn;
};
inline constexpr SeparatorsCase kSeparatorsCase{
    .beforeChange = "89.9", .afterChange = "9", .afterReturn = "\b9"};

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

struct FieldState {
  std::string text;
  Colour colour = Colour::WindowText;
  friend bool operator==(const FieldState&, const FieldState&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const FieldState& f) {
  return os << '"' << f.text << "\" " << NameOf(f.colour);
}

// What the main window's two fields must show, edit by edit, by the oracle:
// the texts and colours the linked fields' rules give, from the window as
// it opens (the design's initial texts, never coloured).
class ExpectedFields {
 public:
  explicit ExpectedFields(computation::Separators separators)
      : separators_(separators),
        Alfa_{std::string(design::ControlNamed(design::kForm1, "Alfa").text)},
        inv_{std::string(design::ControlNamed(design::kForm1, "inv").text)} {}

  // The separators the window holds from now on; shown texts stay.
  void setSeparators(computation::Separators separators) { separators_ = separators; }

  // The user's edit: `field` now holds `text`. An accepted text writes the
  // other field and leaves both black; a rejected one turns its own field
  // red; an overflow leaves its field black and the other as it was.
  void edit(Edited field, const std::string& text) {
    const Verdict v = Expect(field == Edited::Alfa, text, separators_);
    overflow_ = v.overflow;
    accepted_ = v.accepted;
    FieldState& edited = (*this)[field];
    edited.text = text;
    edited.colour = v.overflow || v.accepted ? Colour::Black : Colour::Red;
    if (v.accepted) (*this)[OtherOf(field)] = {v.other, Colour::Black};
  }

  // Each of `keys` typed into `field` after `start` (see Keystrokes).
  void type(Edited field, const std::string& start, std::string_view keys) {
    for (const std::string& text : Keystrokes(start, keys)) edit(field, text);
  }

  FieldState& operator[](Edited field) { return field == Edited::Alfa ? Alfa_ : inv_; }
  const FieldState& operator[](Edited field) const { return field == Edited::Alfa ? Alfa_ : inv_; }

  bool overflow() const { return overflow_; }  // the last edit overflowed the reader
  bool accepted() const { return accepted_; }  // the last edit was accepted

 private:
  computation::Separators separators_;
  FieldState Alfa_;
  FieldState inv_;
  bool overflow_ = false;
  bool accepted_ = false;
};

// The text the other field shows once `text` is accepted in `field` of a
// fresh window: the shortcut for a single expectation.
inline std::string ShownFor(Edited field, const std::string& text,
                            computation::Separators separators) {
  ExpectedFields expected(separators);
  expected.edit(field, text);
  return expected[OtherOf(field)].text;
}

}  // namespace fields::testing
