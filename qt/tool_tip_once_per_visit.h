// The filter that shows a widget's tool-tip once per visit of the pointer.
#pragma once

#include <QObject>

class QEvent;

namespace qt_window {

// A widget's tool-tip appears once per visit of the pointer: after it has
// been shown, further tool-tip requests are dropped until the pointer has
// left the widget. A key pressed in the widget takes a shown tool-tip away at
// once (Qt 6.4 hides tool-tips on mouse buttons, but not on keys).
class ToolTipOncePerVisit final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool shown_ = false;
};

}  // namespace qt_window
