// What the Qt windows tell a screen reader beyond Qt's own interfaces.
#include "qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFrame>
#include <QList>
#include <QVariant>
#include <QWidget>

namespace qt_window {
namespace {

constexpr char kCovered[] = "involuteCovered";

bool IsCovered(const QObject* object) { return object && object->property(kCovered).toBool(); }

// A panel as Qt presents a plain widget, but with its covered children left
// out. Which children are covered is read at every question, so the answer
// stays right whatever order the panel and its children were built in.
class PanelInterface final : public QAccessibleWidget {
 public:
  explicit PanelInterface(QWidget* panel) : QAccessibleWidget(panel) {}

  int childCount() const override { return int(announced().size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = announced();
    return index >= 0 && index < children.size() ? children.at(index) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const QList<QAccessibleInterface*> children = announced();
    for (int i = 0; i < children.size(); ++i)
      if (children.at(i) == child) return i;
    return -1;
  }

 private:
  QList<QAccessibleInterface*> announced() const {
    QList<QAccessibleInterface*> children;
    const int all = QAccessibleWidget::childCount();
    for (int i = 0; i < all; ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child && !IsCovered(child->object())) children << child;
    }
    return children;
  }
};

// Qt asks with each class name of the object's class chain in turn, most
// derived first; answering only to the first keeps Qt's own interface for
// everything else.
QAccessibleInterface* Factory(const QString& key, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget || key != QLatin1String(object->metaObject()->className())) return nullptr;
  if (key == QLatin1String("TForm2")) return new QAccessibleWidget(widget, QAccessible::Dialog);
  if (key == QLatin1String("QFrame")) return new PanelInterface(widget);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

void MarkCovered(QWidget* widget) { widget->setProperty(kCovered, true); }

}  // namespace qt_window
