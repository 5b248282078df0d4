#include "fields/linked_fields.h"

#include <cmath>

#include "computation/extended.h"
#include "computation/involute.h"
#include "computation/number_text.h"

namespace fields {

namespace {

using computation::Extended;
using computation::kAngleLimit;
using computation::kAngleMin;
using computation::kInvoluteMax;
using computation::kInvoluteMin;

// Sets a flag for the lifetime of the object and clears it on the way out,
// an exception included, so that a failed write cannot leave both handlers
// deaf for the rest of the run.
class FlagScope {
 public:
  explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagScope() { flag_ = false; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

 private:
  bool& flag_;
};

}  // namespace

LinkedFields::LinkedFields(Field& Alfa, Field& inv, computation::Separators separators)
    : Alfa_(Alfa), inv_(inv), separators_(separators) {}

void LinkedFields::setSeparators(computation::Separators separators) { separators_ = separators; }

computation::Separators LinkedFields::separators() const { return separators_; }

// A first cut: the choice is kept, not yet applied.
void LinkedFields::setChoice(computation::TextChoice choice) { choice_ = choice; }

computation::TextChoice LinkedFields::choice() const { return choice_; }

void LinkedFields::write(Field& target, const std::string& text) {
  {
    FlagScope scope(writing_);
    target.setText(text);
  }
  // After the set, so that the written field ends black whatever happened
  // while its text changed.
  target.setTextColor(TextColor::Black);
}

void LinkedFields::AlfaChange() {
  if (writing_) return;
  Alfa_.setTextColor(TextColor::Black);
  const computation::ReadResult read = computation::ReadNumber(Alfa_.text());
  const Extended a = read.value;
  // Written so that a NaN fails as well. The pole is tested before the
  // tangent is taken, not recognised from its (finite, negative) value.
  if (!read.ok || !(a >= kAngleMin && a < kAngleLimit)) {
    Alfa_.setTextColor(TextColor::Red);
    return;
  }
  const Extended X = computation::Involute(a * computation::kRadiansPerDegree);
  write(inv_, computation::FormatNumber(X, separators_));
}

void LinkedFields::invChange() {
  if (writing_) return;
  inv_.setTextColor(TextColor::Black);
  const computation::ReadResult read = computation::ReadNumber(inv_.text());
  const Extended X = read.value;
  if (!read.ok || !(X >= kInvoluteMin && X <= kInvoluteMax)) {
    inv_.setTextColor(TextColor::Red);
    return;
  }
  const double a = computation::FindAlfa(static_cast<double>(X), computation::kSolverTolerance);
  write(Alfa_, computation::FormatNumber(a, separators_));
}

}  // namespace fields
