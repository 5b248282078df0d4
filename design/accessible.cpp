// The accessible names and descriptions of design/accessible.h.
#include "design/accessible.h"

namespace design {
namespace {

// Both names must match, because control names such as Panel1 and Label1 recur on several forms.
// The pointer leads into the constant table, so it stays valid; null means no tie.
const AccessibleTie* TieOf(const Form& form, std::string_view control) {
  for (const AccessibleTie& tie : kAccessibleTies)
    if (tie.form == form.name && tie.control == control) return &tie;
  return nullptr;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string CollapseBlanks(std::string_view text) {
  std::string collapsed;
  bool blank = false;
  for (const char c : text) {
    if (IsBlank(c)) {
      blank = true;
      continue;
    }
    // A run of blanks is written only once a further character follows it, so blanks at the end
    // are dropped, and those at the start too, as nothing has been collected yet.
    if (blank && !collapsed.empty()) collapsed += ' ';
    blank = false;
    collapsed += c;
  }
  return collapsed;
}

std::string AccessibleName(const Form& form, std::string_view control) {
  const AccessibleTie* tie = TieOf(form, control);
  if (!tie) return {};
  if (tie->labelledBy.empty()) return CollapseBlanks(tie->name);
  // ControlNamed ends the program if the tie names a control the form lacks.
  return CollapseBlanks(ControlNamed(form, tie->labelledBy).text);
}

std::string AccessibleDescription(const Form& form, std::string_view control, bool invalid) {
  const AccessibleTie* tie = TieOf(form, control);
  std::string description;
  if (tie && !tie->describedBy.empty())
    description = CollapseBlanks(ControlNamed(form, tie->describedBy).text);
  if (invalid) {
    if (!description.empty()) description += kDescriptionJoint;
    description += kInvalidEntry;
  }
  return description;
}

}  // namespace design
