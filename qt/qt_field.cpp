#include "qt/qt_field.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QString>

#include "computation/number_text.h"
#include "qt/error_box.h"

namespace qt_window {

QtField::QtField(QLineEdit* edit) : edit_(edit) {
  connection_ = QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { notify(); });
}

QtField::~QtField() { QObject::disconnect(connection_); }

std::string QtField::text() const { return edit_->text().toStdString(); }

void QtField::setText(const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (value == edit_->text()) return;
  edit_->setText(value);
}

void QtField::setTextColor(fields::TextColor color) {
  const QColor wanted = color == fields::TextColor::Red ? QColor(255, 0, 0) : QColor(0, 0, 0);
  QPalette palette = edit_->palette();
  if (edit_->testAttribute(Qt::WA_SetPalette) && palette.color(QPalette::Text) == wanted) return;
  palette.setColor(QPalette::Text, wanted);
  edit_->setPalette(palette);
}

void QtField::onTextChanged(std::function<void()> handler) { handler_ = std::move(handler); }

void QtField::notify() {
  if (!handler_) return;
  try {
    handler_();
  } catch (const computation::FloatingPointOverflow& error) {
    ShowErrorBox(error.what());
  }
}

}  // namespace qt_window
