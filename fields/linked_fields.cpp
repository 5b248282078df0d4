// The linked fields Alfa and inv: an edit of one writes the other.
#include "fields/linked_fields.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "computation/angle_text.h"
#include "computation/extended.h"
#include "computation/involute.h"
#include "computation/number_text.h"
#include "computation/utf8.h"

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

// The involute of an angle read from Alfa, or nothing when the angle field
// rejects it: outside kAngleMin <= a < kAngleLimit (written so that a NaN
// fails as well; the pole is tested before the tangent is taken, not
// recognised from its finite, negative value). Every angle below the pole
// has a finite involute.
std::optional<Extended> InvoluteOfAngle(Extended a) {
  if (!(a >= kAngleMin && a < kAngleLimit)) return std::nullopt;
  return computation::Involute(a * computation::kRadiansPerDegree);
}

// Whether an angle text is in the degrees-minutes-seconds form: it has the
// degree sign, which no decimal text has.
bool IsDmsForm(std::string_view text) {
  char form[4];
  const int length = computation::EncodeUtf8(computation::kDegreeSign, form);
  return text.find(std::string_view(form, static_cast<std::size_t>(length))) !=
         std::string_view::npos;
}

}  // namespace

LinkedFields::LinkedFields(Field& Alfa, Field& inv, computation::Separators separators)
    : Alfa_(Alfa), inv_(inv), separators_(separators) {}

void LinkedFields::setSeparators(computation::Separators separators) { separators_ = separators; }

computation::Separators LinkedFields::separators() const { return separators_; }

computation::FieldTexts LinkedFields::texts() const { return {choice_, separators_}; }

void LinkedFields::setChoice(computation::TextChoice choice) {
  const computation::FieldTexts before = texts();
  choice_ = choice;
  switch (lastTyped_) {
    case Typed::Nothing:
      return;
    case Typed::inv:
      computeFromInv();
      return;
    case Typed::Alfa:
      break;
  }
  // The user's own text and the rules it was typed under: Alfa's text, or
  // the one it was converted from while it shows the other form.
  const std::string typed = alfaTyped_ ? alfaTyped_->text : Alfa_.text();
  const computation::FieldTexts typedTexts = alfaTyped_ ? alfaTyped_->texts : before;
  if (IsDmsForm(typed) == choice.dms) {
    // The typed text is in the form now shown: it is shown again as typed.
    if (alfaTyped_) {
      write(Alfa_, typed);
      alfaTyped_.reset();  // after the write: a set that fails keeps the typed text here
    }
    computeFromAlfa();
    return;
  }
  // The other form: converted when it is an angle the field accepted.
  computation::ReadResult read;
  try {
    read = typedTexts.readAngle(typed);
  } catch (const computation::FloatingPointOverflow&) {
    read = {};  // never accepted; the handler below says what it says now
  }
  const std::optional<Extended> X = read.ok ? InvoluteOfAngle(read.value) : std::nullopt;
  if (!X) {
    computeFromAlfa();  // a rejected text is left as typed, read by the new rules
    return;
  }
  alfaTyped_ = TypedAngle{typed, typedTexts};
  write(Alfa_, texts().angleRead(read.value));
  write(inv_, texts().decimal(*X));
}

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
  lastTyped_ = Typed::Alfa;
  alfaTyped_.reset();
  computeFromAlfa();
}

void LinkedFields::invChange() {
  if (writing_) return;
  lastTyped_ = Typed::inv;
  alfaTyped_.reset();
  computeFromInv();
}

void LinkedFields::computeFromAlfa() {
  Alfa_.setTextColor(TextColor::Black);
  const computation::ReadResult read = texts().readAngle(Alfa_.text());
  const std::optional<Extended> X = read.ok ? InvoluteOfAngle(read.value) : std::nullopt;
  if (!X) {
    Alfa_.setTextColor(TextColor::Red);
    return;
  }
  write(inv_, texts().decimal(*X));
}

void LinkedFields::computeFromInv() {
  inv_.setTextColor(TextColor::Black);
  const computation::ReadResult read = texts().readInvolute(inv_.text());
  const Extended X = read.value;
  if (!read.ok || !(X >= kInvoluteMin && X <= kInvoluteMax)) {
    inv_.setTextColor(TextColor::Red);
    return;
  }
  const double a = computation::FindAlfa(static_cast<double>(X), computation::kSolverTolerance);
  write(Alfa_, texts().angle(a));
}

}  // namespace fields
