// Icons read from PNG files without Qt's image format detection.
#pragma once

#include <QIcon>
#include <initializer_list>

namespace qt_window {

// An icon of the PNG files named, at their own sizes; a file that cannot be
// read is left out. Read as PNG and nothing else: a reader left to detect the
// format asks every image format plugin first, which loads them all.
QIcon IconFromPngs(std::initializer_list<const char*> files);

}  // namespace qt_window
