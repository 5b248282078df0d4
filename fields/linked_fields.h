// The two linked fields of the main window: the angle `Alfa` in degrees and
// the involute value `inv`. Editing either one writes the converted value
// into the other; a text that cannot be accepted turns its own field red.
#pragma once

#include <optional>
#include <string>

#include "computation/field_texts.h"
#include "computation/separators.h"
#include "fields/field.h"

namespace fields {

// Links an angle field and an involute field. It holds references to both
// fields (which must outlive it), the separators and the View menu's choice
// that texts are read and written by (computation::FieldTexts), which field
// the user typed into last, and while the angle field shows the user's text
// converted to the other angle form, that text. Every call runs on the
// thread that owns the fields.
class LinkedFields {
 public:
  // Reads and writes nothing, so the fields' initial texts compute nothing,
  // and registers no handler: the window that owns the fields routes each
  // field's change notification to AlfaChange() or invChange() through its
  // own event methods of those names. Texts are read and written with
  // `separators` until setSeparators() says otherwise, under the default
  // TextChoice (the designed rules) until setChoice() says otherwise.
  LinkedFields(Field& Alfa, Field& inv, computation::Separators separators);

  // Called by the fields' handlers by address: neither copied nor moved.
  LinkedFields(const LinkedFields&) = delete;
  LinkedFields& operator=(const LinkedFields&) = delete;

  // The separators the next result is formatted with. Changing them rewrites
  // nothing: texts already shown stay as they are.
  void setSeparators(computation::Separators separators);
  computation::Separators separators() const;

  // The View menu's choice (precision, angle form, decimal comma) every
  // later text is read and shown by. Before the user has typed or pasted
  // anything (a notification not caused by this object's own write),
  // nothing is computed. Otherwise the field typed into last is handled
  // again, exactly as if its text had just been typed under the new choice:
  // it keeps its text, the same colors and cascade follow (a text that now
  // fails turns red, the other field keeps its text).
  //
  // One exception, for Alfa when the choice changes the angle form (dms) so
  // that Alfa's typed text is not in the form now shown (a decimal text with
  // dms turned on, a D°M′S″ text with it turned off): if that text was an
  // accepted angle under the rules it was typed by, Alfa is written in the
  // new form from the exact value read, and inv is computed from that value
  // (not from the rounded text now shown). The typed text is not lost: it is
  // kept, and while the user types nothing more, a later choice converts it
  // again from the typed value (a precision change shows more digits of what
  // was typed, not of the rounding), and switching back to its own form
  // writes it back exactly as typed. A typed text that was rejected is never
  // converted: it stays, and is read by the new rules.
  //
  // Throws FloatingPointOverflow as the handlers do, with the same fields'
  // state.
  void setChoice(computation::TextChoice choice);
  computation::TextChoice choice() const;

  // Handles a change of Alfa's text, an angle a in degrees, read by
  // FieldTexts::readAngle (decimal degrees; with dms also D°M′S″).
  // Accepted when the text reads as a number (extended precision) in the
  // angle field's range, kAngleMin <= a < kAngleLimit (0 <= a < 90, see
  // computation/involute.h); -0 passes. a == 90 is rejected: the involute
  // has its pole there, so it has no finite value to show (the argument
  // a * pi/180, rounded to extended, even lands just past pi/2, where the
  // tangent is a huge negative number). Every angle read below 90 converts to an
  // argument below pi/2 and so to a finite involute.
  // Accepted: inv's text is set to FieldTexts::decimal(Involute(a * pi/180)),
  // the involute in extended precision at the chosen precision, and inv is
  // colored black; Alfa ends black and keeps its text. Rejected: Alfa turns
  // red; inv keeps its text and color.
  // If the reader throws FloatingPointOverflow, the exception leaves this
  // call with Alfa black and inv untouched.
  // A notification caused by this object's own write into Alfa (see
  // invChange) is ignored: a written text is never converted back.
  void AlfaChange();

  // Handles a change of inv's text, an involute value X, read by
  // FieldTexts::readInvolute.
  // Accepted when the text reads as a number (extended precision) in the
  // involute field's range, kInvoluteMin <= X <= kInvoluteMax (0 <= X <= 4);
  // -0 passes. Accepted: X is rounded to double, Alfa's text is set to
  // FieldTexts::angle(FindAlfa(X, kSolverTolerance)), the angle as the double
  // the solver returns, decimal or D°MM′SS″ as chosen, and Alfa is colored
  // black; inv ends black and keeps its text. Rejected: inv turns red; Alfa
  // keeps its text and color.
  // If the reader throws FloatingPointOverflow, the exception leaves this
  // call with inv black and Alfa untouched.
  // A notification caused by this object's own write into inv (see
  // AlfaChange) is ignored.
  void invChange();

 private:
  enum class Typed { Nothing, Alfa, inv };
  // The user's text of Alfa while Alfa shows it converted to the other
  // angle form, and the rules it was read by when typed.
  struct TypedAngle {
    std::string text;
    computation::FieldTexts texts;
  };

  computation::FieldTexts texts() const;

  // The handlers' work, without noting who typed.
  void computeFromAlfa();
  void computeFromInv();

  // Sets `target`'s text and colors it black, with the notification that
  // the set delivers ignored. Restores the guard however the set ends.
  void write(Field& target, const std::string& text);

  Field& Alfa_;
  Field& inv_;
  computation::Separators separators_;
  computation::TextChoice choice_;
  Typed lastTyped_ = Typed::Nothing;
  std::optional<TypedAngle> alfaTyped_;
  bool writing_ = false;  // true only inside write()'s setText
};

}  // namespace fields
