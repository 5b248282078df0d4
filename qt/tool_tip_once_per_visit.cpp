// The tool-tip filter: a widget's tool-tip once per visit of the pointer.
#include "qt/tool_tip_once_per_visit.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>
#include <QWidget>

namespace qt_window {

// An Enter or Leave starts a new visit. Within one, the first tool-tip request passes and later
// ones are swallowed by returning true.
bool ToolTipOncePerVisit::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ToolTip:
      if (shown_) return true;
      shown_ = true;
      break;
    case QEvent::Enter:
    case QEvent::Leave:
      shown_ = false;
      break;
    case QEvent::KeyPress:
      // Typing closes a visible tip; shown_ stays set, so it does not return during this visit.
      if (QToolTip::isVisible()) {
        for (QWidget* window : QApplication::topLevelWidgets())
          if (window->windowType() == Qt::ToolTip && window->isVisible()) window->close();
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qt_window
