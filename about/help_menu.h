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

// Appends the Help menu to the end of the menu bar.
HelpMenu AddHelpMenu(QMenuBar* bar);

}  // namespace about
