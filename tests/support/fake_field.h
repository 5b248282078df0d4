// A Field over a plain string, for driving the linked-field logic without a
// window. It behaves as the window's field does: setText compares first and
// notifies synchronously, a user's edit always notifies.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "fields/field.h"
#include "fields/linked_fields.h"

namespace fields::testing {

// One setText call made by the program: which field, which text.
using SetLog = std::vector<std::pair<std::string, std::string>>;

class FakeField : public Field {
 public:
  FakeField(std::string name, std::string initial, SetLog& log)
      : name_(std::move(name)), text_(std::move(initial)), log_(log) {}

  std::string text() const override { return text_; }

  void setText(const std::string& text) override {
    log_.emplace_back(name_, text);
    if (throw_on_set_) throw std::runtime_error("set failed");
    if (text == text_) return;
    text_ = text;
    if (handler_) handler_();
  }

  void setTextColor(TextColor color) override { color_ = color; }

  void onTextChanged(std::function<void()> handler) override { handler_ = std::move(handler); }

  // The user's edit: the field shows `text` and reports the change, as a
  // keystroke, a paste or a deletion does.
  void userEdit(const std::string& text) {
    text_ = text;
    if (handler_) handler_();
  }

  // Types `text` character by character: each longer prefix is one edit.
  void typeKeys(const std::string& text) {
    for (std::size_t n = 1; n <= text.size(); ++n) userEdit(text.substr(0, n));
  }

  // Replaces the text without telling anyone, to reset a benchmark's state.
  void resetSilently(std::string text) { text_ = std::move(text); }

  // nullopt: the color has never been set, the text shows in the system's
  // window-text color.
  std::optional<TextColor> color() const { return color_; }

  // Makes every following setText throw after logging it.
  void failSets(bool fail) { throw_on_set_ = fail; }

  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::string text_;
  SetLog& log_;
  std::optional<TextColor> color_;
  std::function<void()> handler_;
  bool throw_on_set_ = false;
};

// Routes each fake field's change notification to its handler in `linked`,
// as a window routes its fields' notifications through TForm1's invChange
// and AlfaChange.
inline void RouteChanges(FakeField& Alfa, FakeField& inv, LinkedFields& linked) {
  Alfa.onTextChanged([&linked] { linked.AlfaChange(); });
  inv.onTextChanged([&linked] { linked.invChange(); });
}

}  // namespace fields::testing
