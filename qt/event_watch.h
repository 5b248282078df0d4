// Calls a function after an event of one type reaches an object.
#pragma once

#include <QEvent>
#include <functional>

class QObject;
class QWidget;

namespace qt_window {

// Calls `changed` after each event of `type` that `watched` receives, for as
// long as `owner` lives (it owns the watch, which the caller may delete
// sooner). The event goes on as it would have.
QObject* WatchEvent(QObject* watched, QEvent::Type type, QObject* owner,
                    std::function<void()> changed);

// Calls `changed` after each change of the application's palette (a theme
// change, QApplication::setPalette), for as long as `window` lives. A window
// with a palette of its own needs it: Qt re-resolves the palettes of child
// widgets when the application's changes, not those of such windows.
void WatchApplicationPalette(QWidget* window, std::function<void()> changed);

}  // namespace qt_window
