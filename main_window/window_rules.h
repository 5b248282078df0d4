// Rules of the main window that need no toolkit: the application's title,
// the text of the error box, and the design scaling of the window.
#pragma once

#include <string>
#include <string_view>

namespace main_window {

// The application's title, the caption of its error boxes: the executable's
// file name without its directory, cut before its first ".", with every
// character after the first in lower case; the first is kept as it is.
// "C:\Prog\INVOLUTE.EXE" -> "Involute", "/usr/bin/involute" -> "involute".
// `path` is UTF-8. Directories end at "/", and on Windows also at "\" and
// at a drive's ":". Lower case is that of the C library's current LC_CTYPE
// locale (towlower), as the system's own rule is the user's; code points it
// cannot map, and bytes that are not UTF-8, are kept unchanged.
std::string ApplicationTitle(std::string_view path);

// The text of the error box for an error's message: the message followed by
// a full stop when its last byte sorts after "." (a letter, a digit, any
// non-ASCII character); otherwise, and for an empty message, the message as
// it is. "Floating point overflow" -> "Floating point overflow.".
std::string ErrorBoxText(std::string_view message);

// number * numerator / denominator rounded to the nearest integer, halves
// away from zero, computed without intermediate overflow; the scaling every
// length of the design goes through. denominator must not be 0.
int MulDiv(int number, int numerator, int denominator) noexcept;

// The main window is designed at 120 dots per inch, where its design font
// is 16 pixels high. On a screen of `logicalDpi` the font is
// DesignTextHeight(logicalDpi) = round(16 * dpi / 120) pixels high (13 at 96)
// and every position and size of the design scales by that height over 16.
inline constexpr int kDesignDpi = 120;
inline constexpr int kDesignTextHeight = 16;
int DesignTextHeight(int logicalDpi) noexcept;

// A length of the 120-dpi design at a screen whose design font is
// `textHeight` pixels high: MulDiv(designPixels, textHeight, 16).
int ScaleDesign(int designPixels, int textHeight) noexcept;

// A font's pixel height of the 120-dpi design at `logicalDpi`, scaled by the
// ratio of the resolutions (the form's font: 14 at 120 dpi, 11 at 96).
int ScaleFontByDpi(int designPixels, int logicalDpi) noexcept;

}  // namespace main_window
