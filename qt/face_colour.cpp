/*
 * Replaces just the Window role in a copy of the widget's palette, keeping its other roles, and
 * repeats this through a watch that the widget owns.
 */
#include "qt/face_colour.h"

#include <QPalette>
#include <QWidget>

#include "qt/event_watch.h"
#include "qt/form_builder.h"

namespace qt_window {

void ApplyFaceColour(QWidget* window, design::SystemColor color) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, FormBuilder::color(color));
  window->setPalette(palette);
}

void FollowFaceColour(QWidget* window, design::SystemColor color) {
  ApplyFaceColour(window, color);
  WatchApplicationPalette(window, [window, color] { ApplyFaceColour(window, color); });
}

}  // namespace qt_window
