// The Qt main window, Form1, built from design::kForm1.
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
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QStatusBar>

#include "computation/number_text.h"
#include "design/accessible.h"
#include "design/forms.h"
#include "design/window_rules.h"
#include "fields/linked_fields.h"
#include "platform/platform.h"
#include "platform/separators.h"
#include "qt/accessibility.h"
#include "qt/design_text.h"
#include "qt/error_box.h"
#include "qt/face_color.h"
#include "qt/form_builder.h"
#include "qt/form_style.h"
#include "qt/menus.h"
#include "qt/qt_field.h"
#include "qt/tform2.h"
#include "qt/tform3.h"
#include "qt/tool_tip_once_per_visit.h"
#include "qt/window_place.h"

namespace {

using qt_window::Text;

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
  qt_window::InstallFormStyle();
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
  qt_window::FollowFaceColor(this, form.color);

  // The menu bar stays in the window, where the design puts it, also on a
  // desktop that offers a global menu: Qt asks the session bus for one,
  // synchronously, when a menu bar is created, unless told not to.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // The menus' Cyrillic captions in the desktop's font, found by its family.
  qt_window::FormBuilder::FollowDesktopFont(MainMenu1);
  setMenuBar(MainMenu1);
  menus_ = std::make_unique<qt_window::Menus>(MainMenu1, form);
  const qt_window::Menus& menus = *menus_;
  N1 = menus.menu("N1");
  N2 = menus.entry("N2");
  N5 = menus.menu("N5");
  N6 = menus.entry("N6");
  N7 = menus.entry("N7");
  N8 = menus.entry("N8");
  N9 = menus.entry("N9");
  N11 = menus.entry("N11");
  N12 = menus.entry("N12");
  N14 = menus.entry("N14");
  N3 = menus.menu("N3");
  N4 = menus.entry("N4");
  connect(N2, &QAction::triggered, this, &TForm1::N2Click);
  connect(N4, &QAction::triggered, this, &TForm1::N4Click);
  for (const design::MenuItem& item : form.menu) {
    if (item.kind == design::MenuKind::Radio || item.kind == design::MenuKind::Check)
      connect(menus.entry(item.name), &QAction::triggered, this, &TForm1::ChoiceClick);
  }
  N14 = menus.entry("N14");
  connect(N14, &QAction::triggered, this, &TForm1::N14Click);

  // The client area below the menu bar: the panels above the status bar.
  const design::Control& statusBar = design::ControlNamed(form, "StatusBar1");
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(Text(statusBar.name));
  qt_window::FormBuilder::FollowDesktopFont(StatusBar1);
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
  // Named as read aloud: a run of blanks, which the design's captions have
  // for their look ("Угол  а ="), is one blank.
  inv->setAccessibleName(Text(design::AccessibleName(design::kForm1, "inv")));
  Alfa->setAccessibleName(Text(design::AccessibleName(design::kForm1, "Alfa")));

  inv->setToolTip(Text(design::kInvToolTip.text));
  inv->setToolTipDuration(design::kInvToolTip.visibleMs);
  inv->installEventFilter(new qt_window::ToolTipOncePerVisit(inv));
  Alfa->installEventFilter(new qt_window::ToolTipOncePerVisit(Alfa));

  // The fields are linked only now that their initial texts are in place.
  invField_ = std::make_unique<qt_window::QtField>(inv, colors_);
  AlfaField_ = std::make_unique<qt_window::QtField>(Alfa, colors_);
  // What a screen reader says after a field's value: inv's tool-tip (what
  // Qt says by itself), the unit after Alfa.
  invField_->describe(inv->toolTip());
  AlfaField_->describe(Text(design::AccessibleDescription(design::kForm1, "Alfa", false)));
  fields_ = std::make_unique<fields::LinkedFields>(*AlfaField_, *invField_, separators);
  invField_->onTextChanged([this] { invChange(); });
  AlfaField_->onTextChanged([this] { AlfaChange(); });

  // Sized now, before the native window exists: a top-level widget resized
  // once it is created (as a layout would do when it is first shown) is
  // placed by its client area from then on, and the frame would stand a
  // title bar higher than the designed place.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  // The designed place on the screen, the outer frame's corner; not scaled;
  // within the screen's available area.
  qt_window::PlaceOnScreen(this, {form.left, form.top});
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

void TForm1::ChoiceClick() {
  const computation::TextChoice choice = design::MenuChoice(
      design::kForm1,
      [this](const design::MenuItem& item) { return menus_->entry(item.name)->isChecked(); });
  if (choice == fields_->choice()) return;  // the radio item already checked
  // Caught here, in the slot, as QtField catches it for a field's handler:
  // exceptions must not travel through Qt's event handling.
  try {
    setTextChoice(choice);
  } catch (const computation::FloatingPointOverflow& error) {
    qt_window::ShowErrorBox(error.what());
  }
}

void TForm1::N14Click() {
  if (!table_) table_ = new TForm3(fieldTexts(), this);
  table_->show();
  table_->raise();
  table_->activateWindow();
}

TForm3* TForm1::tableWindow() const { return table_; }

void TForm1::setTextChoice(computation::TextChoice choice) {
  // The choice is taken before the fields compute again: the table follows
  // it however that ends (an overflow leaves the fields' handling early).
  struct Follow {
    TForm1* form;
    ~Follow() { form->textsChanged(); }
  } follow{this};
  fields_->setChoice(choice);
}

computation::FieldTexts TForm1::fieldTexts() const {
  return {fields_->choice(), fields_->separators()};
}

void TForm1::textsChanged() {
  if (table_) table_->setFieldTexts(fieldTexts());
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
  textsChanged();
}

void TForm1::applyFaceColor() { qt_window::ApplyFaceColor(this, design::kForm1.color); }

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
      applyFaceColor();
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && table_) {
    if (isMinimized()) {
      if (table_->isVisible()) {
        tableHiddenByMinimise_ = true;
        table_->hide();
      }
    } else if (tableHiddenByMinimise_) {
      tableHiddenByMinimise_ = false;
      table_->show();
    }
  }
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
  if (table_) table_->hide();
  QCoreApplication::quit();
}
