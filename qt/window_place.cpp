// A Qt window put at its designed place within the screen's available area.
#include "qt/window_place.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "design/forms.h"
#include "design/window_rules.h"

namespace qt_window {
namespace {

// Puts the window back at its designed place on show, move and resize events, until the first
// paint; then it unhooks and deletes itself. The window is its QObject parent, so it also goes
// with a window that is never painted.
class Placement final : public QObject {
 public:
  Placement(QWidget* window, QPoint designed)
      : QObject(window), window_(window), designed_(designed) {
    window->installEventFilter(this);
    place();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
        place();
        break;
      case QEvent::Paint:
        // On the screen now, framed as it will be: the last look.
        place();
        window_->removeEventFilter(this);
        // deleteLater, not delete: this object's own event filter is still running.
        deleteLater();
        break;
      default:
        break;
    }
    // False passes the event on, so the window still handles it.
    return false;
  }

 private:
  void place() {
    if (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
      return;
    const QScreen* screen = window_->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const design::Rect placed =
        design::PlaceWithin({designed_.x(), designed_.y(), frame.width(), frame.height()},
                            {area.x(), area.y(), area.width(), area.height()});
    const QPoint corner(placed.left, placed.top);
    // Moving only on a difference ends the loop: move() can bring another Move event back here,
    // which then finds the corner already right.
    if (corner != frame.topLeft()) window_->move(corner);
  }

  QWidget* window_;
  QPoint designed_;
};

}  // namespace

void PlaceOnScreen(QWidget* window, QPoint designed) { new Placement(window, designed); }

}  // namespace qt_window
