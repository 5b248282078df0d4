// A window put at its designed place on the screen, within the screen's
// available area (design::PlaceWithin).
#pragma once

#include <QPoint>

class QWidget;

namespace qt_window {

// Puts the top-level `window`'s outer frame at `designed` now and keeps it
// there, or where design::PlaceWithin moves it within the available area of
// the window's screen, while the window system places it: through its
// first showing, as the window manager frames it, until it is first painted.
// Moves after that (the user's) are left alone; a maximised, minimised or
// full-screen window is not moved.
void PlaceOnScreen(QWidget* window, QPoint designed);

}  // namespace qt_window
