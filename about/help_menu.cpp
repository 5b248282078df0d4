#include "help_menu.h"

#include <QMenu>
#include <QMenuBar>

namespace about {

HelpMenu AddHelpMenu(QMenuBar* bar) {
  HelpMenu menu;
  // No '&' in either caption: the items have no accelerator keys.
  menu.N3 = bar->addMenu(QStringLiteral("Справка"));
  menu.N3->setObjectName(QStringLiteral("N3"));
  menu.N4 = menu.N3->addAction(QStringLiteral("О программе"));
  menu.N4->setObjectName(QStringLiteral("N4"));
  return menu;
}

}  // namespace about
