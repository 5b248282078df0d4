// A Qt form's menu bar built from its design's menu table.
#include "qt/menus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "qt/design_text.h"

namespace qt_window {

// Keeps a reference to `form`, which must outlive this object because menu() and entry() check
// names against it.
Menus::Menus(QMenuBar* bar, const design::Form& form) : form_(form) {
  QActionGroup* radioGroup = nullptr;  // of the run of Radio items being built
  for (const design::MenuItem& item : form.menu) {
    const QString name = Text(item.name);
    // Any other kind ends the run: Radio, Radio, Separator, Radio gives two groups, the last
    // holding one entry.
    if (item.kind != design::MenuKind::Radio) radioGroup = nullptr;
    if (item.parent.empty()) {
      QMenu* menu = bar->addMenu(Text(item.caption));
      menu->setObjectName(name);
      menus_.insert(name, menu);
      continue;
    }
    // Only parentless items enter menus_, so a parent that is not among them, or is listed later,
    // gives null here and the next call would go through it.
    QMenu* parent = menus_.value(Text(item.parent));
    QAction* entry = item.kind == design::MenuKind::Separator
                         ? parent->addSeparator()
                         : parent->addAction(Text(item.caption));
    entry->setObjectName(name);
    if (item.kind == design::MenuKind::Radio || item.kind == design::MenuKind::Check) {
      entry->setCheckable(true);
      entry->setChecked(item.checked);
    }
    if (item.kind == design::MenuKind::Radio) {
      // The group is a child of its submenu, so its parent also shows when a run has crossed into
      // another submenu.
      if (!radioGroup || radioGroup->parent() != parent) {
        radioGroup = new QActionGroup(parent);
        radioGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
      }
      radioGroup->addAction(entry);
    }
    entries_.insert(name, entry);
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
  // Called only for its stop on an unknown name; the name of an entry passes and gives null.
  design::MenuItemNamed(form_, name);
  return menus_.value(Text(name));
}

QAction* Menus::entry(std::string_view name) const {
  // Likewise, a submenu's name passes this check but is not in entries_, so the result is null.
  design::MenuItemNamed(form_, name);
  return entries_.value(Text(name));
}

}  // namespace qt_window
