// The Field of the linked-field logic over a QLineEdit.
#include "qt/qt_field.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QString>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "computation/number_text.h"
#include "design/accessible.h"
#include "design/forms.h"
#include "qt/contrast.h"
#include "qt/design_text.h"
#include "qt/error_box.h"
#include "qt/event_watch.h"

namespace qt_window {
namespace {

constexpr double kReadable = 4.5;       // WCAG 2's contrast for ordinary text
constexpr double kDistinguished = 3.0;  // and for large text or a UI component's state

QColor Color(design::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

// `from` moved towards `to` by steps of a twentieth until it has `wanted`
// contrast with `base`; `to` itself if no step has.
QColor Towards(const QColor& from, const QColor& to, const QColor& base, double wanted) {
  for (int step = 0; step <= 20; ++step) {
    const double t = step / 20.0;
    const QColor c = QColor::fromRgbF(float(from.redF() + t * (to.redF() - from.redF())),
                                      float(from.greenF() + t * (to.greenF() - from.greenF())),
                                      float(from.blueF() + t * (to.blueF() - from.blueF())));
    if (Contrast(c, base) >= wanted) return c;
  }
  return to;
}

}  // namespace

QColor ReadableTextColor(fields::TextColor color, const QColor& base, const QColor& paletteText) {
  const QColor black = Color(design::kAcceptedText);
  const QColor red = Color(design::kRejectedText);
  if (Contrast(black, base) >= kReadable) {
    if (color == fields::TextColor::Black) return black;
    // Darkened only as far as it must be, so that it stays a red.
    return Contrast(red, base) >= kDistinguished ? red : Towards(red, black, base, kDistinguished);
  }
  if (color == fields::TextColor::Black)
    return Contrast(paletteText, base) >= kReadable ? paletteText : QColor(Qt::white);
  return Towards(red, QColor(Qt::white), base, kReadable);
}

QtField::QtField(QLineEdit* edit, ColorDeferral& deferral) : edit_(edit), deferral_(deferral) {
  connection_ = QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { notify(); });
  paletteWatch_ = WatchEvent(edit_, QEvent::PaletteChange, edit_, [this] { applyColor(); });
}

QtField::~QtField() {
  if (colorWaits_) std::erase(deferral_.waiting_, this);
  QObject::disconnect(connection_);
  delete paletteWatch_.data();
}

std::string QtField::text() const { return edit_->text().toStdString(); }

void QtField::setText(const std::string& text) {
  const QString value = QString::fromStdString(text);
  if (value == edit_->text()) return;
  edit_->setText(value);
}

void QtField::describe(const QString& description) {
  description_ = description;
  applyDescription();
}

void QtField::applyDescription() {
  QString description = description_;
  if (color_ == fields::TextColor::Red) {
    const QString rejected = Text(design::kInvalidEntry);
    description =
        description.isEmpty() ? rejected : description + Text(design::kDescriptionJoint) + rejected;
  }
  if (edit_->accessibleDescription() == description) return;
  edit_->setAccessibleDescription(description);
  // Qt 6.4 does not tell a screen reader of the change itself.
  QAccessibleEvent changed(edit_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void QtField::setTextColor(fields::TextColor color) {
  color_ = color;
  applyDescription();
  if (deferral_.handlersRunning_ == 0) {
    applyColor();
  } else if (!colorWaits_) {
    colorWaits_ = true;
    deferral_.waiting_.push_back(this);
  }
}

void QtField::applyWaitingColors() {
  const std::vector<QtField*> fields = std::exchange(deferral_.waiting_, {});
  for (QtField* field : fields) {
    field->colorWaits_ = false;
    field->applyColor();
  }
}

void QtField::applyColor() {
  if (!color_) return;
  // The text color the field would inherit, had it none of its own.
  const QWidget* parent = edit_->parentWidget();
  const QColor paletteText = (parent ? parent->palette() : QApplication::palette(edit_))
                                 .color(QPalette::Active, QPalette::Text);
  const QColor base = edit_->palette().color(QPalette::Active, QPalette::Base);
  if (!readable_ || readable_->base != base || readable_->paletteText != paletteText) {
    readable_ =
        Readable{base, paletteText, ReadableTextColor(fields::TextColor::Black, base, paletteText),
                 ReadableTextColor(fields::TextColor::Red, base, paletteText)};
  }
  const QColor& wanted =
      *color_ == fields::TextColor::Red ? readable_->rejected : readable_->accepted;
  if (edit_->testAttribute(Qt::WA_SetPalette) && edit_->palette().color(QPalette::Text) == wanted)
    return;
  // Only the Text role is the field's own: the rest follows the theme.
  QPalette palette;
  palette.setColor(QPalette::Text, wanted);
  edit_->setPalette(palette);
}

void QtField::onTextChanged(std::function<void()> handler) { handler_ = std::move(handler); }

void QtField::notify() {
  if (!handler_) return;
  {
    // Counted down also if something other than the overflow escapes.
    struct Running {
      explicit Running(int& count) : count_(count) { ++count_; }
      ~Running() { --count_; }
      int& count_;
    } running(deferral_.handlersRunning_);
    try {
      handler_();
    } catch (const computation::FloatingPointOverflow& error) {
      ShowErrorBox(error.what());
    }
  }
  if (deferral_.handlersRunning_ == 0) applyWaitingColors();
}

}  // namespace qt_window
