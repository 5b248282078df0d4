// The Qt window tests' view of a window as a screen reader walks it.
#pragma once

#include <QAccessible>
#include <QHash>
#include <QTest>

// Every accessible interface below `root`, found through the child lists as
// a screen reader finds them, by the object each stands for. Each child must
// know its parent and its place among its siblings; where one does not, the
// current test fails (QTest::qFail) and what was found so far is returned.
inline QHash<QObject*, QAccessibleInterface*> AccessibleTree(QAccessibleInterface* root) {
  QHash<QObject*, QAccessibleInterface*> found;
  QList<QAccessibleInterface*> pending{root};
  while (!pending.isEmpty()) {
    QAccessibleInterface* at = pending.takeFirst();
    for (int i = 0; i < at->childCount(); ++i) {
      QAccessibleInterface* child = at->child(i);
      if (!child || child->parent() != at || at->indexOfChild(child) != i) {
        QTest::qFail("an accessible child is missing or does not know its parent or place",
                     __FILE__, __LINE__);
        return found;
      }
      found.insert(child->object(), child);
      pending << child;
    }
  }
  return found;
}
