// The About text and the look-ups of a control or a menu item by its name.
#include "design/forms.h"

#include <exception>

namespace design {

std::string AboutText(std::string_view newline) {
  std::string text;
  for (std::size_t i = 0; i < kAboutLines.size(); ++i) {
    if (i > 0) text += newline;
    text += kAboutLines[i];
  }
  return text;
}

const Control& ControlNamed(const Form& form, std::string_view name) {
  for (const Control& control : form.controls)
    if (control.name == name) return control;
  std::terminate();
}

const MenuItem& MenuItemNamed(const Form& form, std::string_view name) {
  for (const MenuItem& item : form.menu)
    if (item.name == name) return item;
  std::terminate();
}

std::string Describe(const Control& control) {
  std::string text(control.name);
  text += " (";
  text += control.purpose;
  text += ')';
  return text;
}

}  // namespace design
