// What the linked fields must do with a user's edit, stated from the core's
// functions alone, not from LinkedFields: the oracle of the tests and fuzz
// targets that drive the fields with long random edit sequences.
#pragma once

#include <cmath>
#include <string>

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
// involute field: a number by ReadNumber, in the field's range (an angle
// below the pole, with a finite involute; an involute value in FindAlfa's
// domain), and then the other field shows the converted value by the display
// rule with `separators`.
inline Verdict Expect(bool angle, const std::string& text, computation::Separators separators) {
  Verdict v;
  computation::ReadResult r;
  try {
    r = computation::ReadNumber(text);
  } catch (const computation::FloatingPointOverflow&) {
    v.overflow = true;
    return v;
  }
  if (!r.ok) return v;
  if (angle) {
    if (!(r.value >= computation::kAngleMin && r.value < computation::kAngleLimit)) return v;
    const computation::Extended X = computation::Involute(r.value * computation::kRadiansPerDegree);
    v.other = computation::FormatNumber(X, separators);
  } else {
    if (!(r.value >= computation::kInvoluteMin && r.value <= computation::kInvoluteMax)) return v;
    v.other = computation::FormatNumber(
        computation::FindAlfa(static_cast<double>(r.value), computation::kSolverTolerance),
        separators);
  }
  v.accepted = true;
  return v;
}

}  // namespace fields::testing
