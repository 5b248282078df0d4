// The table window opened from the main window's View menu, driven through
// real key and mouse events on the offscreen platform.
#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <memory>

#include "computation/separators.h"
#include "fields/table_model.h"
#include "qt/tform1.h"
#include "qt/tform3.h"

namespace {

// Reads the display text from the model rather than from the painted view, so a row scrolled out
// of sight can be checked too.
QString Cell(const QTableView* list, int row, int column) {
  return list->model()->index(row, column).data().toString();
}

// An empty list makes this ask for row -1, so check rowCount first where the list may be empty.
QString LastCell(const QTableView* list, int column) {
  return Cell(list, list->model()->rowCount() - 1, column);
}

QString Header(const QTableView* list, int column) {
  return list->model()->headerData(column, Qt::Horizontal).toString();
}

QColor TextColor(const QLineEdit* edit) { return edit->palette().color(QPalette::Text); }

// Replaces a field's text by typing: the field takes the focus by a click,
// Ctrl+A selects all, then each character is a key.
void Type(QLineEdit* edit, const QString& text) {
  // The click needs the table window shown and active, which init() has waited for.
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  // The field sees each prefix as well: "10" passes through "1", so the list may be refilled or
  // rejected on the way and only the finished text is checked. A QChar is one UTF-16 unit, so a
  // character beyond U+FFFF would arrive as two keys.
  for (const QChar c : text) {  // one key per character, the signs of DMS included
    // The line edit inserts the event's text, not its key code, so Key_unknown serves for signs
    // such as ° and ′ that have no plain key.
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// An item view takes its mouse events on the viewport, and visualRect is in the viewport's
// coordinates. The row must be scrolled into view, or the click lands outside it.
void ClickRow(QTableView* list, int row, Qt::KeyboardModifiers modifiers = {}) {
  const QRect cell = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
}

}  // namespace

// QtTest runs init() before and cleanup() after each test slot, so every test starts with a new
// main window and an open table, and no typed text or choice carries over.
class TForm3Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> main_;
  // Not owned: the table is a child of the main window and is destroyed with it. Between cleanup()
  // and the next init() the pointer dangles.
  TForm3* table_ = nullptr;

  // Looks the menu up by its object name; the callers use the result without a null check.
  QMenu* viewMenu() const { return main_->MainMenu1->findChild<QMenu*>(QStringLiteral("N5")); }

  // View > Таблица… by the keyboard: the menu opened by a click on its
  // title, then Up (from the first item round to the last) and Enter.
  bool openByKeys() {
    QMenu* menu = viewMenu();
    QTest::mouseClick(main_->MainMenu1, Qt::LeftButton, {},
                      main_->MainMenu1->actionGeometry(menu->menuAction()).center());
    // The popup must be on the screen before it gets keys. Failure is returned as a bool because a
    // QVERIFY in a helper would leave only the helper, not the test.
    if (!QTest::qWaitFor([&] { return menu->isVisible(); })) return false;
    QTest::keyClick(menu, Qt::Key_Up);
    QTest::keyClick(menu, Qt::Key_Return);
    // Asked for after the menu item has run; a null window counts as a failure to open.
    table_ = main_->tableWindow();
    return table_ && QTest::qWaitForWindowActive(table_);
  }

  // The same by the mouse.
  bool openByMouse() {
    QMenu* menu = viewMenu();
    QTest::mouseClick(main_->MainMenu1, Qt::LeftButton, {},
                      main_->MainMenu1->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return menu->isVisible(); })) return false;
    // Aims at N14's own rectangle, so unlike openByKeys this does not depend on the item being
    // last in the menu.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(main_->N14).center());
    table_ = main_->tableWindow();
    return table_ && QTest::qWaitForWindowActive(table_);
  }

 private slots:
  void init() {
    // Fixed separators keep the expected texts independent of the machine's regional settings.
    main_ = std::make_unique<TForm1>(computation::Separators{U'.', U','});
    main_->show();
    main_->activateWindow();
    // The menu is driven by real events, so the main window has to be active before openByKeys.
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QVERIFY(openByKeys());
  }
  void cleanup() { main_.reset(); }

  void opensWithTheStartTable();
  void oneWindowOwnedByTheMain();
  void typedFieldsRefillTheList();
  void aRejectedFieldTurnsRedAndIsNamed();
  void tooManyRows();
  void eachDirectionKeepsItsTexts();
  void shiftClickAndCtrlCCopyTheSelectedRows();
  void escapeHidesAndTheContentsStay();
  void minimisedAndRestoredWithTheMainWindow();
  void resizingGrowsTheList();
  void tabOrderAndAccessibleNames();
  void followsTheMainWindowsChoice();
  void aScreenReaderReadsTheHeaderRowsAndStatus();
};

void TForm3Test::opensWithTheStartTable() {
  QCOMPARE(table_->windowTitle(), QStringLiteral("Таблица инволют"));
  QVERIFY(table_->RadioButton1->isChecked());
  QCOMPARE(table_->From->text(), QStringLiteral("0"));
  QCOMPARE(table_->To->text(), QStringLiteral("45"));
  QCOMPARE(table_->Step->text(), QStringLiteral("0.5"));
  QCOMPARE(Header(table_->ListView1, 0), QStringLiteral("Угол, °"));
  QCOMPARE(Header(table_->ListView1, 1), QStringLiteral("Угол, рад"));
  QCOMPARE(Header(table_->ListView1, 2), QStringLiteral("inv(a)"));
  // From 0 to 45 in steps of 0.5 there are 90 steps, and both ends are listed: 91 rows.
  QCOMPARE(table_->ListView1->model()->rowCount(), 91);
  QCOMPARE(Cell(table_->ListView1, 0, 0), QStringLiteral("0.00"));
  QCOMPARE(LastCell(table_->ListView1, 0), QStringLiteral("45.00"));
  // 45° is 0.7854 rad, and tan 45° - 0.7854 = 0.2146; both are rounded to the two decimals shown.
  QCOMPARE(LastCell(table_->ListView1, 1), QStringLiteral("0.79"));
  QCOMPARE(LastCell(table_->ListView1, 2), QStringLiteral("0.21"));
  QCOMPARE(table_->StatusLine->text(), QStringLiteral("91 строка"));
}

void TForm3Test::oneWindowOwnedByTheMain() {
  TForm3* first = table_;
  QCOMPARE(first->parentWidget(), main_.get());  // no taskbar entry: a dialog of the main window
  QVERIFY(first->windowFlags().testFlag(Qt::Dialog));
  // The table window was active after init(), so the main window is brought back before its menu
  // is clicked.
  main_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  QVERIFY(openByMouse());
  QCOMPARE(table_, first);
  // The equal pointer shows that the same window came back; the count shows that no second one was
  // created beside it.
  QCOMPARE(main_->findChildren<TForm3*>().size(), 1);
}

void TForm3Test::typedFieldsRefillTheList() {
  Type(table_->From, QStringLiteral("10"));
  Type(table_->To, QStringLiteral("10"));
  // Equal limits are valid and give one row. While "10" was being typed, To briefly held 1, below
  // From.
  QCOMPARE(table_->ListView1->model()->rowCount(), 1);
  QCOMPARE(Cell(table_->ListView1, 0, 0), QStringLiteral("10.00"));
  QCOMPARE(table_->StatusLine->text(), QStringLiteral("1 строка"));
  Type(table_->To, QStringLiteral("20"));
  Type(table_->Step, QStringLiteral("0.3"));  // 10 + 33 * 0.3 = 19.9
  // The last row need not be the upper limit: 10 / 0.3 = 33.3, so 33 whole steps fit and the next
  // value, 20.2, would pass 20.
  QCOMPARE(table_->ListView1->model()->rowCount(), 34);
  QCOMPARE(LastCell(table_->ListView1, 0), QStringLiteral("19.90"));
  QCOMPARE(LastCell(table_->ListView1, 2), QStringLiteral("0.01"));  // inv 19.9° = 0.0146
}

void TForm3Test::aRejectedFieldTurnsRedAndIsNamed() {
  // The tangent has no value at 90°, so neither has the involute.
  Type(table_->To, QStringLiteral("90"));
  QCOMPARE(TextColor(table_->To), QColor(255, 0, 0));
  // Only the field at fault changes color.
  QCOMPARE(TextColor(table_->From), QColor(0, 0, 0));
  QCOMPARE(table_->ListView1->model()->rowCount(), 0);
  QCOMPARE(table_->StatusLine->text(), QStringLiteral("Поле «До»: вне допустимого диапазона"));
  QCOMPARE(table_->StatusLine->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QCOMPARE(table_->To->text(), QStringLiteral("90"));  // nothing typed is lost
  // Typing left the cursor at the end, so Backspace removes the 0. From 0 to 9 by 0.5 gives 18
  // steps and 19 rows.
  QTest::keyClick(table_->To, Qt::Key_Backspace);      // "9"
  QCOMPARE(TextColor(table_->To), QColor(0, 0, 0));
  QCOMPARE(table_->ListView1->model()->rowCount(), 19);
  // The status line's normal color is not fixed here; the test asks only that the red is gone.
  QVERIFY(table_->StatusLine->palette().color(QPalette::WindowText) != QColor(255, 0, 0));
}

void TForm3Test::tooManyRows() {
  // 45 / 0.001 = 45 000 steps, thus 45 001 rows. Above the limit the list is left empty, not cut
  // off at 10 000.
  Type(table_->Step, QStringLiteral("0.001"));
  QCOMPARE(table_->ListView1->model()->rowCount(), 0);
  QCOMPARE(table_->StatusLine->text(),
           QStringLiteral("Слишком много строк: 45 001 (не более 10 000)"));
  QCOMPARE(table_->StatusLine->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  Type(table_->To, QStringLiteral("9.999"));  // exactly 10 000 rows
  // 9.999 / 0.001 = 9 999 steps plus the first row: the limit itself is still allowed.
  QCOMPARE(table_->ListView1->model()->rowCount(), 10'000);
  QCOMPARE(LastCell(table_->ListView1, 0), QStringLiteral("10.00"));  // 9.999 shown at 2 decimals
  QCOMPARE(table_->StatusLine->text(), QStringLiteral("10 000 строк"));
}

void TForm3Test::eachDirectionKeepsItsTexts() {
  // Changes the first direction's text away from its initial 45, so that the return below can tell
  // a kept text from a reset one.
  Type(table_->To, QStringLiteral("30"));
  QTest::mouseClick(table_->RadioButton2, Qt::LeftButton);
  QVERIFY(table_->RadioButton2->isChecked());
  QCOMPARE(table_->From->text(), QStringLiteral("0"));
  QCOMPARE(table_->To->text(), QStringLiteral("0.1"));
  QCOMPARE(table_->Step->text(), QStringLiteral("0.005"));
  QCOMPARE(Header(table_->ListView1, 0), QStringLiteral("inv(a)"));
  QCOMPARE(Header(table_->ListView1, 1), QStringLiteral("Угол, °"));
  // 0.1 / 0.005 = 20 steps, 21 rows.
  QCOMPARE(table_->ListView1->model()->rowCount(), 21);
  QCOMPARE(LastCell(table_->ListView1, 0), QStringLiteral("0.10"));
  QCOMPARE(LastCell(table_->ListView1, 1),
           QStringLiteral("36.19"));  // the angle of X = 0.1: 36.1914...
  QTest::mouseClick(table_->RadioButton1, Qt::LeftButton);
  QCOMPARE(table_->To->text(), QStringLiteral("30"));
  // The list is filled again from the kept texts: 30 / 0.5 = 60 steps, 61 rows.
  QCOMPARE(table_->ListView1->model()->rowCount(), 61);
}

void TForm3Test::shiftClickAndCtrlCCopyTheSelectedRows() {
  Type(table_->To, QStringLiteral("5"));
  // Leaves six rows, 0 to 5, so a row's number equals its angle in degrees.
  Type(table_->Step, QStringLiteral("1"));
  // Without this, text left on the clipboard earlier could be taken for the copy.
  QApplication::clipboard()->clear();
  ClickRow(table_->ListView1, 1);
  ClickRow(table_->ListView1, 3, Qt::ShiftModifier);
  QTest::keyClick(table_->ListView1, Qt::Key_C, Qt::ControlModifier);
  // The header comes first, cells are parted by tabs, and the last row ends in a newline too. Rows
  // 1 to 3 were selected: the Shift+click includes both ends.
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Угол, °\tУгол, рад\tinv(a)\n"
                                                             "1.00\t0.02\t0.00\n"
                                                             "2.00\t0.03\t0.00\n"
                                                             "3.00\t0.05\t0.00\n"));
  // Ctrl+click adds a row; the copy keeps the list's order.
  ClickRow(table_->ListView1, 0, Qt::ControlModifier);
  QTest::keyClick(table_->ListView1, Qt::Key_C, Qt::ControlModifier);
  // Row 0 was added to the selection last, yet it stands before row 1.
  QVERIFY(QApplication::clipboard()->text().contains(u"inv(a)\n0.00\t0.00\t0.00\n1.00"));
  // Shift+arrows extend a selection from the focus row.
  ClickRow(table_->ListView1, 2);
  QTest::keyClick(table_->ListView1, Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(table_->ListView1, Qt::Key_Down, Qt::ShiftModifier);
  // The plain click on row 2 dropped the earlier selection; two steps down leave rows 2, 3 and 4.
  QCOMPARE(table_->ListView1->selectionModel()->selectedRows().size(), 3);
  // Ctrl+A and the button: every row.
  QTest::keyClick(table_->ListView1, Qt::Key_A, Qt::ControlModifier);
  QTest::mouseClick(table_->Button1, Qt::LeftButton);
  const QString all = QApplication::clipboard()->text();
  QCOMPARE(all.count(u'\n'), 7);  // the header and six rows
  QVERIFY(all.endsWith(u"5.00\t0.09\t0.00\n"));
}

void TForm3Test::escapeHidesAndTheContentsStay() {
  Type(table_->To, QStringLiteral("12"));
  // The key goes to the field that has the focus, not to the window, as it would for a user who is
  // typing.
  QTest::keyClick(table_->To, Qt::Key_Escape);
  QVERIFY(!table_->isVisible());
  QVERIFY(main_->isVisible());
  main_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(main_.get()));
  QVERIFY(openByKeys());
  QCOMPARE(table_->To->text(), QStringLiteral("12"));
  // 12 / 0.5 = 24 steps, 25 rows: the list matches the kept text without anything being typed
  // again.
  QCOMPARE(table_->ListView1->model()->rowCount(), 25);
  table_->close();  // the close button
  // The window is still used after close(), so closing must only hide it; deleting it there would
  // leave table_ dangling.
  QVERIFY(!table_->isVisible());
  QVERIFY(main_->isVisible());
}

void TForm3Test::minimisedAndRestoredWithTheMainWindow() {
  main_->showMinimized();
  // Window state changes arrive as events, so the check is retried instead of made once.
  QTRY_VERIFY(!table_->isVisible());
  main_->showNormal();
  QTRY_VERIFY(table_->isVisible());
}

void TForm3Test::resizingGrowsTheList() {
  // The designed geometry, taken before any resize, is the base for all the comparisons below.
  const QRect list = table_->ListView1->geometry();
  const QRect button = table_->Button1->geometry();
  const QRect status = table_->StatusLine->geometry();
  table_->resize(table_->width() + 100, table_->height() + 80);
  // The list's top-left corner stays and its right and bottom edges follow the window.
  QTRY_COMPARE(table_->ListView1->geometry(), list.adjusted(0, 0, 100, 80));
  // The button keeps its size and moves with the bottom right corner; the status line moves down
  // and only widens.
  QCOMPARE(table_->Button1->geometry(), button.translated(100, 80));
  QCOMPARE(table_->StatusLine->geometry(), status.translated(0, 80).adjusted(0, 0, 100, 0));
  // Never below the design.
  table_->resize(10, 10);
  // The minimum size holds the window at the size it opened with, so the list returns exactly to
  // its first geometry.
  QTRY_COMPARE(table_->ListView1->geometry(), list);
}

void TForm3Test::tabOrderAndAccessibleNames() {
  QCOMPARE(table_->From->accessibleName(), QStringLiteral("От"));
  QCOMPARE(table_->To->accessibleName(), QStringLiteral("До"));
  QCOMPARE(table_->Step->accessibleName(), QStringLiteral("Шаг"));
  // The name is the status text itself, not a fixed label, so it has to change with each message.
  QCOMPARE(table_->StatusLine->accessibleName(), QStringLiteral("91 строка"));
  // Qt reports a focus widget only while one of the application's windows is active.
  QTRY_COMPARE(QApplication::activeWindow(), table_);
  QCOMPARE(QApplication::focusWidget(), table_->From);
  const QList<QWidget*> order{table_->To, table_->Step, table_->ListView1, table_->Button1,
                              table_->RadioButton1};
  for (QWidget* next : order) {
    // Each Tab goes to the widget reached last. For the list this matters: a QTableView by default
    // uses Tab to move between cells, and here it must leave the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
}

// The View menu's precision and angle form reach the open table at once.
void TForm3Test::followsTheMainWindowsChoice() {
  main_->setTextChoice({.decimals = 6, .dms = true});
  // Six decimals in DMS mean four for the seconds, since minutes and seconds already take the
  // place of two.
  QCOMPARE(LastCell(table_->ListView1, 0), QStringLiteral("45°00′00.0000″"));
  QCOMPARE(LastCell(table_->ListView1, 1), QStringLiteral("0.785398"));
  QCOMPARE(LastCell(table_->ListView1, 2), QStringLiteral("0.214602"));
  Type(table_->Step, QStringLiteral("0°30′"));  // read in DMS now
  // 0°30′ is 0.5°, the same step as at the start, hence the same 91 rows.
  QCOMPARE(table_->ListView1->model()->rowCount(), 91);
  // Back to the designed rules, a DMS text no longer reads; it stays as typed.
  main_->setTextChoice({});
  QCOMPARE(table_->StatusLine->text(), QStringLiteral("Поле «Шаг»: не число"));
  QCOMPARE(TextColor(table_->Step), QColor(255, 0, 0));
  QCOMPARE(table_->Step->text(), QStringLiteral("0°30′"));
  Type(table_->Step, QStringLiteral("0.5"));
  QCOMPARE(LastCell(table_->ListView1, 2), QStringLiteral("0.21"));
}

// What a screen reader reads: the list as a table with its column headers
// and cells, the status line's text.
void TForm3Test::aScreenReaderReadsTheHeaderRowsAndStatus() {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(table_->ListView1);
  // Both pointers may be null, so they are checked before the table interface is used. Qt's
  // accessibility cache owns the interfaces; the test must not delete them.
  QVERIFY(list && list->tableInterface());
  QAccessibleTableInterface* cells = list->tableInterface();
  QCOMPARE(cells->rowCount(), 91);
  QCOMPARE(cells->columnCount(), 3);
  QCOMPARE(cells->columnDescription(0), QStringLiteral("Угол, °"));
  QCOMPARE(cells->columnDescription(2), QStringLiteral("inv(a)"));
  // Rows and columns count from 0, so 90 is the last of the 91 rows.
  QAccessibleInterface* last = cells->cellAt(90, 2);
  QVERIFY(last);
  QCOMPARE(last->text(QAccessible::Name), QStringLiteral("0.21"));
  QAccessibleInterface* status = QAccessible::queryAccessibleInterface(table_->StatusLine);
  QCOMPARE(status->text(QAccessible::Name), QStringLiteral("91 строка"));
  Type(table_->To, QStringLiteral("90"));
  // The interface was obtained before the typing, so this also shows that the name is read anew
  // and not stored.
  QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Поле «До»: вне допустимого диапазона"));
}

// Supplies main() with a QApplication. The class with Q_OBJECT is defined in a .cpp file, so its
// moc output has to be included below it.
QTEST_MAIN(TForm3Test)
#include "tform3_test.moc"
