// The two linked fields of the main window: the angle `Alfa` in degrees and
// the involute value `inv`. Editing either one writes the converted value
// into the other; a text that cannot be accepted turns its own field red.
#pragma once

#include "computation/field_texts.h"
#include "computation/separators.h"
#include "fields/field.h"

namespace fields {

// Links an angle field and an involute field. It holds references to both
// fields (which must outlive it) and the separators results are written
// with; no other state. Every call runs on the thread that owns the fields.
class LinkedFields {
 public:
  // Reads and writes nothing, so the fields' initial texts compute nothing,
  // and registers no handler: the window that owns the fields routes each
  // field's change notification to AlfaChange() or invChange() through its
  // own event methods of those names. Results are formatted with
  // `separators` until setSeparators() says otherwise.
  LinkedFields(Field& Alfa, Field& inv, computation::Separators separators);

  // Called by the fields' handlers by address: neither copied nor moved.
  LinkedFields(const LinkedFields&) = delete;
  LinkedFields& operator=(const LinkedFields&) = delete;

  // The separators the next result is formatted with. Changing them rewrites
  // nothing: texts already shown stay as they are.
  void setSeparators(computation::Separators separators);
  computation::Separators separators() const;

  // The View menu's choice (precision, angle form, decimal comma) the next
  // text is read and shown by. The field the user last typed or pasted into
  // keeps its text and the other field is computed again from it, exactly as
  // if that text had just been typed; before the user has typed anything,
  // nothing is computed. Throws FloatingPointOverflow as the handlers do.
  void setChoice(computation::TextChoice choice);
  computation::TextChoice choice() const;

  // Handles a change of Alfa's text, an angle a in degrees.
  // Accepted when the text reads as a number (extended precision) in the
  // angle field's range, kAngleMin <= a < kAngleLimit (0 <= a < 90, see
  // computation/involute.h); -0 passes. a == 90 is rejected: the involute
  // has its pole there, so it has no finite value to show (the argument
  // a * pi/180, rounded to extended, even lands just past pi/2, where the
  // tangent is a huge negative number). Every angle read below 90 converts to an
  // argument below pi/2 and so to a finite involute.
  // Accepted: inv's text is set to FormatNumber(Involute(a * pi/180)), the
  // involute in extended precision, and inv is coloured black; Alfa ends
  // black and keeps its text. Rejected: Alfa turns red; inv keeps its text
  // and colour.
  // If ReadNumber throws FloatingPointOverflow, the exception leaves this
  // call with Alfa black and inv untouched.
  // A notification caused by this object's own write into Alfa (see
  // invChange) is ignored: a written text is never converted back.
  void AlfaChange();

  // Handles a change of inv's text, an involute value X.
  // Accepted when the text reads as a number (extended precision) in the
  // involute field's range, kInvoluteMin <= X <= kInvoluteMax (0 <= X <= 4);
  // -0 passes. Accepted: X is rounded to double, Alfa's text is set to
  // FormatNumber(FindAlfa(X, kSolverTolerance)), the angle as the double the
  // solver returns, and Alfa is coloured black; inv ends black and keeps its
  // text. Rejected: inv turns red; Alfa keeps its text and colour.
  // If ReadNumber throws FloatingPointOverflow, the exception leaves this
  // call with inv black and Alfa untouched.
  // A notification caused by this object's own write into inv (see
  // AlfaChange) is ignored.
  void invChange();

 private:
  // Sets `target`'s text and colours it black, with the notification that
  // the set delivers ignored. Restores the guard however the set ends.
  void write(Field& target, const std::string& text);

  Field& Alfa_;
  Field& inv_;
  computation::Separators separators_;
  computation::TextChoice choice_;
  bool writing_ = false;  // true only inside write()'s setText
};

}  // namespace fields
