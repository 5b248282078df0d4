// The main window driven as a user drives it: real key and mouse events on
// the offscreen platform, texts and colors checked after every key.
#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "design/forms.h"
#include "platform/fp_setting.h"
#include "qt/contrast.h"
#include "qt/tform1.h"
#include "qt/tform2.h"
#include "qt/translations.h"
#include "tests/qt/accessible_tree.h"
#include "tests/support/choice_cases.h"
#include "tests/support/paste_cases.h"
#include "tests/support/window_cases.h"

namespace {

// The color a field shows its text in: "inherited" before the program has
// colored it, otherwise the palette's Text color.
QString ColorOf(const QLineEdit* edit) {
  if (!edit->testAttribute(Qt::WA_SetPalette)) return QStringLiteral("inherited");
  return edit->palette().color(QPalette::Text).name();
}

const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#ff0000");
const QString kInherited = QStringLiteral("inherited");

// An application palette by name: "default" (the platform's), "dark" (a
// dark theme's: light text on dark fields) or "grey" (dark text on
// mid-grey fields, where pure red is hard to read).
QPalette NamedPalette(const QString& name, const QPalette& platform) {
  QPalette palette = platform;
  if (name == u"dark") {
    palette.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::WindowText, QColor(0xdc, 0xdc, 0xdc));
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, QColor(0xdc, 0xdc, 0xdc));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::Text, QColor(0xdc, 0xdc, 0xdc));
  } else if (name == u"grey") {
    palette.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
  }
  return palette;
}

using fields::testing::Color;
using fields::testing::Edited;
using fields::testing::ExpectedFields;
using fields::testing::KeyCase;

// How ColorOf names a color of the shared cases.
QString ColorName(Color color) {
  return color == Color::WindowText ? kInherited : color == Color::Black ? kBlack : kRed;
}

// A name of the design as Qt's object names hold it.
QString DesignName(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The text the design gives the main window's control `name`.
QString DesignText(std::string_view name) {
  const std::string_view text = design::ControlNamed(design::kForm1, name).text;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The test runs under a Russian locale (qt.tform1_ru) rather than C.
bool Russian() { return QLocale().language() == QLocale::Russian; }

// Right-clicks the centre of `widget` through its window, as the window
// system delivers a click, and returns the texts of the context menu that
// opens, separators left out; the menu is closed again.
QStringList ContextMenuTexts(QWidget* widget) {
  QWidget* window = widget->window();
  const QPoint at = widget->mapTo(window, widget->rect().center());
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return {QStringLiteral("no context menu")};
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  menu->close();
  return texts;
}

// Sets the environment's locale for the separators and restores it.
class ScopedLcAll {
 public:
  explicit ScopedLcAll(const char* value)
      : had_(qEnvironmentVariableIsSet("LC_ALL")), saved_(qgetenv("LC_ALL")) {
    qputenv("LC_ALL", value);
  }
  ~ScopedLcAll() {
    if (had_)
      qputenv("LC_ALL", saved_);
    else
      qunsetenv("LC_ALL");
  }

 private:
  bool had_;
  QByteArray saved_;
};

}  // namespace

Q_DECLARE_METATYPE(platform::LaunchShow)

class TForm1Test : public QObject {
  Q_OBJECT
 public:
  static void initMain() { TForm1::prepareScaling(); }

 private slots:
  // As the program starts: Qt's translations for the locale of the test.
  void initTestCase() { qt_window::InstallQtTranslations(); }
  void init();
  void cleanup();

  void startsUntouchedWithTheFocusInInv();
  void everyWorkingFieldIsDrivenByTheSharedCases();
  void showsAsTheLaunchAsks_data();
  void showsAsTheLaunchAsks();
  void typingConvertsIntoTheOtherFieldOnly_data();
  void typingConvertsIntoTheOtherFieldOnly();
  void rejectedTextsTurnTheirOwnFieldRed_data();
  void rejectedTextsTurnTheirOwnFieldRed();
  void overflowShowsTheErrorBoxAndTheProgramWorksOn_data();
  void overflowShowsTheErrorBoxAndTheProgramWorksOn();
  void pastesPutTheirFirstLineIn_data();
  void pastesPutTheirFirstLineIn();
  void aDropPutsItsFirstLineIn();
  void selectionPastesPutTheirFirstLineIn();
  void tabMovesBetweenTheTwoFieldsOnly();
  void keyboardEntrySelectsAllAClickDoesNot();
  void coveredControlsExistButCannotBeReached();
  void separatorsReloadOnLocaleOrThemeChange_data();
  void separatorsReloadOnLocaleOrThemeChange();
  void aLoneAltHighlightsTheFirstMenu();
  void f10OpensTheFirstMenu();
  void fileExitClosesTheWindow();
  void viewMenuIsTheDesigns();
  void viewMenuByTheKeyboard_data();
  void viewMenuByTheKeyboard();
  void viewMenuByTheMouse();
  void choicesShowTheirTexts_data();
  void choicesShowTheirTexts();
  void anOverflowWhileAChoiceIsAppliedShowsTheErrorBox();
  void helpAboutShowsTheAboutWindow();
  void minimisingTakesTheAboutWindowAlong();
  void closingEndsTheProgramWhileAboutIsOpen_data();
  void closingEndsTheProgramWhileAboutIsOpen();
  void toolTipOnInvAloneOncePerVisit();
  void statusBarNeverShowsText();
  void controlsHaveAccessibleNames_data();
  void controlsHaveAccessibleNames();
  void aRejectedFieldSaysSoInItsDescription();
  void coveredControlsAreNotAnnounced();
  void fieldTextReadableInEveryTheme_data();
  void fieldTextReadableInEveryTheme();
  void qtTextsInTheUsersLanguage_data();
  void qtTextsInTheUsersLanguage();
  void errorBoxButtonInTheUsersLanguage();
  void aLanguageWithoutATranslationChangesNothing();

 private:
  void activate();
  QLineEdit* fieldOf(Edited field) const {
    return field == Edited::Alfa ? form_->Alfa : form_->inv;
  }
  // The window's field for a working field of the design, found by its name.
  QLineEdit* workingField(const design::WorkingField& field) const {
    return form_->findChild<QLineEdit*>(DesignName(field.name));
  }
  // Types `keys` into `field`, which must have the focus, one key at a time
  // ('\b' is Backspace): a first key replaces a text that is all selected.
  // After each key both fields must show what `expected` says, and the caret
  // stand at the end of what was typed.
  void typeChecked(Edited field, std::string_view keys, ExpectedFields& expected);
  // One row of the shared cases in a window as it opens, with the number of
  // changes each field reports.
  void runKeyCase(const KeyCase& row);
  void clickMenu(QMenu* menu, QAction* item);
  // The View menu's item `name` chosen by the keyboard: Alt (or F10, which
  // opens the first menu at once), Right to the View menu, Down to the item,
  // Enter; each key goes where the window system sends it, to the open menu
  // or else to the focused widget.
  void chooseByKeys(std::string_view name, bool f10 = false);
  // The View menu's states as a screen reader reads them show `choice`.
  void expectMenuShows(const computation::TextChoice& choice);
  // A fresh window with `separators`, shown and active, the focus in inv.
  void reopen(computation::Separators separators);
  // Both fields show what `expected` says; `at` names the moment.
  void expectFields(const ExpectedFields& expected, const QString& at);

  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TForm2> about_;
};

// A literal result below a thousand, written with ".", as the window shows
// it under `separators`.
static QString WithDecimal(QString text, computation::Separators separators) {
  if (separators.decimal != U'.') text.replace(u'.', QChar(char16_t(separators.decimal)));
  return text;
}

void TForm1Test::init() {
  form_ = std::make_unique<TForm1>(computation::Separators{U'.', U','});
  about_ = std::make_unique<TForm2>();
  form_->setAboutWindow(about_.get());
  form_->show();
  activate();
}

void TForm1Test::cleanup() {
  about_.reset();
  form_.reset();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(w)) delete w;
}

void TForm1Test::activate() {
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TForm1Test::typeChecked(Edited field, std::string_view keys, ExpectedFields& expected) {
  QLineEdit* edit = fieldOf(field);
  std::string typed = edit->hasSelectedText() ? std::string() : edit->text().toStdString();
  for (const char key : keys) {
    const QString at =
        QStringLiteral("after \"%1\" + '%2' in %3")
            .arg(QString::fromStdString(typed), QChar(key == '\b' ? '<' : key), edit->objectName());
    QVERIFY2(QApplication::focusWidget() == edit, qPrintable(at + ": the focus is elsewhere"));
    if (key == '\b') {
      QTest::keyClick(edit, Qt::Key_Backspace);
      if (!typed.empty()) typed.pop_back();
    } else {
      QTest::keyClick(edit, key);
      typed += key;
    }
    expected.edit(field, typed);
    for (const design::WorkingField& working : design::kWorkingFields) {
      const QLineEdit* shown = workingField(working);
      QVERIFY2(shown, qPrintable(at + ": no field " + DesignName(working.name)));
      const std::optional<Edited> covered = fields::testing::CoveredAs(working);
      QVERIFY2(covered, qPrintable(at + ": " +
                                   QString::fromStdString(fields::testing::NotCovered(working))));
      const QString want = QString::fromStdString(expected[*covered].text);
      QVERIFY2(shown->text() == want,
               qPrintable(QStringLiteral("%1: %2 holds \"%3\", not \"%4\"")
                              .arg(at, shown->objectName(), shown->text(), want)));
      QVERIFY2(ColorOf(shown) == ColorName(expected[*covered].color),
               qPrintable(QStringLiteral("%1: %2 is %3, not %4")
                              .arg(at, shown->objectName(), ColorOf(shown),
                                   ColorName(expected[*covered].color))));
    }
    QVERIFY2(edit->cursorPosition() == edit->text().size(), qPrintable(at + ": the caret moved"));
  }
}

void TForm1Test::expectFields(const ExpectedFields& expected, const QString& at) {
  for (const Edited f : {Edited::Alfa, Edited::inv}) {
    const QString want = QString::fromStdString(expected[f].text);
    QVERIFY2(fieldOf(f)->text() == want,
             qPrintable(QStringLiteral("%1: %2 holds \"%3\", not \"%4\"")
                            .arg(at, fieldOf(f)->objectName(), fieldOf(f)->text(), want)));
    QVERIFY2(ColorOf(fieldOf(f)) == ColorName(expected[f].color),
             qPrintable(QStringLiteral("%1: %2 is %3, not %4")
                            .arg(at, fieldOf(f)->objectName(), ColorOf(fieldOf(f)),
                                 ColorName(expected[f].color))));
  }
}

void TForm1Test::runKeyCase(const KeyCase& row) {
  if (row.field == Edited::Alfa) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QLineEdit* edit = fieldOf(row.field);
  QLineEdit* other = fieldOf(fields::testing::OtherOf(row.field));
  ExpectedFields expected(row.name, form_->separators());
  // The changes the other field must report: one per changed text.
  int otherSets = 0;
  {
    ExpectedFields walk = expected;
    for (const std::string& text : fields::testing::Keystrokes("", row.keys)) {
      const std::string before = walk[fields::testing::OtherOf(row.field)].text;
      walk.edit(row.field, text);
      if (walk[fields::testing::OtherOf(row.field)].text != before) ++otherSets;
    }
  }
  QSignalSpy editChanges(edit, &QLineEdit::textChanged);
  QSignalSpy otherChanges(other, &QLineEdit::textChanged);
  typeChecked(row.field, row.keys, expected);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(expected.done(), "the row has steps beyond its keys");
  // One change per key in the edited field, never written back; the other
  // field written once per changed result.
  QCOMPARE(editChanges.size(), static_cast<qsizetype>(row.keys.size()));
  QCOMPARE(otherChanges.size(), otherSets);
}

void TForm1Test::clickMenu(QMenu* menu, QAction* item) {
  QMenuBar* bar = form_->MainMenu1;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  QVERIFY(menu->isVisible());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  QVERIFY(!menu->isVisible());
}

void TForm1Test::chooseByKeys(std::string_view name, bool f10) {
  const auto press = [](Qt::Key key) {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    QTest::keyClick(target, key);
  };
  if (f10) {
    press(Qt::Key_F10);
    QVERIFY(form_->N1->isVisible());
  } else {
    press(Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), form_->MainMenu1);  // the bar under the keyboard
  }
  for (int i = 0; i < fields::testing::BarPosition("N5"); ++i) press(Qt::Key_Right);
  if (!f10) press(Qt::Key_Down);  // opens the menu at its first item
  QVERIFY(form_->N5->isVisible());
  for (int i = 0; i < fields::testing::KeyboardPosition(name); ++i) press(Qt::Key_Down);
  QCOMPARE(form_->N5->activeAction()->objectName(), QString::fromUtf8(name.data(), name.size()));
  press(Qt::Key_Return);
  QVERIFY(!form_->N5->isVisible());
}

void TForm1Test::expectMenuShows(const computation::TextChoice& choice) {
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form_->N5);
  QVERIFY(menu);
  const auto checked = [&](QAction* action) {
    for (int i = 0; i < menu->childCount(); ++i) {
      QAccessibleInterface* item = menu->child(i);
      if (item && item->object() == action) {
        if (!item->state().checkable)
          QTest::qFail("not announced as checkable", __FILE__, __LINE__);
        return bool(item->state().checked);
      }
    }
    QTest::qFail("an item the screen reader does not find", __FILE__, __LINE__);
    return false;
  };
  QCOMPARE(checked(form_->N6), choice.decimals == 2);
  QCOMPARE(checked(form_->N7), choice.decimals == 4);
  QCOMPARE(checked(form_->N8), choice.decimals == 6);
  QCOMPARE(checked(form_->N9), choice.decimals == 8);
  QCOMPARE(checked(form_->N11), choice.dms);
  QCOMPARE(checked(form_->N12), choice.commaInput);
}

void TForm1Test::reopen(computation::Separators separators) {
  form_.reset();
  form_ = std::make_unique<TForm1>(separators);
  form_->setAboutWindow(about_.get());
  form_->show();
  activate();
}

void TForm1Test::startsUntouchedWithTheFocusInInv() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Инволюта"));
  QCOMPARE(form_->inv->text(), DesignText("inv"));
  QCOMPARE(form_->Alfa->text(), QString());  // nothing computed at start-up
  QCOMPARE(ColorOf(form_->inv), kInherited);
  QCOMPARE(ColorOf(form_->Alfa), kInherited);
  QCOMPARE(QApplication::focusWidget(), form_->inv);
  QCOMPARE(form_->inv->selectedText(), DesignText("inv"));
  // What the user types first replaces the whole text.
  QTest::keyClick(form_->inv, '2');
  QCOMPARE(form_->inv->text(), QStringLiteral("2"));
}

// Every field the design lists as working is in the window and is one the
// shared cases type into and check; a field added to the design fails here
// (and after every key of every row) until the cases cover it.
void TForm1Test::everyWorkingFieldIsDrivenByTheSharedCases() {
  for (const design::WorkingField& working : design::kWorkingFields) {
    QVERIFY2(workingField(working), qPrintable("no field " + DesignName(working.name)));
    QVERIFY2(fields::testing::CoveredAs(working), fields::testing::NotCovered(working).c_str());
  }
}

void TForm1Test::showsAsTheLaunchAsks_data() {
  QTest::addColumn<platform::LaunchShow>("show");
  QTest::addColumn<Qt::WindowStates>("state");
  QTest::newRow("normal") << platform::LaunchShow::Normal << Qt::WindowStates();
  QTest::newRow("minimised") << platform::LaunchShow::Minimized
                             << Qt::WindowStates(Qt::WindowMinimized);
  QTest::newRow("maximised, without a maximise box")
      << platform::LaunchShow::Maximized << Qt::WindowStates(Qt::WindowMaximized);
}

void TForm1Test::showsAsTheLaunchAsks() {
  QFETCH(platform::LaunchShow, show);
  QFETCH(Qt::WindowStates, state);
  TForm1 launched(computation::Separators{});
  QVERIFY(!launched.isVisible());  // created hidden
  launched.showAsLaunched(show);
  QVERIFY(launched.isVisible());
  QCOMPARE(launched.windowState(), state);
}

void TForm1Test::typingConvertsIntoTheOtherFieldOnly_data() {
  QTest::addColumn<int>("row");  // of kTypedCases
  for (int i = 0; i < int(std::size(fields::testing::kTypedCases)); ++i)
    QTest::newRow(fields::testing::kTypedCases[i].name.data()) << i;
}

void TForm1Test::typingConvertsIntoTheOtherFieldOnly() {
  QFETCH(int, row);
  runKeyCase(fields::testing::kTypedCases[row]);
}

void TForm1Test::rejectedTextsTurnTheirOwnFieldRed_data() {
  QTest::addColumn<int>("row");  // of kRejectedCases
  for (int i = 0; i < int(std::size(fields::testing::kRejectedCases)); ++i)
    QTest::newRow(fields::testing::kRejectedCases[i].name.data()) << i;
}

void TForm1Test::rejectedTextsTurnTheirOwnFieldRed() {
  QFETCH(int, row);
  runKeyCase(fields::testing::kRejectedCases[row]);
}

void TForm1Test::overflowShowsTheErrorBoxAndTheProgramWorksOn_data() {
  QTest::addColumn<bool>("inAlfa");
  QTest::newRow("inv") << false;
  QTest::newRow("Alfa") << true;
}

void TForm1Test::overflowShowsTheErrorBoxAndTheProgramWorksOn() {
  QFETCH(bool, inAlfa);
  const Edited field = inAlfa ? Edited::Alfa : Edited::inv;
  QLineEdit* edit = fieldOf(field);
  if (inAlfa) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

  ExpectedFields expected(fields::testing::OverflowRowOf(field), form_->separators());
  const std::string_view keys = fields::testing::kOverflowKeys;
  typeChecked(field, keys.substr(0, keys.size() - 1), expected);
  if (QTest::currentTestFailed()) return;
  QVERIFY(!expected.overflow());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);

  typeChecked(field, keys.substr(keys.size() - 1), expected);  // the reader overflows
  if (QTest::currentTestFailed()) return;
  QVERIFY(expected.overflow());
  QCOMPARE(edit->text(), QString::fromStdString(std::string(keys)));  // handled to its end
  QCOMPARE(platform::X87ControlWord(), platform::kX87ControlWord);

  QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  QVERIFY(box);
  QVERIFY(box->isVisible());
  QCOMPARE(box->windowModality(), Qt::ApplicationModal);
  QCOMPARE(box->parentWidget(), nullptr);  // the application's, not the window's
  QCOMPARE(box->icon(), QMessageBox::Critical);
  QCOMPARE(box->text(), QStringLiteral("Floating point overflow."));
  QCOMPARE(box->windowTitle(), QStringLiteral("tform1_test"));  // the executable's name
  QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));

  QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!box);

  // The program works on: the next keys convert as before.
  activate();
  QTest::keyClick(edit, 'a', Qt::ControlModifier);
  typeChecked(field, fields::testing::kAfterOverflowKeys, expected);
  if (QTest::currentTestFailed()) return;
  QVERIFY(expected.accepted());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TForm1Test::pastesPutTheirFirstLineIn_data() {
  QTest::addColumn<int>("row");  // of kPasteCases
  QTest::addColumn<QString>("route");
  for (int i = 0; i < int(std::size(fields::testing::kPasteCases)); ++i)
    for (const char* route : {"Ctrl+V", "Shift+Insert", "context menu"})
      QTest::addRow("%s, %s", fields::testing::kPasteCases[i].name.data(), route) << i << route;
}

void TForm1Test::pastesPutTheirFirstLineIn() {
  QFETCH(int, row);
  QFETCH(QString, route);
  const fields::testing::PasteCase& paste = fields::testing::kPasteCases[row];
  if (paste.field == Edited::Alfa) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QLineEdit* edit = fieldOf(paste.field);
  ExpectedFields expected(paste.name, form_->separators());
  typeChecked(paste.field, paste.before, expected);
  if (QTest::currentTestFailed()) return;
  for (std::size_t i = 0; i < paste.left; ++i) QTest::keyClick(edit, Qt::Key_Left);
  const QString pasted = QString::fromUtf8(paste.pasted.data(), qsizetype(paste.pasted.size()));
  QApplication::clipboard()->setText(pasted);

  if (route == u"Ctrl+V") {
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  } else if (route == u"Shift+Insert") {
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  } else {
    QTest::mouseClick(edit->window()->windowHandle(), Qt::RightButton, {},
                      edit->mapTo(edit->window(), edit->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    QAction* action = nullptr;
    for (QAction* entry : menu->actions())
      if (entry->text().startsWith(paste)) action = entry;
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
  }

  const std::string after(paste.after);
  if (after != paste.before) expected.edit(paste.field, after);  // else no change at all
  expectFields(expected, QStringLiteral("after the paste"));
  if (QTest::currentTestFailed()) return;
  QCOMPARE(edit->cursorPosition(), qsizetype(after.size() - paste.left));
  QCOMPARE(QApplication::clipboard()->text(), pasted);  // the user's clipboard as it was
}

void TForm1Test::aDropPutsItsFirstLineIn() {
  // A text dragged from elsewhere (no drag of this program's) onto Alfa.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QMimeData dragged;
  dragged.setText(QStringLiteral("7\r\n8"));
  // As the window system delivers a drag: it enters, moves, and drops.
  const QPoint at(4, form_->Alfa->height() / 2);
  QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
  QCoreApplication::sendEvent(form_->Alfa, &enter);
  QVERIFY(enter.isAccepted());
  QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
  QCoreApplication::sendEvent(form_->Alfa, &move);
  QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, {});
  QCoreApplication::sendEvent(form_->Alfa, &drop);
  QCOMPARE(form_->Alfa->text(), QStringLiteral("7"));
  QVERIFY(drop.isAccepted());
  QCOMPARE(form_->inv->text(), WithDecimal("0.00", form_->separators()));  // inv(7°) = 0.000612
  QCOMPARE(dragged.text(), QStringLiteral("7\r\n8"));
}

void TForm1Test::selectionPastesPutTheirFirstLineIn() {
  // X11's selection, pasted with the middle button and Ctrl+Shift+Insert
  // (qt.tform1_x11_selection runs this under Xvfb).
  QClipboard* clipboard = QApplication::clipboard();
  if (!clipboard->supportsSelection()) QSKIP("this platform has no selection");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  clipboard->setText(QStringLiteral("3\r\n4"), QClipboard::Selection);
  QTest::mouseClick(form_->Alfa, Qt::MiddleButton, {}, QPoint(4, form_->Alfa->height() / 2));
  QCOMPARE(form_->Alfa->text(), QStringLiteral("3"));
  clipboard->setText(QStringLiteral("0\n"), QClipboard::Selection);
  QTest::keyClick(form_->Alfa, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(form_->Alfa->text(), QStringLiteral("30"));
  QCOMPARE(form_->inv->text(), WithDecimal("0.05", form_->separators()));  // inv(30°) = 0.0537515
}

void TForm1Test::tabMovesBetweenTheTwoFieldsOnly() {
  // clang-format off
  const struct {
    Qt::Key key;
    QLineEdit* focus;
  } steps[] = {
      {.key = Qt::Key_Tab, .focus = form_->Alfa},
      {.key = Qt::Key_Tab, .focus = form_->inv},
      {.key = Qt::Key_Backtab, .focus = form_->Alfa},
      {.key = Qt::Key_Backtab, .focus = form_->inv},
      {.key = Qt::Key_Backtab, .focus = form_->Alfa},
      {.key = Qt::Key_Tab, .focus = form_->inv},
  };
  // clang-format on
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    QCOMPARE(QApplication::focusWidget(), step.focus);
  }
}

void TForm1Test::keyboardEntrySelectsAllAClickDoesNot() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(form_->Alfa, "12");
  QTest::keyClick(form_->Alfa, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form_->inv);
  QCOMPARE(form_->inv->selectedText(), form_->inv->text());  // entered with Tab

  QTest::mouseClick(form_->Alfa, Qt::LeftButton, {}, QPoint(5, form_->Alfa->height() / 2));
  QCOMPARE(QApplication::focusWidget(), form_->Alfa);
  QCOMPARE(form_->Alfa->selectedText(), QString());  // entered with the mouse
  QCOMPARE(form_->Alfa->text(), QStringLiteral("12"));
}

void TForm1Test::coveredControlsExistButCannotBeReached() {
  // With the design's texts (tests/design pins those).
  QCOMPARE(form_->Edit1->text(), DesignText("Edit1"));
  QCOMPARE(form_->Button1->text(), DesignText("Button1"));
  QCOMPARE(form_->Label1->text(), DesignText("Label1"));
  QCOMPARE(form_->Label2->text(), DesignText("Label2"));
  QCOMPARE(form_->Label3->text(), DesignText("Label3"));
  for (QWidget* covered : std::initializer_list<QWidget*>{
           form_->Label1, form_->Edit1, form_->Label2, form_->Label3, form_->Button1}) {
    QVERIFY(covered->isVisible());
    QVERIFY(covered->isEnabled());
    // Whatever lies at its centre belongs to Panel2, which covers it.
    QWidget* top = form_->Panel1->childAt(covered->geometry().center());
    QVERIFY(top == form_->Panel2 || form_->Panel2->isAncestorOf(top));
  }
  QCOMPARE(form_->Panel2->geometry(), form_->Panel1->rect());
  QCOMPARE(form_->Edit1->focusPolicy(), Qt::NoFocus);
  QCOMPARE(form_->Button1->focusPolicy(), Qt::NoFocus);

  // Clicks where Edit1 and Button1 lie reach what covers them; Tab never
  // reaches either.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QSignalSpy pressed(form_->Button1, &QPushButton::pressed);
  for (QWidget* covered :
       {static_cast<QWidget*>(form_->Edit1), static_cast<QWidget*>(form_->Button1)}) {
    const QPoint spot = covered->mapTo(form_.get(), QPoint(4, covered->height() / 2));
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, spot);
    QCOMPARE(QApplication::focusWidget(), form_->Alfa);
  }
  QCOMPARE(pressed.size(), 0);
  QCOMPARE(form_->Edit1->text(), QStringLiteral("Edit1"));
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() == form_->inv ||
            QApplication::focusWidget() == form_->Alfa);
  }
}

void TForm1Test::separatorsReloadOnLocaleOrThemeChange_data() {
  QTest::addColumn<bool>("toApplication");
  QTest::addColumn<int>("type");
  QTest::newRow("locale change to the application") << true << int(QEvent::LocaleChange);
  QTest::newRow("locale change to the window") << false << int(QEvent::LocaleChange);
  QTest::newRow("theme change to the window") << false << int(QEvent::ThemeChange);
}

void TForm1Test::separatorsReloadOnLocaleOrThemeChange() {
  QFETCH(bool, toApplication);
  QFETCH(int, type);
  QObject* target = toApplication ? static_cast<QObject*>(qApp) : form_.get();
  const fields::testing::SeparatorsCase& row = fields::testing::kSeparatorsCase;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ExpectedFields expected(row.name, form_->separators());
  typeChecked(Edited::Alfa, row.beforeChange, expected);
  if (QTest::currentTestFailed()) return;
  const QString shown = form_->inv->text();
  {
    ScopedLcAll russian("ru_RU.UTF-8");
    QEvent change(static_cast<QEvent::Type>(type));
    QCoreApplication::sendEvent(target, &change);
    QCOMPARE(form_->separators().decimal, U',');
    QVERIFY(form_->separators().thousands != U',');
    // Texts already shown stay; the next result uses the new separators.
    QCOMPARE(form_->inv->text(), shown);
    expected.setSeparators(form_->separators());
    typeChecked(Edited::Alfa, row.afterChange, expected);
    if (QTest::currentTestFailed()) return;
    QVERIFY(form_->inv->text().contains(QChar(form_->separators().thousands)));
  }
  QEvent back(static_cast<QEvent::Type>(type));
  QCoreApplication::sendEvent(target, &back);
  QCOMPARE(form_->separators().decimal, U'.');  // the test's own C locale
  expected.setSeparators(form_->separators());
  typeChecked(Edited::Alfa, row.afterReturn, expected);
}

void TForm1Test::aLoneAltHighlightsTheFirstMenu() {
  // Keys as the window system delivers them, to the window.
  QWindow* window = form_->windowHandle();
  // Alt pressed and let go alone: the first menu is highlighted, not opened,
  // and the keys after it are the menu bar's.
  QMenuBar* bar = form_->MainMenu1;
  const QRect first = bar->actionGeometry(form_->N1->menuAction());
  const QImage before = bar->grab().toImage().copy(first);
  QTest::keyClick(window, Qt::Key_Alt);
  QCOMPARE(bar->activeAction(), form_->N1->menuAction());
  QVERIFY(!form_->N1->isVisible());
  QVERIFY2(bar->grab().toImage().copy(first) != before, "the first menu is not drawn highlighted");
  QTest::keyClick(window, Qt::Key_Right);
  QCOMPARE(form_->MainMenu1->activeAction(), form_->MainMenu1->actions().at(1));
  QTest::keyClick(window, Qt::Key_Left);
  QTest::keyClick(window, Qt::Key_Down);  // opens it
  QVERIFY(form_->N1->isVisible());
  QTest::keyClick(window, Qt::Key_Escape);
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!form_->N1->isVisible());
  QCOMPARE(form_->MainMenu1->activeAction(), nullptr);
  QCOMPARE(QApplication::focusWidget(), form_->inv);  // back where the user was
  // Alt as a modifier (Alt+Tab, Alt+F4 chords) highlights nothing.
  QTest::keyPress(window, Qt::Key_Alt);
  QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
  QTest::keyRelease(window, Qt::Key_Alt);
  QCOMPARE(form_->MainMenu1->activeAction(), nullptr);
}

void TForm1Test::f10OpensTheFirstMenu() {
  QWindow* window = form_->windowHandle();
  QTest::keyClick(window, Qt::Key_Tab);  // from Alfa
  QTest::keyClick(window, Qt::Key_F10);
  QVERIFY(form_->N1->isVisible());
  QCOMPARE(QApplication::activePopupWidget(), form_->N1);
  QCOMPARE(form_->N1->activeAction(), form_->N2);  // its first entry, for Enter
  QTest::keyClick(window, Qt::Key_Escape);
  QVERIFY(!form_->N1->isVisible());
  QTest::keyClick(window, Qt::Key_Escape);
  QCOMPARE(QApplication::focusWidget(), form_->Alfa);
}

void TForm1Test::fileExitClosesTheWindow() {
  QCOMPARE(
      form_->MainMenu1->actions(),
      (QList<QAction*>{form_->N1->menuAction(), form_->N5->menuAction(), form_->N3->menuAction()}));
  QCOMPARE(form_->N1->title(), QStringLiteral("Файл"));
  QCOMPARE(form_->N1->actions(), QList<QAction*>{form_->N2});
  QCOMPARE(form_->N2->text(), QStringLiteral("Выход"));
  clickMenu(form_->N1, form_->N2);
  QVERIFY(!form_->isVisible());
}

void TForm1Test::viewMenuIsTheDesigns() {
  QCOMPARE(form_->N5->title(), QStringLiteral("Вид"));  // no '&': no accelerator
  const QList<QAction*> entries = form_->N5->actions();
  QCOMPARE(entries.size(), 9);
  const QList<QAction*> items{form_->N6,  form_->N7,  form_->N8, form_->N9,
                              form_->N11, form_->N12, form_->N14};
  QCOMPARE(entries.mid(0, 4), items.mid(0, 4));
  QVERIFY(entries[4]->isSeparator());
  QCOMPARE(entries.mid(5, 2), items.mid(4, 2));
  QVERIFY(entries[7]->isSeparator());
  QCOMPARE(entries[8], form_->N14);
  QCOMPARE(form_->N6->text(), QStringLiteral("2 знака после запятой"));
  QCOMPARE(form_->N7->text(), QStringLiteral("4 знака после запятой"));
  QCOMPARE(form_->N8->text(), QStringLiteral("6 знаков после запятой"));
  QCOMPARE(form_->N9->text(), QStringLiteral("8 знаков после запятой"));
  QCOMPARE(form_->N11->text(), QStringLiteral("Градусы, минуты, секунды"));
  QCOMPARE(form_->N12->text(), QStringLiteral("Ввод с запятой"));
  QCOMPARE(form_->N14->text(), QStringLiteral("Таблица…"));
  QVERIFY(!form_->N14->isCheckable());

  // The four precisions are one exclusive group; the check items are not in it.
  QActionGroup* group = form_->N6->actionGroup();
  QVERIFY(group);
  QVERIFY(group->isExclusive());
  QCOMPARE(group->actions(), items.mid(0, 4));
  QCOMPARE(form_->N11->actionGroup(), nullptr);
  QCOMPARE(form_->N12->actionGroup(), nullptr);

  // A screen reader finds every entry by its caption, the separators as such,
  // and the start-up states: N6 checked, the rest not.
  expectMenuShows(computation::TextChoice{});
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(form_->N5);
  QCOMPARE(menu->childCount(), 9);
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* item = menu->child(i);
    QCOMPARE(item->object(), entries[i]);
    if (entries[i]->isSeparator()) {
      QCOMPARE(item->role(), QAccessible::Separator);
    } else {
      QCOMPARE(item->role(), QAccessible::MenuItem);
      QCOMPARE(item->text(QAccessible::Name), entries[i]->text());
    }
  }
}

void TForm1Test::viewMenuByTheKeyboard_data() {
  QTest::addColumn<bool>("f10");
  QTest::newRow("Alt") << false;
  QTest::newRow("F10") << true;
}

void TForm1Test::viewMenuByTheKeyboard() {
  QFETCH(bool, f10);
  chooseByKeys("N8", f10);
  if (QTest::currentTestFailed()) return;
  expectMenuShows({.decimals = 6});
  // The focus is back in inv, whose text the menu left selected.
  QCOMPARE(QApplication::focusWidget(), form_->inv);
  chooseByKeys("N11", f10);
  if (QTest::currentTestFailed()) return;
  expectMenuShows({.decimals = 6, .dms = true});
  chooseByKeys("N11", f10);
  if (QTest::currentTestFailed()) return;
  expectMenuShows({.decimals = 6});
  // Esc leaves the menu as it was.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
  QVERIFY(QApplication::activePopupWidget());
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  if (QApplication::focusWidget() == form_->MainMenu1)
    QTest::keyClick(form_->MainMenu1, Qt::Key_Escape);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  QCOMPARE(QApplication::focusWidget(), form_->inv);
  expectMenuShows({.decimals = 6});
}

void TForm1Test::viewMenuByTheMouse() {
  clickMenu(form_->N5, form_->N9);
  expectMenuShows({.decimals = 8});
  clickMenu(form_->N5, form_->N9);  // chosen again: stays checked
  expectMenuShows({.decimals = 8});
  clickMenu(form_->N5, form_->N12);
  expectMenuShows({.decimals = 8, .commaInput = true});
  clickMenu(form_->N5, form_->N6);
  clickMenu(form_->N5, form_->N12);
  expectMenuShows({});
  clickMenu(form_->N5, form_->N14);  // the table window is not this window's
  QVERIFY(form_->isVisible());
  expectMenuShows({});
}

void TForm1Test::choicesShowTheirTexts_data() {
  QTest::addColumn<int>("row");  // of kChoiceCases
  for (int i = 0; i < int(std::size(fields::testing::kChoiceCases)); ++i)
    QTest::newRow(fields::testing::kChoiceCases[i].name.data()) << i;
}

void TForm1Test::choicesShowTheirTexts() {
  QFETCH(int, row);
  using fields::testing::Shown;
  const fields::testing::ChoiceCase& c = fields::testing::kChoiceCases[row];
  reopen(fields::testing::SeparatorsOf(c.locale));
  const auto expectShown = [&](const Shown& Alfa, const Shown& inv, const char* when) {
    for (const auto& [edit, want] : {std::pair{form_->Alfa, Alfa}, std::pair{form_->inv, inv}}) {
      const QString text = QString::fromUtf8(want.text.data(), qsizetype(want.text.size()));
      QVERIFY2(edit->text() == text,
               qPrintable(QStringLiteral("%1: %2 holds \"%3\", not \"%4\"")
                              .arg(when, edit->objectName(), edit->text(), text)));
      QVERIFY2(
          ColorOf(edit) == ColorName(want.color),
          qPrintable(QStringLiteral("%1: %2 is %3").arg(when, edit->objectName(), ColorOf(edit))));
    }
  };

  // Chosen by the keyboard before anything is typed: nothing is computed.
  for (const std::string_view item : fields::testing::ItemsToChoose({}, c.choice)) {
    chooseByKeys(item);
    if (QTest::currentTestFailed()) return;
  }
  expectMenuShows(c.choice);
  expectShown(fields::testing::kAlfaAtStart, fields::testing::kInvAtStart, "after the choice");
  if (QTest::currentTestFailed()) return;

  if (c.field == Edited::Alfa) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QLineEdit* edit = fieldOf(c.field);
  QCOMPARE(QApplication::focusWidget(), edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (c.pasted) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(c.keys.data(), qsizetype(c.keys.size())));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  } else {
    for (const char32_t key : fields::testing::CodePoints(c.keys)) {
      if (key == U'\b')
        QTest::keyClick(edit, Qt::Key_Backspace);
      else if (key < 0x80)
        QTest::keyClick(edit, char(key));
      else
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&key, 1),
                            Qt::NoModifier);
    }
  }
  expectShown(c.Alfa, c.inv, "after the keys");
  if (QTest::currentTestFailed() || !c.then) return;

  // Chosen again by the mouse.
  for (const std::string_view item : fields::testing::ItemsToChoose(c.choice, *c.then)) {
    auto* entry = form_->N5->findChild<QAction*>(QString::fromUtf8(item.data(), item.size()));
    QVERIFY(entry);
    clickMenu(form_->N5, entry);
  }
  expectMenuShows(*c.then);
  expectShown(c.AlfaThen, c.invThen, "after the second choice");
  QCOMPARE(QApplication::focusWidget(), edit);
}

void TForm1Test::anOverflowWhileAChoiceIsAppliedShowsTheErrorBox() {
  // The overflowing text stays in inv, the field typed last; a precision
  // chosen then reads it again.
  QTest::keyClicks(form_->inv, "1e5000");
  for (int shown = 0; shown < 2; ++shown) {
    QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY2(box, shown ? "no error box for the choice" : "no error box for the keys");
    QCOMPARE(box->text(), QStringLiteral("Floating point overflow."));
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!box);
    activate();
    if (shown == 0) clickMenu(form_->N5, form_->N8);
  }
  QCOMPARE(platform::X87ControlWord(), platform::kX87ControlWord);
  // The menu keeps what the user chose, and the window works on.
  expectMenuShows({.decimals = 6});
  QCOMPARE(form_->inv->text(), QStringLiteral("1e5000"));
  QCOMPARE(ColorOf(form_->inv), kBlack);
  QTest::keyClick(form_->inv, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(form_->inv, '1');
  QCOMPARE(form_->Alfa->text(), QStringLiteral("64.874162"));
}

void TForm1Test::helpAboutShowsTheAboutWindow() {
  QCOMPARE(form_->N3->title(), QStringLiteral("Справка"));
  QCOMPARE(form_->N4->text(), QStringLiteral("О программе"));
  QVERIFY(!about_->isVisible());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the focus in Alfa
  clickMenu(form_->N3, form_->N4);
  QVERIFY(about_->isVisible());
  QVERIFY(QTest::qWaitForWindowActive(about_.get()));
  QVERIFY(!about_->isModal());
  QVERIFY(form_->isEnabled());

  // Shown again while shown: raised and activated, still one window.
  activate();
  clickMenu(form_->N3, form_->N4);
  QVERIFY(QTest::qWaitForWindowActive(about_.get()));

  // Its OK hides it; the main window gets its last focused field back.
  QTest::mouseClick(about_->BitBtn1, Qt::LeftButton);
  QVERIFY(!about_->isVisible());
  QVERIFY(form_->isVisible());
  activate();
  QCOMPARE(QApplication::focusWidget(), form_->Alfa);
}

void TForm1Test::minimisingTakesTheAboutWindowAlong() {
  form_->showMinimized();
  form_->showNormal();
  QVERIFY(!about_->isVisible());  // not open: not brought along

  clickMenu(form_->N3, form_->N4);
  QVERIFY(about_->isVisible());
  form_->showMinimized();
  QVERIFY(!about_->isVisible());
  form_->showNormal();
  QVERIFY(about_->isVisible());
}

void TForm1Test::closingEndsTheProgramWhileAboutIsOpen_data() {
  QTest::addColumn<bool>("byMenu");
  QTest::newRow("File > Exit") << true;
  QTest::newRow("the window closed (title bar, Alt+F4)") << false;
}

void TForm1Test::closingEndsTheProgramWhileAboutIsOpen() {
  QFETCH(bool, byMenu);
  clickMenu(form_->N3, form_->N4);
  QVERIFY(about_->isVisible());
  QTimer::singleShot(0, form_.get(), [&] {
    if (byMenu)
      clickMenu(form_->N1, form_->N2);
    else
      form_->close();
  });
  // A guard only, so that a fault ends the test instead of hanging it.
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
  guard.start(20000);
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!form_->isVisible());
  QVERIFY(!about_->isVisible());
}

void TForm1Test::toolTipOnInvAloneOncePerVisit() {
  const QString text = QStringLiteral("Введите значение инвалюты [0;4]");
  QCOMPARE(form_->inv->toolTip(), text);
  QCOMPARE(form_->inv->toolTipDuration(), 2500);
  QCOMPARE(form_->inv->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, form_->inv),
           500);
  for (QWidget* w : form_->findChildren<QWidget*>())
    if (w != form_->inv) QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));

  const QPoint inside(10, 5);
  auto requestToolTip = [&] {
    QHelpEvent request(QEvent::ToolTip, inside, form_->inv->mapToGlobal(inside));
    QCoreApplication::sendEvent(form_->inv, &request);
  };
  requestToolTip();
  QVERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), text);
  QTest::keyClick(form_->inv, Qt::Key_End);  // a key hides it at once
  QVERIFY(!QToolTip::isVisible());

  requestToolTip();  // the pointer has stayed in inv: not again
  QVERIFY(!QToolTip::isVisible());

  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(form_->inv, &leave);
  QEnterEvent enter(inside, form_->inv->mapTo(form_.get(), inside),
                    form_->inv->mapToGlobal(inside));
  QCoreApplication::sendEvent(form_->inv, &enter);
  requestToolTip();  // a new visit
  QVERIFY(QToolTip::isVisible());
  QTest::keyClick(form_->inv, Qt::Key_Tab);  // a key in the focused field, wherever the pointer is
  QVERIFY(!QToolTip::isVisible());
  QCOMPARE(QApplication::focusWidget(), form_->Alfa);

  QCoreApplication::sendEvent(form_->inv, &leave);
  QCoreApplication::sendEvent(form_->inv, &enter);
  requestToolTip();
  QVERIFY(QToolTip::isVisible());
  QTest::mouseClick(form_->inv, Qt::LeftButton);  // so does a mouse button
  QVERIFY(!QToolTip::isVisible());
}

void TForm1Test::statusBarNeverShowsText() {
  QStatusBar* bar = form_->StatusBar1;
  QCOMPARE(form_->statusBar(), bar);
  QVERIFY(!bar->isSizeGripEnabled());
  for (QSizeGrip* grip : form_->findChildren<QSizeGrip*>()) QVERIFY(!grip->isVisible());

  // A status tip, as a menu item or a hovered control sends it, shows nothing.
  form_->N2->setStatusTip(QStringLiteral("tip"));
  QTest::mouseClick(form_->MainMenu1, Qt::LeftButton, {},
                    form_->MainMenu1->actionGeometry(form_->N1->menuAction()).center());
  QTest::mouseMove(form_->N1, form_->N1->actionGeometry(form_->N2).center());
  form_->N2->hover();
  QCOMPARE(bar->currentMessage(), QString());
  QTest::keyClick(form_->N1, Qt::Key_Escape);
  QStatusTipEvent tip(QStringLiteral("tip"));
  QCoreApplication::sendEvent(form_->inv, &tip);
  QCOMPARE(bar->currentMessage(), QString());
}

void TForm1Test::controlsHaveAccessibleNames_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("name");
  // A field is named by the caption beside it, a label by its own text.
  QTest::newRow("inv") << "inv" << DesignText("Label4");
  // With a run of blanks read as one: the design's "Угол  а =", Cyrillic а.
  QTest::newRow("Alfa") << "Alfa" << QStringLiteral("Угол а =");
  QTest::newRow("Label7") << "Label7" << QStringLiteral("Угол а =");
  QTest::newRow("Label6") << "Label6" << DesignText("Label6");
  QTest::newRow("Label8") << "Label8" << DesignText("Label8");
}

void TForm1Test::controlsHaveAccessibleNames() {
  QFETCH(QString, control);
  QFETCH(QString, name);
  const QHash<QString, QWidget*> controls{{"inv", form_->inv},
                                          {"Alfa", form_->Alfa},
                                          {"Label6", form_->Label6},
                                          {"Label7", form_->Label7},
                                          {"Label8", form_->Label8}};
  QWidget* widget = controls.value(control);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  QVERIFY(accessible);
  QCOMPARE(accessible->text(QAccessible::Name), name);
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QCOMPARE(accessible->text(QAccessible::Value), edit->text());
  }
  QCOMPARE(form_->Label4->buddy(), form_->inv);
  QCOMPARE(form_->Label7->buddy(), form_->Alfa);
}

void TForm1Test::aRejectedFieldSaysSoInItsDescription() {
  QAccessibleInterface* Alfa = QAccessible::queryAccessibleInterface(form_->Alfa);
  QAccessibleInterface* inv = QAccessible::queryAccessibleInterface(form_->inv);
  QVERIFY(Alfa && inv);
  // The unit after Alfa describes it, its tool-tip inv.
  const QString invTip = QStringLiteral("Введите значение инвалюты [0;4]");
  QCOMPARE(Alfa->text(QAccessible::Description), QStringLiteral("(град)"));
  QCOMPARE(inv->text(QAccessible::Description), invTip);

  QTest::keyClick(form_->inv, '5');  // above kInvoluteMax: red
  QCOMPARE(ColorOf(form_->inv), kRed);
  QCOMPARE(inv->text(QAccessible::Description), invTip + QStringLiteral(". Недопустимое значение"));
  QTest::keyClick(form_->inv, Qt::Key_Backspace);  // empty: red still
  QCOMPARE(inv->text(QAccessible::Description), invTip + QStringLiteral(". Недопустимое значение"));
  QTest::keyClick(form_->inv, '1');  // accepted: black, and Alfa written black
  QCOMPARE(inv->text(QAccessible::Description), invTip);

  QTest::keyClick(form_->inv, Qt::Key_Tab);
  QTest::keyClicks(form_->Alfa, "90");  // the pole: red
  QCOMPARE(Alfa->text(QAccessible::Description), QStringLiteral("(град). Недопустимое значение"));
  QTest::keyClick(form_->Alfa, Qt::Key_Backspace);
  QCOMPARE(Alfa->text(QAccessible::Description), QStringLiteral("(град)"));
}

void TForm1Test::coveredControlsAreNotAnnounced() {
  // The whole window as a screen reader walks it: through the child lists,
  // from the window down, each child knowing its parent and its place.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
  QVERIFY(window);
  QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Инволюта"));
  const QHash<QObject*, QAccessibleInterface*> announced = AccessibleTree(window);
  if (QTest::currentTestFailed()) return;
  const QList<QWidget*> covered{form_->Label1, form_->Edit1, form_->Label2, form_->Label3,
                                form_->Button1};
  for (QWidget* control : covered) {
    QVERIFY2(!announced.contains(control), qPrintable(control->objectName()));
    // Not announced, yet there, shown and enabled as before.
    QVERIFY(control->isVisible());
    QVERIFY(control->isEnabled());
  }
  QAccessibleInterface* panel1 = announced.value(form_->Panel1);
  QVERIFY(panel1);
  QCOMPARE(panel1->childCount(), 1);  // only Panel2, which covers the rest
  QCOMPARE(panel1->child(0)->object(), form_->Panel2);
  QCOMPARE(panel1
               ->childAt(form_->Edit1->mapToGlobal(QPoint(4, 4)).x(),
                         form_->Edit1->mapToGlobal(QPoint(4, 4)).y())
               ->object(),
           form_->Panel2);
  // What the user sees is all there: one editable field per caption.
  for (QWidget* shown : std::initializer_list<QWidget*>{
           form_->inv, form_->Alfa, form_->Label4, form_->Label5, form_->Label6, form_->Label7,
           form_->Label8, form_->MainMenu1, form_->StatusBar1})
    QVERIFY2(announced.contains(shown), qPrintable(shown->objectName()));
  int editable = 0;
  for (QAccessibleInterface* a : std::as_const(announced))
    if (a->role() == QAccessible::EditableText) ++editable;
  QCOMPARE(editable, 2);
  QCOMPARE(announced.value(form_->inv)->text(QAccessible::Name), DesignText("Label4"));
  QCOMPARE(announced.value(form_->inv)->text(QAccessible::Value), DesignText("inv"));
}

void TForm1Test::fieldTextReadableInEveryTheme_data() {
  QTest::addColumn<QString>("typedUnder");  // the palette while typing
  QTest::addColumn<QString>("shownUnder");  // the palette after it, at run time
  QTest::addColumn<bool>("exact");          // the design's own black and red
  QTest::newRow("default: exact black and red") << "default"
                                                << "default" << true;
  QTest::newRow("dark") << "dark"
                        << "dark" << false;
  QTest::newRow("dark theme chosen while running") << "default"
                                                   << "dark" << false;
  QTest::newRow("back to light: exact again") << "dark"
                                              << "default" << true;
  QTest::newRow("grey fields") << "grey"
                               << "grey" << false;
}

void TForm1Test::fieldTextReadableInEveryTheme() {
  QFETCH(QString, typedUnder);
  QFETCH(QString, shownUnder);
  QFETCH(bool, exact);
  const QPalette platform = QApplication::palette();
  const auto restore = qScopeGuard([&] { QApplication::setPalette(platform); });
  QApplication::setPalette(NamedPalette(typedUnder, platform));

  // "20" in Alfa is accepted and writes inv; the "0" after it is rejected.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(form_->Alfa, "200");
  QCOMPARE(form_->inv->text(), QStringLiteral("0.01"));  // inv(20°) is 0.0149044
  QApplication::setPalette(NamedPalette(shownUnder, platform));

  const QColor base = NamedPalette(shownUnder, platform).color(QPalette::Base);
  for (QLineEdit* field : {form_->inv, form_->Alfa})
    QCOMPARE(field->palette().color(QPalette::Base), base);  // the theme reached the fields
  const QColor accepted = form_->inv->palette().color(QPalette::Text);
  const QColor rejected = form_->Alfa->palette().color(QPalette::Text);
  const QString shown = QStringLiteral("accepted %1, rejected %2 on %3")
                            .arg(accepted.name(), rejected.name(), base.name());
  QVERIFY2(qt_window::Contrast(accepted, base) >= 3.0, qPrintable(shown));
  QVERIFY2(qt_window::Contrast(rejected, base) >= 3.0, qPrintable(shown));
  QVERIFY2(accepted != rejected, qPrintable(shown));
  QVERIFY2(rejected.red() > rejected.green() + 64 && rejected.red() > rejected.blue() + 64,
           qPrintable(shown));  // still a red
  if (exact) {
    QCOMPARE(accepted, QColor(0, 0, 0));
    QCOMPARE(rejected, QColor(255, 0, 0));
  }

  // And the next keys color the same way: Backspace makes Alfa accepted.
  QTest::keyClick(form_->Alfa, Qt::Key_Backspace);
  QCOMPARE(form_->Alfa->palette().color(QPalette::Text), accepted);
}

void TForm1Test::qtTextsInTheUsersLanguage_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("inv") << "inv";
  QTest::newRow("Alfa") << "Alfa";
}

void TForm1Test::qtTextsInTheUsersLanguage() {
  QFETCH(QString, field);
  QLineEdit* edit = field == u"inv" ? form_->inv : form_->Alfa;
  // The field's own context menu, with the names of its shortcuts.
  const QStringList russian{"&Отменить действие\tCtrl+Z", "&Повторить действие\tCtrl+Y",
                            "&Вырезать\tCtrl+X",          "&Копировать\tCtrl+C",
                            "В&ставить\tCtrl+V",          "Удалить",
                            "Выделить всё\tCtrl+A"};
  const QStringList english{"&Undo\tCtrl+Z",  "&Redo\tCtrl+Y", "Cu&t\tCtrl+X",      "&Copy\tCtrl+C",
                            "&Paste\tCtrl+V", "Delete",        "Select All\tCtrl+A"};
  QCOMPARE(ContextMenuTexts(edit), Russian() ? russian : english);
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
  QCOMPARE(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
           Russian() ? QStringLiteral("Пробел") : QStringLiteral("Space"));
  // The menu changed nothing: the field still converts.
  QCOMPARE(QApplication::focusWidget(), edit);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, '1');
  QCOMPARE(edit->text(), QStringLiteral("1"));
  // The angle of 1 is 64.8742°, inv(1°) 1.77e-06.
  QCOMPARE((edit == form_->inv ? form_->Alfa : form_->inv)->text(),
           edit == form_->inv ? QStringLiteral("64.87") : QStringLiteral("0.00"));
}

void TForm1Test::errorBoxButtonInTheUsersLanguage() {
  QTest::keyClicks(form_->inv, "1e5000");
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  QVERIFY(box);
  // Qt's Russian translation keeps "OK" for this button.
  QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
  QCOMPARE(box->text(), QStringLiteral("Floating point overflow."));
  QTest::keyClick(box, Qt::Key_Return);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TForm1Test::aLanguageWithoutATranslationChangesNothing() {
  // Qt has no translation into Esperanto: nothing is installed, nothing said.
  const QString before = QCoreApplication::translate("QLineEdit", "&Copy");
  const bool russian = Russian();
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::Esperanto));
  const auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
  qt_window::InstallQtTranslations();
  QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), before);
  QCOMPARE(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText),
           russian ? QStringLiteral("Пробел") : QStringLiteral("Space"));
}

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
