// The Field of the linked-field logic over a QLineEdit.
#pragma once

#include <QColor>
#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fields/field.h"

class QLineEdit;

namespace qt_window {

class QtField;

// The text colors that a window's fields ask for while a change handler of
// one of them runs, held until the outermost of those handlers returns (see
// QtField::setTextColor). The window owns one and hands it to each of its
// fields, which it must outlive. One GUI thread.
class ColorDeferral {
 public:
  ColorDeferral() = default;
  ColorDeferral(const ColorDeferral&) = delete;
  ColorDeferral& operator=(const ColorDeferral&) = delete;

 private:
  friend class QtField;
  int handlersRunning_ = 0;        // of the window's fields, nested
  std::vector<QtField*> waiting_;  // whose color waits for the outermost to return
};

// The color a field's text is shown in for `color` on a field whose base
// color is `base`, where the palette's own text color is `paletteText`.
// Black counts as readable when its WCAG 2 contrast with the base is at least
// 4.5:1; then the result is the design's exact black, and its exact red where
// that has at least 3:1 (on white it has 4:1), else a darker red with 3:1.
// Otherwise the accepted color is `paletteText` (or white, if that is not
// readable either) and the rejected one the design's red lightened towards
// white until it has 4.5:1.
QColor ReadableTextColor(fields::TextColor color, const QColor& base, const QColor& paletteText);

// Adapts one QLineEdit, which must outlive it, in a window whose fields
// share `deferral`. Texts cross as UTF-8.
//   setText compares first and then calls QLineEdit::setText, whose
//     textChanged is emitted synchronously, inside the call, and only for a
//     different text: the handler runs nested, before setText returns.
//   setTextColor sets the palette's Text role: the design's black
//     (design::kAcceptedText) or red (kRejectedText) wherever black is
//     readable on the field's base color, as on every light palette; on a
//     dark base, where it is not, the palette's own text color and a light
//     red, both readable there and distinct (ReadableTextColor). The color
//     follows every later change of the field's palette (a theme or
//     application palette change). Until the first call the edit keeps the
//     palette it inherits. Called while a handler of any field of its
//     deferral runs, it takes effect when the outermost of those handlers
//     returns, with the
//     color last asked for: a handler that colors its field black and then
//     red changes the palette once or not at all, instead of repainting the
//     field for each color. Nothing is painted while a handler runs, so
//     every field shows the color last asked for.
//   The edit's accessible description is the one describe() gives while
//     its text is accepted or never colored; while it is red, that one and
//     design::kInvalidEntry, for Qt 6 has no invalid-entry state to
//     report (AT-SPI's INVALID_ENTRY): a screen reader hears the rejection
//     with the field, and is told of each change (DescriptionChanged).
//   The handler runs on every textChanged, typed or set. A
//     computation::FloatingPointOverflow leaving it is caught right here,
//     where the notification is delivered, since exceptions must not travel
//     through Qt's event handling: the rest of that handler is skipped, the
//     error box is shown (ShowErrorBox) and the caller of the change (a
//     keystroke, or a setText of the program's) carries on.
class QtField final : public fields::Field {
 public:
  QtField(QLineEdit* edit, ColorDeferral& deferral);
  ~QtField() override;

  QtField(const QtField&) = delete;
  QtField& operator=(const QtField&) = delete;

  std::string text() const override;
  void setText(const std::string& text) override;
  void setTextColor(fields::TextColor color) override;
  void onTextChanged(std::function<void()> handler) override;

  // The edit's accessible description while its text is accepted.
  void describe(const QString& description);

 private:
  void applyDescription();
  void notify();
  // Applies the colors asked for while the deferral's handlers ran.
  void applyWaitingColors();
  // Sets the Text role for the last color asked for, as the field's current
  // palette needs it.
  void applyColor();

  // Both colors for one base and palette text color: a palette changes
  // far less often than a key is typed.
  struct Readable {
    QColor base, paletteText, accepted, rejected;
  };

  QLineEdit* edit_;
  ColorDeferral& deferral_;
  std::optional<fields::TextColor> color_;
  QString description_;
  bool colorWaits_ = false;  // in the list of colors applied after the handlers
  std::optional<Readable> readable_;
  QPointer<QObject> paletteWatch_;
  std::function<void()> handler_;
  QMetaObject::Connection connection_;
};

}  // namespace qt_window
