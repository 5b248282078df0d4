// Icons of PNG files, each file read only when a size first needs it.
#pragma once

#include <QIcon>
#include <initializer_list>

namespace qt_window {

// A PNG file of an icon and the width and height of its square image.
struct PngAtSize {
  const char* file;
  int size;
};

// An icon of the PNG files named, one for each size. A file that does not
// exist is left out; each other one is read when a pixmap that needs it is
// first asked for, and kept: a window system that never shows a window's
// icon reads none of them, a button that shows its glyph at one size reads
// one. A file that cannot be read as PNG gives no pixmap. Read as PNG and
// nothing else: a reader left to detect the format asks every image format
// plugin first, which loads them all.
//
// A pixmap asked for is never larger than the size asked for: the file of
// the smallest size that covers it, else the largest file, scaled down where
// it is larger. The disabled and selected modes are the style's renderings
// of the normal pixmap, as for an icon of pixmaps added with addPixmap.
QIcon IconFromPngs(std::initializer_list<PngAtSize> files);

}  // namespace qt_window
