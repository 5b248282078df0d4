// A form's face color, the design's system color, following the theme.
#pragma once

#include "design/forms.h"

class QWidget;

namespace qt_window {

// Paints `window`'s background in the design's `color` (a form's face), from
// the application's palette as it stands; FollowFaceColor does it now and
// again after each change of that palette.
void ApplyFaceColor(QWidget* window, design::SystemColor color);
void FollowFaceColor(QWidget* window, design::SystemColor color);

}  // namespace qt_window
