#include "qt/tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStatusBar>
#include <QToolTip>

#include "design/forms.h"
#include "design/window_rules.h"
#include "fields/linked_fields.h"
#include "platform/platform.h"
#include "platform/separators.h"
#include "qt/accessibility.h"
#include "qt/design_text.h"
#include "qt/face_colour.h"
#include "qt/form_builder.h"
#include "qt/menus.h"
#include "qt/qt_field.h"
#include "qt/tform2.h"

namespace {

using qt_window::Text;

// The application's style: the platform's own, with two changes.
// - A tool-tip waits 500 ms before it appears (the style's wake-up delay is
//   what QApplication waits for). Only inv has a tool-tip, so only inv's
//   counts.
// - The menu bar's extension button has no icon. A two-item menu bar in a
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
    return QProxyStyle::styleHint(hint, option, widget, returnData);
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

// A widget's tool-tip appears once per visit of the pointer: after it has
// been shown, further tool-tip requests are dropped until the pointer has
// left the widget. A key pressed in the widget takes a shown tool-tip away at
// once (Qt 6.4 hides tool-tips on mouse buttons, but not on keys).
class ToolTipOncePerVisit final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ToolTip:
        if (shown_) return true;
        shown_ = true;
        break;
      case QEvent::Enter:
      case QEvent::Leave:
        shown_ = false;
        break;
      case QEvent::KeyPress:
        if (QToolTip::isVisible()) {
          for (QWidget* window : QApplication::topLevelWidgets())
            if (window->windowType() == Qt::ToolTip && window->isVisible()) window->close();
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool shown_ = false;
};

}  // namespace

QIcon TForm1::programIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) {
    // Raw premultiplied ARGB32 (packaging/icon_pixels.cpp), uncompressed:
    // drawn from the executable's own pages, nothing decoded.
    const QResource pixels(QStringLiteral(":/icons/involute-%1.argb").arg(size));
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() != qint64(size) * size * 4)
      continue;
    icon.addPixmap(QPixmap::fromImage(QImage(pixels.data(), size, size, qsizetype(size) * 4,
                                             QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

void TForm1::prepareScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

TForm1::TForm1(computation::Separators separators, QWidget* parent) : QMainWindow(parent) {
  // Before the first widget asks the style for anything.
  FormStyle::Install();
  // Before the window is titled: a screen reader may ask from then on.
  qt_window::InstallAccessibleInterfaces();

  const design::Form& form = design::kForm1;
  qt_window::FormBuilder design(form, qt_window::FormBuilder::ScreenDpi());

  setObjectName(Text(form.instance));
  setWindowTitle(Text(form.caption));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setLayoutDirection(Qt::LeftToRight);
  qt_window::FollowFaceColour(this, form.color);

  // The menu bar stays in the window, where the design puts it, also on a
  // desktop that offers a global menu: Qt asks the session bus for one,
  // synchronously, when a menu bar is created, unless told not to.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  setMenuBar(MainMenu1);
  const qt_window::Menus menus(MainMenu1, form);
  N1 = menus.menu("N1");
  N2 = menus.entry("N2");
  N3 = menus.menu("N3");
  N4 = menus.entry("N4");
  connect(N2, &QAction::triggered, this, &TForm1::N2Click);
  connect(N4, &QAction::triggered, this, &TForm1::N4Click);

  // The client area below the menu bar: the panels above the status bar.
  const design::Control& statusBar = design::ControlNamed(form, "StatusBar1");
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(Text(statusBar.name));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(design.scaled(statusBar.rect.height));
  setStatusBar(StatusBar1);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(design.scaled(form.clientWidth),
                       design.scaled(form.clientHeight) - StatusBar1->height());
  client->setFont(design.font(form.font));
  setCentralWidget(client);

  design.build(client);
  Panel1 = design.widget<QFrame>("Panel1");
  Label1 = design.widget<QLabel>("Label1");
  Edit1 = design.widget<QLineEdit>("Edit1");
  Label2 = design.widget<QLabel>("Label2");
  Label3 = design.widget<QLabel>("Label3");
  Button1 = design.widget<QPushButton>("Button1");
  Panel2 = design.widget<QFrame>("Panel2");
  Label4 = design.widget<QLabel>("Label4");
  Label5 = design.widget<QLabel>("Label5");
  Label6 = design.widget<QLabel>("Label6");
  Label7 = design.widget<QLabel>("Label7");
  Label8 = design.widget<QLabel>("Label8");
  inv = design.widget<QLineEdit>("inv");
  Alfa = design.widget<QLineEdit>("Alfa");

  // The covered controls exist but never take the focus: Tab and Shift+Tab
  // move between inv and Alfa only, and what is typed at start-up goes into
  // inv, whose whole text it replaces.
  setTabOrder(inv, Alfa);
  inv->setFocus(Qt::OtherFocusReason);
  inv->selectAll();

  // The covered Edit1 and Button1 are not announced at all (FormBuilder).
  Label1->setBuddy(Edit1);
  Label4->setBuddy(inv);
  Label7->setBuddy(Alfa);
  inv->setAccessibleName(Label4->text());
  Alfa->setAccessibleName(Label7->text());

  inv->setToolTip(Text(design::kInvToolTip.text));
  inv->setToolTipDuration(design::kInvToolTip.visibleMs);
  inv->installEventFilter(new ToolTipOncePerVisit(inv));
  Alfa->installEventFilter(new ToolTipOncePerVisit(Alfa));

  // The fields are linked only now that their initial texts are in place.
  invField_ = std::make_unique<qt_window::QtField>(inv);
  AlfaField_ = std::make_unique<qt_window::QtField>(Alfa);
  fields_ = std::make_unique<fields::LinkedFields>(*AlfaField_, *invField_, separators);
  invField_->onTextChanged([this] { invChange(); });
  AlfaField_->onTextChanged([this] { AlfaChange(); });

  // Sized now, before the native window exists: a top-level widget resized
  // once it is created (as a layout would do when it is first shown) is
  // placed by its client area from then on, and the frame would stand a
  // title bar higher than the designed place.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  // The designed place on the screen, the outer frame's corner; not scaled.
  move(form.left, form.top);
}

TForm1::~TForm1() = default;

void TForm1::N2Click() { close(); }

void TForm1::N4Click() {
  if (!about_) {
    // Not a child of this window: the two are separate windows of the
    // application, either of which may lie above the other.
    ownAbout_ = std::make_unique<TForm2>();
    about_ = ownAbout_.get();
  }
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void TForm1::invChange() { fields_->invChange(); }

void TForm1::AlfaChange() { fields_->AlfaChange(); }

void TForm1::setAboutWindow(TForm2* about) { about_ = about; }

TForm2* TForm1::aboutWindow() const { return about_; }

void TForm1::showAsLaunched(platform::LaunchShow show) {
  switch (show) {
    case platform::LaunchShow::Minimized:
      showMinimized();
      return;
    case platform::LaunchShow::Maximized:
      showMaximized();
      return;
    case platform::LaunchShow::Normal:
      break;
  }
  this->show();
}

computation::Separators TForm1::separators() const { return fields_->separators(); }

void TForm1::reloadSeparators() {
  if (fields_) fields_->setSeparators(platform::ReloadSeparators());
}

void TForm1::applyFaceColour() { qt_window::ApplyFaceColour(this, design::kForm1.color); }

bool TForm1::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::StatusTip:
      // The status bar never shows a text, not even a menu's status tip.
      return true;
    case QEvent::LocaleChange:
      reloadSeparators();
      break;
    case QEvent::ThemeChange:
      reloadSeparators();
      applyFaceColour();
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && about_) {
    if (isMinimized()) {
      if (about_->isVisible()) {
        aboutHiddenByMinimise_ = true;
        about_->hide();
      }
    } else if (aboutHiddenByMinimise_) {
      aboutHiddenByMinimise_ = false;
      about_->show();
    }
  }
  QMainWindow::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  // Closing the main window ends the program, the About window or not.
  if (about_) about_->hide();
  QCoreApplication::quit();
}
