// What screen readers are told about the controls whose own text does not say
// what they are: the fields' names from the captions beside them, the unit
// that describes the angle field, the About memo's name, and the words for a
// rejected (red) entry. Toolkit-free; both front ends announce these.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "design/forms.h"

namespace design {

// One control's accessible name and description, by the design's names.
struct AccessibleTie {
  std::string_view form;              // the form's class name ("TForm1")
  std::string_view control;           // the control told about
  std::string_view labelledBy = {};   // the control whose caption names it; empty: `name`
  std::string_view name = {};         // its name where no caption gives it
  std::string_view describedBy = {};  // the control whose caption describes it, or none
};

inline constexpr std::array kAccessibleTies{
    AccessibleTie{.form = "TForm1", .control = "inv", .labelledBy = "Label4"},
    AccessibleTie{
        .form = "TForm1", .control = "Alfa", .labelledBy = "Label7", .describedBy = "Label8"},
    AccessibleTie{.form = "TForm2", .control = "Memo1", .name = "Сведения о программе"},
};

// What a field's description says while its text is rejected (shown red):
// neither MSAA nor Qt 6.4's accessibility has a state for it.
inline constexpr std::string_view kInvalidEntry = "Недопустимое значение";
inline constexpr std::string_view kDescriptionJoint = ". ";

// The accessible name of `control` of `form`: its label's caption, or the
// tie's own name, with every run of blanks made one blank and none at either
// end ("Угол  а =" gives "Угол а ="); empty for a control without a tie.
std::string AccessibleName(const Form& form, std::string_view control);

// Its description: the describing control's caption (blanks as in the name),
// then, while `invalid`, kInvalidEntry, the two joined by kDescriptionJoint;
// empty when neither applies.
std::string AccessibleDescription(const Form& form, std::string_view control, bool invalid);

// `text` with every run of blanks (spaces, tabs, line breaks) made one space
// and none at either end.
std::string CollapseBlanks(std::string_view text);

}  // namespace design
