// Calls a function after an event of one type reaches an object.
#include "qt/event_watch.h"

#include <QCoreApplication>
#include <QObject>
#include <QWidget>
#include <utility>

namespace qt_window {
namespace {

class EventWatch final : public QObject {
 public:
  // `owner` becomes the QObject parent, so deleting it deletes the watch, and Qt then drops the
  // filter from `watched`.
  EventWatch(QObject* watched, QEvent::Type type, QObject* owner, std::function<void()> changed)
      : QObject(owner), watched_(watched), type_(type), changed_(std::move(changed)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Runs before `watched` handles the event itself; the base filter returns false, so the event
    // is still delivered.
    if (watched == watched_ && event->type() == type_) changed_();
    return QObject::eventFilter(watched, event);
  }

 private:
  QObject* watched_;
  QEvent::Type type_;
  std::function<void()> changed_;
};

}  // namespace

QObject* WatchEvent(QObject* watched, QEvent::Type type, QObject* owner,
                    std::function<void()> changed) {
  return new EventWatch(watched, type, owner, std::move(changed));
}

void WatchApplicationPalette(QWidget* window, std::function<void()> changed) {
  // The application object must exist by now, since the constructor dereferences it. With `window`
  // as owner, a callback may capture it.
  WatchEvent(QCoreApplication::instance(), QEvent::ApplicationPaletteChange, window,
             std::move(changed));
}

}  // namespace qt_window
