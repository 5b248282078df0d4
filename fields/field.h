// What the linked-field logic needs of a one-line edit field. The window
// implements it over a real widget; tests implement it over plain strings.
#pragma once

#include <functional>
#include <string>

namespace fields {

// The two colors the logic paints a text in: black for a text accepted or
// computed, red for a text rejected. A field never painted shows its text in
// the system's window-text color.
enum class TextColor { Black, Red };

class Field {
 public:
  virtual ~Field() = default;

  // The current text, UTF-8.
  virtual std::string text() const = 0;

  // Replaces the text. An equal text changes nothing and notifies nothing;
  // a different one notifies synchronously, before this call returns.
  virtual void setText(const std::string& text) = 0;

  // Repaints the text in the color given; touches no text, notifies nothing.
  virtual void setTextColor(TextColor color) = 0;

  // Registers the one handler called on every change of the text, whether
  // typed, pasted, deleted or set; a later registration replaces it. No call
  // while the field is being created. The handler may throw (the number
  // reader's overflow); the one who delivers the notification catches it.
  virtual void onTextChanged(std::function<void()> handler) = 0;
};

}  // namespace fields
