// Builds a form's controls from its design (design/forms.h) as Qt widgets.
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>
#include <string_view>

#include "design/forms.h"
#include "qt/design_text.h"

class QWidget;

namespace qt_window {

// One form's design on a screen of `logicalDpi`: its lengths and fonts scaled
// by the design's rule, and its controls created as widgets.
class FormBuilder {
 public:
  FormBuilder(const design::Form& form, int logicalDpi);

  // The primary screen's logical dots per inch, rounded; the design
  // resolution of the main window where there is no screen.
  static int ScreenDpi();

  int dpi() const { return dpi_; }
  int scaled(int designPixels) const;
  QRect scaled(const design::Rect& rect) const;
  // The design's font at this dpi, in the family family(font.face). One
  // QFont for each face, pixel height and weight (the character set means
  // nothing to Qt), made on first use and shared by every control that has
  // it, so that Qt resolves each design font once.
  QFont font(const design::Font& font) const;
  // The installed family that shows the design's `face`: the face itself
  // where it is installed; else, for Arial, a metric-compatible face
  // (Liberation Sans, Arimo) where one is; else the family the desktop's
  // default font is shown in. Named directly, so that Qt never searches for
  // a substitute itself: that search sorts every installed font against the
  // face, once for each script of the text, some milliseconds at start-up.
  // Each name is looked up by itself (QFontDatabase::hasFamily), once for
  // each face: nothing lists every installed family. Where none of these is
  // installed, the face, which Qt then replaces.
  QString family(std::string_view face) const;
  // The desktop's font, the application's, with the family Qt shows it in
  // named: a text in any script is then shown in that family without Qt
  // sorting every installed font against the desktop's family name (such as
  // "Sans Serif", which no font has), as it does once for each script.
  // FollowDesktopFont gives it to `widget` now and after each change of the
  // application's font.
  static QFont DesktopFont();
  static void FollowDesktopFont(QWidget* widget);
  // The color the design names, from the application's palette where the
  // system has it (the active-border color has no palette role: Windows'
  // default, RGB(180, 180, 180), stands in for it).
  static QColor color(design::SystemColor color);

  // Creates every control of the form but its status bar, in the design's
  // order, so that a later sibling lies above an earlier one. A control
  // without a parent goes into `client`. Each widget is named after its
  // design name (QObject::objectName) and described by its purpose
  // (accessibleDescription is left to the window). Labels size themselves to
  // their text; a covered control and every control without a place in the
  // Tab order never takes the focus, and a covered control is not announced
  // to a screen reader (MarkCovered).
  void build(QWidget* client);

  // The widget built for the design's control `name`; the program stops
  // (design::ControlNamed) for a name the design does not have.
  template <typename Widget>
  Widget* widget(std::string_view name) const {
    design::ControlNamed(form_, name);
    return static_cast<Widget*>(
        widgets_.value(QString::fromUtf8(name.data(), qsizetype(name.size()))));
  }

 private:
  QWidget* make(const design::Control& control, QWidget* parent) const;

  const design::Form& form_;
  int dpi_;
  QHash<QString, QWidget*> widgets_;
  mutable QHash<QString, QString> families_;  // face -> family(face)
  mutable QHash<QString, QFont> fonts_;       // face/pixels[/bold] -> font
};

}  // namespace qt_window
