// A form's face color from the application's palette, following the theme.
#include "qt/face_color.h"

#include <QPalette>
#include <QWidget>

#include "qt/event_watch.h"
#include "qt/form_builder.h"

namespace qt_window {

void ApplyFaceColor(QWidget* window, design::SystemColor color) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, FormBuilder::color(color));
  window->setPalette(palette);
}

void FollowFaceColor(QWidget* window, design::SystemColor color) {
  ApplyFaceColor(window, color);
  WatchApplicationPalette(window, [window, color] { ApplyFaceColor(window, color); });
}

}  // namespace qt_window
