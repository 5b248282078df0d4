// The rules every front end applies: the application's title, the text of
// the error box, the scaling of the forms' design to a screen, where a
// window stands on it, and the View menu's choice as its items show it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "computation/field_texts.h"
#include "design/forms.h"

namespace design {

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

// The scaling rule. The design font of the main window is 16 pixels high at
// 120 dots per inch. On a screen of `logicalDpi` it is
// TextHeightAt(logicalDpi) = round(16 * dpi / 120) pixels high (13 at 96, 19
// at 144), and every place and size of a form's design, and the fonts of its
// labels and memo, scale by that height over the form's own design text
// height (16 for the main window, designed at 120 dpi; 13 for the About
// window, designed at 96): Scale(). The form's default font, the one its
// fields and buttons use, scales by the ratio of the resolutions instead:
// FontHeight(). At a form's design resolution both are the identity.
inline constexpr int kReferenceDpi = 120;
inline constexpr int kReferenceTextHeight = 16;
int TextHeightAt(int logicalDpi) noexcept;

// A length of `form`'s design on a screen of `logicalDpi`.
int Scale(const Form& form, int designPixels, int logicalDpi) noexcept;
Rect Scale(const Form& form, const Rect& design, int logicalDpi) noexcept;

// The pixel height, on a screen of `logicalDpi`, of a control's font: the
// form's default font by the ratio of the resolutions, any other font (a
// label's, the memo's, the OK button's) by Scale().
int FontHeight(const Form& form, const Font& font, int logicalDpi) noexcept;

// The View menu's choice as `form`'s menu items show it; `checked(item)`
// tells whether the Radio or Check item `item` is checked now. The i-th Radio
// item of the menu table, in the table's order, stands for the precision
// computation::kDecimalChoices[i]: the checked one gives the decimals (the
// first choice when none is checked). The Check item N11 is the angle form
// in degrees, minutes and seconds, N12 the regional decimal separator typed.
// A form without these items (the About window) has the default choice.
computation::TextChoice MenuChoice(const Form& form,
                                   const std::function<bool(const MenuItem&)>& checked);

// The place of a control of a resizable form whose client area is
// `extraWidth` wider and `extraHeight` higher than its scaled design size:
// `placed` (the control's scaled place) moved and grown by its anchor.
// Extra sizes below zero count as zero: the form never gets smaller than
// its design.
Rect Anchored(const Rect& placed, Anchor anchor, int extraWidth, int extraHeight) noexcept;

// Where a window's outer frame stands on a screen whose available area
// (the screen less its panels and docks) is `area`: `frame` is the frame at
// its designed place, with its size on that screen. Kept there where the
// whole frame lies within the area; otherwise moved, along each axis where
// it sticks out, just far enough to lie within the area, and where it is
// longer than the area, to the area's top or left edge, so that the title
// bar and the menus stay reachable. The size is never changed.
Rect PlaceWithin(const Rect& frame, const Rect& area) noexcept;

}  // namespace design
