// The Help menu entry that shows the About window.
#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace about {

struct HelpMenu {
  QMenu* N3 = nullptr;    // "Справка"
  QAction* N4 = nullptr;  // "О программе"
};

// Appends the Help menu "Справка" with its one entry "О программе" to the end
// of `bar` (captions without accelerator keys). The entry is not connected:
// the owner of the bar connects N4's triggered() to what shows the window.
HelpMenu AddHelpMenu(QMenuBar* bar);

}  // namespace about
