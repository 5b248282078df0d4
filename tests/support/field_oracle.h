// What the linked fields must do with a user's edit, stated from the core's
// functions alone, not from LinkedFields: the oracle of the generated cases
// only, the stress test's and the fuzz target's long random edit sequences,
// which no table can spell out. Every written case carries its expected
// texts as literals (tests/support/window_cases.h) instead: this oracle
// repeats the fields' rules, so a mistake made in both would pass.
#pragma once

#include <string>

#include "computation/field_texts.h"
#include "computation/involute.h"
#include "computation/number_text.h"
#include "computation/separators.h"

namespace fields::testing {

struct Verdict {
  bool overflow = false;  // ReadNumber raised FloatingPointOverflow
  bool accepted = false;
  std::string other;  // the other field's text after an acceptance
};

// The verdict on `text` typed into the angle field (angle == true) or the
// involute field under a View menu choice: a number as `texts` reads it
// (computation/field_texts.h), in the field's range (an angle below the
// pole; an involute value in FindAlfa's domain), and then the other field
// shows the converted value as `texts` writes it.
inline Verdict Expect(bool angle, const std::string& text, const computation::FieldTexts& texts) {
  Verdict v;
  computation::ReadResult r;
  try {
    r = angle ? texts.readAngle(text) : texts.readInvolute(text);
  } catch (const computation::FloatingPointOverflow&) {
    v.overflow = true;
    return v;
  }
  if (!r.ok) return v;
  if (angle) {
    if (!(r.value >= computation::kAngleMin && r.value < computation::kAngleLimit)) return v;
    const computation::Extended X = computation::Involute(r.value * computation::kRadiansPerDegree);
    v.other = texts.decimal(X);
  } else {
    if (!(r.value >= computation::kInvoluteMin && r.value <= computation::kInvoluteMax)) return v;
    v.other = texts.angle(
        computation::FindAlfa(static_cast<double>(r.value), computation::kSolverTolerance));
  }
  v.accepted = true;
  return v;
}

// The same under the designed rules (ReadNumber, and the display rule with
// `separators`).
inline Verdict Expect(bool angle, const std::string& text, computation::Separators separators) {
  return Expect(angle, text, computation::FieldTexts(computation::TextChoice{}, separators));
}

}  // namespace fields::testing
