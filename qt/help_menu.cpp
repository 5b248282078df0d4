/*
 * Builds the Help submenu and its entry with captions and object names looked up in the design
 * table; the bar owns the submenu, which owns the entry, so callers must not delete either.
 */
#include "qt/help_menu.h"

#include <QMenu>
#include <QMenuBar>

#include "design/forms.h"
#include "qt/form_builder.h"

namespace about {

HelpMenu AddHelpMenu(QMenuBar* bar) {
  HelpMenu menu;
  const design::MenuItem& help = design::MenuItemNamed(design::kForm1, "N3");
  const design::MenuItem& about = design::MenuItemNamed(design::kForm1, "N4");
  menu.N3 = bar->addMenu(qt_window::Text(help.caption));
  menu.N3->setObjectName(qt_window::Text(help.name));
  menu.N4 = menu.N3->addAction(qt_window::Text(about.caption));
  menu.N4->setObjectName(qt_window::Text(about.name));
  return menu;
}

}  // namespace about
