// The program's application style, a proxy over the platform's own.
#include "qt/form_style.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include "design/forms.h"

namespace qt_window {
namespace {

// The application's style: the platform's own, with four changes.
// - A tool-tip waits 500 ms before it appears (the style's wake-up delay is
//   what QApplication waits for). Only inv has a tool-tip, so only inv's
//   counts.
// - Alt pressed and released alone puts the menu bar under the keyboard, as
//   in the Windows program: the arrows move, Enter or Down opens a menu.
// - A menu bar item the keyboard selects is drawn highlighted.
// - The menu bar's extension button has no icon. A three-item menu bar in a
//   fixed-size window never shows that button, yet QMenuBar's constructor
//   asks for its icon, and the style reads that from a file whose format
//   QIcon finds by offering it to every image format plugin, which loads
//   them all at start-up.
// It wraps the style object the application already has instead of creating
// a second one.
class FormStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  // Makes a FormStyle the application's style, once per application.
  static void Install() {
    QStyle* current = QApplication::style();
    if (IsInstalled(current)) return;
    if (current->inherits("QStyleSheetStyle")) {
      // A style sheet (-stylesheet) is not a base to take over: QApplication
      // releases it when the style changes. The proxy gets its own instance of
      // the platform's style, and Qt lays the style sheet over the proxy.
      QApplication::setStyle(new FormStyle);
      return;
    }
    // QProxyStyle takes `current` as its child, so QApplication::setStyle
    // does not delete it when the proxy replaces it.
    QApplication::setStyle(new FormStyle(current));
  }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay && widget && !widget->toolTip().isEmpty())
      return design::kInvToolTip.showDelayMs;
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  // A menu bar item selected from the keyboard (a lone Alt, F10) is drawn
  // highlighted, as an open menu's is: Fusion highlights a selected item
  // only while its menu is open, which leaves the keyboard's place unseen.
  // The bar has the focus only while the keyboard drives it, so a pointer
  // passing over the bar highlights nothing new.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_MenuBarItem && widget && widget->hasFocus() &&
        (option->state & State_Selected) && !(option->state & State_Sunken)) {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        QStyleOptionMenuItem selected = *item;
        selected.state |= State_Sunken;
        QProxyStyle::drawControl(element, &selected, painter, widget);
        return;
      }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }

 private:
  // A style sheet style keeps the style it lies over as its child.
  static bool IsInstalled(const QStyle* style) {
    if (dynamic_cast<const FormStyle*>(style)) return true;
    for (const QObject* child : style->children())
      if (dynamic_cast<const FormStyle*>(child)) return true;
    return false;
  }
};

}  // namespace

void InstallFormStyle() { FormStyle::Install(); }

}  // namespace qt_window
