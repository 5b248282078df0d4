// A form's face colour, the design's system colour, following the theme.
#pragma once

#include "design/forms.h"

class QWidget;

namespace qt_window {

// Paints `window`'s background in the design's `color` (a form's face), from
// the application's palette as it stands; FollowFaceColour does it now and
// again after each change of that palette.
void ApplyFaceColour(QWidget* window, design::SystemColor color);
void FollowFaceColour(QWidget* window, design::SystemColor color);

}  // namespace qt_window
