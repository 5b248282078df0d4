// The Field of the linked-field logic over a QLineEdit.
#pragma once

#include <QMetaObject>
#include <functional>
#include <string>

#include "fields/field.h"

class QLineEdit;

namespace qt_window {

// Adapts one QLineEdit, which must outlive it. Texts cross as UTF-8.
//   setText compares first and then calls QLineEdit::setText, whose
//     textChanged is emitted synchronously, inside the call, and only for a
//     different text: the handler runs nested, before setText returns.
//   setTextColor sets the palette's Text role to RGB(0,0,0) or RGB(255,0,0);
//     until the first call the edit keeps the palette it inherits.
//   The handler runs on every textChanged, typed or set. A
//     computation::FloatingPointOverflow leaving it is caught right here,
//     where the notification is delivered, since exceptions must not travel
//     through Qt's event handling: the rest of that handler is skipped, the
//     error box is shown (ShowErrorBox) and the caller of the change (a
//     keystroke, or a setText of the program's) carries on.
class QtField final : public fields::Field {
 public:
  explicit QtField(QLineEdit* edit);
  ~QtField() override;

  QtField(const QtField&) = delete;
  QtField& operator=(const QtField&) = delete;

  std::string text() const override;
  void setText(const std::string& text) override;
  void setTextColor(fields::TextColor color) override;
  void onTextChanged(std::function<void()> handler) override;

 private:
  void notify();

  QLineEdit* edit_;
  std::function<void()> handler_;
  QMetaObject::Connection connection_;
};

}  // namespace qt_window
