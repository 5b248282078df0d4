// WCAG 2's contrast ratio of two colors, which the fields' text colors are
// chosen by (qt_field.cpp) and checked against (tests/qt).
#pragma once

#include <QColor>

namespace qt_window {

// (L1 + 0.05) / (L2 + 0.05) of the two sRGB colors' relative luminances,
// the lighter's L1 over the darker's L2: from 1 (the same luminance) to 21
// (black on white); 4.5 is WCAG 2's minimum for ordinary text, 3 for large
// text and for a component's state.
double Contrast(const QColor& a, const QColor& b);

}  // namespace qt_window
