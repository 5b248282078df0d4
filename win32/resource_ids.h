// The identifiers of the program's resources (resources.rc), shared by the
// resource script and the code that loads them.
#pragma once

#define INVOLUTE_ICON 1        // the program's icon: 16, 24, 32, 48, 256 px
#define INVOLUTE_CHECK_ICON 2  // the OK button's check-mark glyph: 16, 32 px
