#include "qt/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "qt/design_text.h"

namespace qt_window {

Menus::Menus(QMenuBar* bar, const design::Form& form) : form_(form) {
  for (const design::MenuItem& item : form.menu) {
    const QString name = Text(item.name);
    if (item.parent.empty()) {
      QMenu* menu = bar->addMenu(Text(item.caption));
      menu->setObjectName(name);
      menus_.insert(name, menu);
    } else {
      QAction* entry = menus_.value(Text(item.parent))->addAction(Text(item.caption));
      entry->setObjectName(name);
      entries_.insert(name, entry);
    }
  }
  // F10 opens the first menu with its first entry selected, the desktop
  // convention on Windows and Linux alike.
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), bar);
  f10->setContext(Qt::WindowShortcut);
  QObject::connect(f10, &QShortcut::activated, bar, [bar] {
    const QList<QAction*> menus = bar->actions();
    if (menus.isEmpty()) return;
    bar->setActiveAction(menus.first());
    if (QMenu* menu = menus.first()->menu(); menu && !menu->actions().isEmpty())
      menu->setActiveAction(menu->actions().first());
  });
}

QMenu* Menus::menu(std::string_view name) const {
  design::MenuItemNamed(form_, name);
  return menus_.value(Text(name));
}

QAction* Menus::entry(std::string_view name) const {
  design::MenuItemNamed(form_, name);
  return entries_.value(Text(name));
}

}  // namespace qt_window
