#include "tform1.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolTip>
#include <functional>

#include "help_menu.h"
#include "linked_fields.h"
#include "platform.h"
#include "qt_field.h"
#include "tform2.h"
#include "window_rules.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

using main_window::ScaleDesign;

const QString kInvToolTip = QStringLiteral("Введите значение инвалюты [0;4]");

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
    if (hint == SH_ToolTip_WakeUpDelay && widget && !widget->toolTip().isEmpty()) return 500;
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

#ifdef Q_OS_WIN
// Hands the system's settings-change broadcasts to the window; lets every
// message go on to Qt.
class SettingsChangeFilter final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit SettingsChangeFilter(std::function<void()> reload) : reload_(std::move(reload)) {}
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType == "windows_generic_MSG" &&
        main_window::IsSettingsChangeMessage(static_cast<const MSG*>(message)->message)) {
      reload_();
    }
    return false;
  }

 private:
  std::function<void()> reload_;
};
#endif

// The scaled design of one screen.
struct Design {
  int textHeight;  // the design font's height, 16 at 120 dpi
  int operator()(int designPixels) const { return ScaleDesign(designPixels, textHeight); }
  QRect rect(int left, int top, int width, int height) const {
    return QRect((*this)(left), (*this)(top), (*this)(width), (*this)(height));
  }
};

QLabel* MakeLabel(const QString& text, QWidget* parent, const Design& design, int left, int top,
                  bool bold) {
  auto* label = new QLabel(text, parent);
  QFont font(QStringLiteral("Arial"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(design(17));
  font.setBold(bold);
  label->setFont(font);
  label->move(design(left), design(top));
  label->adjustSize();
  return label;
}

QFrame* MakePanel(QWidget* parent, const Design& design) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setAutoFillBackground(true);
  panel->setGeometry(design.rect(0, 0, 454, 178));
  return panel;
}

QLineEdit* MakeEdit(const QString& text, QWidget* parent, const Design& design, int left, int top) {
  auto* edit = new QLineEdit(text, parent);
  edit->setGeometry(design.rect(left, top, 149, 24));
  return edit;
}

}  // namespace

QIcon TForm1::ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) {
    // Read as PNG and nothing else: a reader left to detect the format asks
    // every image format plugin first, which loads them all.
    QImageReader reader(QStringLiteral(":/icons/involute-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void TForm1::PrepareScaling() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
      Qt::HighDpiScaleFactorRoundingPolicy::Floor);
}

TForm1::TForm1(computation::Separators separators, QWidget* parent) : QMainWindow(parent) {
  // Before the first widget asks the style for anything.
  FormStyle::Install();

  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : main_window::kDesignDpi;
  const Design design{main_window::DesignTextHeight(dpi)};

  setWindowTitle(QStringLiteral("Инволюта"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setLayoutDirection(Qt::LeftToRight);
  applyFaceColour();

  MainMenu1 = new QMenuBar(this);
  setMenuBar(MainMenu1);
  N1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  N2 = N1->addAction(QStringLiteral("Выход"));
  const about::HelpMenu help = about::AddHelpMenu(MainMenu1);
  N3 = help.N3;
  N4 = help.N4;
  connect(N2, &QAction::triggered, this, &TForm1::N2Click);
  connect(N4, &QAction::triggered, this, &TForm1::N4Click);

  // The client area below the menu bar: the panels above the status bar.
  const int clientWidth = design(455);
  const int clientHeight = design(204);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setFixedHeight(design(19));
  setStatusBar(StatusBar1);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(clientWidth, clientHeight - StatusBar1->height());
  QFont formFont(QStringLiteral("MS Sans Serif"));
  formFont.setStyleHint(QFont::SansSerif);
  formFont.setPixelSize(main_window::ScaleFontByDpi(14, dpi));
  client->setFont(formFont);
  setCentralWidget(client);

  Panel1 = MakePanel(client, design);
  Label1 = MakeLabel(QStringLiteral("Значение инволюты X="), Panel1, design, 20, 79, false);
  Edit1 = MakeEdit(QStringLiteral("Edit1"), Panel1, design, 197, 79);
  Label2 = MakeLabel(QStringLiteral("Программа вычисляет угол в уравнении типа"), Panel1, design,
                     49, 10, false);
  Label3 = MakeLabel(QStringLiteral("INV(X)=tg(a)-a"), Panel1, design, 148, 39, true);
  Button1 = new QPushButton(QStringLiteral("Вычислить >>>"), Panel1);
  Button1->setGeometry(design.rect(315, 37, 119, 31));

  Panel2 = MakePanel(Panel1, design);
  Label4 = MakeLabel(QStringLiteral("Значение инволюты X="), Panel2, design, 49, 79, false);
  Label5 = MakeLabel(QStringLiteral("Программа вычисляет угол в уравнении типа"), Panel2, design,
                     49, 10, false);
  Label6 = MakeLabel(QStringLiteral("X=INV(a)=tg(a)-a"), Panel2, design, 148, 39, true);
  Label7 = MakeLabel(QStringLiteral("Угол  а ="), Panel2, design, 158, 118, false);
  Label8 = MakeLabel(QStringLiteral("(град)"), Panel2, design, 394, 118, false);
  inv = MakeEdit(QStringLiteral("1.00"), Panel2, design, 236, 79);
  Alfa = MakeEdit(QString(), Panel2, design, 236, 118);

  // The covered controls exist but never take the focus: Tab and Shift+Tab
  // move between inv and Alfa only, and what is typed at start-up goes into
  // inv, whose whole text it replaces.
  Edit1->setFocusPolicy(Qt::NoFocus);
  Button1->setFocusPolicy(Qt::NoFocus);
  setTabOrder(inv, Alfa);
  inv->setFocus(Qt::OtherFocusReason);
  inv->selectAll();

  Label1->setBuddy(Edit1);
  Label4->setBuddy(inv);
  Label7->setBuddy(Alfa);
  Edit1->setAccessibleName(Label1->text());
  inv->setAccessibleName(Label4->text());
  Alfa->setAccessibleName(Label7->text());
  Button1->setAccessibleName(Button1->text());

  inv->setToolTip(kInvToolTip);
  inv->setToolTipDuration(2500);
  inv->installEventFilter(new ToolTipOncePerVisit(inv));
  Alfa->installEventFilter(new ToolTipOncePerVisit(Alfa));

  // The fields are linked only now that their initial texts are in place.
  invField_ = std::make_unique<main_window::QtField>(inv);
  AlfaField_ = std::make_unique<main_window::QtField>(Alfa);
  fields_ = std::make_unique<main_window::LinkedFields>(*AlfaField_, *invField_, separators);
  invField_->onTextChanged([this] { invChange(); });
  AlfaField_->onTextChanged([this] { AlfaChange(); });

#ifdef Q_OS_WIN
  auto filter = std::make_unique<SettingsChangeFilter>([this] { reloadSeparators(); });
  qApp->installNativeEventFilter(filter.get());
  settingsFilter_ = std::move(filter);
#endif

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(274, 144);
}

TForm1::~TForm1() = default;

void TForm1::N2Click() { close(); }

void TForm1::N4Click() {
  if (!about_) return;
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void TForm1::invChange() { fields_->invChange(); }

void TForm1::AlfaChange() { fields_->AlfaChange(); }

void TForm1::setAboutWindow(TForm2* about) { about_ = about; }

void TForm1::showAsLaunched(main_window::LaunchShow show) {
  switch (show) {
    case main_window::LaunchShow::Minimized:
      showMinimized();
      return;
    case main_window::LaunchShow::Maximized:
      showMaximized();
      return;
    case main_window::LaunchShow::Normal:
      break;
  }
  this->show();
}

computation::Separators TForm1::separators() const { return fields_->separators(); }

void TForm1::reloadSeparators() {
  if (fields_) fields_->setSeparators(computation::ReloadSeparators());
}

void TForm1::applyFaceColour() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
  setPalette(palette);
}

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
    case QEvent::ApplicationPaletteChange:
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
