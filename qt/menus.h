// A form's menu bar, built from its design's menu table (design/forms.h):
// the main window's File menu, the View menu of the fields' choices and the
// Help menu that shows the About window.
#pragma once

#include <QHash>
#include <QString>
#include <string_view>

#include "design/forms.h"

class QAction;
class QMenu;
class QMenuBar;

namespace qt_window {

// The menus and entries built for one form, by their design names.
class Menus {
 public:
  // Appends `form`'s menu table to `bar` in the table's order: an item
  // without a parent as a submenu of the bar, every other item as an entry
  // of its parent submenu (which the table lists before it). Captions as the
  // design writes them, without accelerator keys; each menu and entry is
  // named after its design name (QObject::objectName). A Separator is a
  // separator action; Radio and Check items are checkable, checked as the
  // design says for start-up, and each run of consecutive Radio items of one
  // submenu is an exclusive QActionGroup, so that exactly one stays checked.
  // Nothing is connected: the owner of the bar connects each entry's
  // triggered() to its handler. F10, in the bar's window, opens the bar's
  // first menu.
  Menus(QMenuBar* bar, const design::Form& form);

  // The submenu or the entry built for the design's item `name`; the program
  // stops (design::MenuItemNamed) for a name the design does not have.
  QMenu* menu(std::string_view name) const;
  QAction* entry(std::string_view name) const;

 private:
  const design::Form& form_;
  QHash<QString, QMenu*> menus_;
  QHash<QString, QAction*> entries_;
};

}  // namespace qt_window
