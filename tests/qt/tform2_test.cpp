// The About window and the Help menu, driven through real key and mouse
// events on the offscreen platform.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <memory>

#include "computation/separators.h"
#include "qt/menus.h"
#include "qt/tform1.h"
#include "qt/tform2.h"
#include "qt/translations.h"
#include "tests/qt/accessible_tree.h"

class TForm2Test : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm2> form;

  // Shows the window as the Help menu does and waits until it is active.
  bool showActive() {
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
  }

 private slots:
  // As the program starts: Qt's translations for the locale of the test.
  void initTestCase() { qt_window::InstallQtTranslations(); }
  void init() { form = std::make_unique<TForm2>(nullptr, 96); }
  void cleanup() { form.reset(); }

  void memoLines_data();
  void memoLines();
  void memoIsReadOnly_data();
  void memoIsReadOnly();
  void memoTextCanBeSelectedAndCopied();
  void firstShowingFocusesMemo();
  void tabMovesBetweenMemoAndButton_data();
  void tabMovesBetweenMemoAndButton();
  void keysAndClicks_data();
  void keysAndClicks();
  void closingHidesAndNeverQuits();
  void buttonKeepsFocusForNextShowing();
  void geometry_data();
  void geometry();
  void memoShowsAllTextWithoutScrollBars();
  void helpMenu();
  void builtByTheFirstHelpAboutAndKept();
  void qtTextsInTheUsersLanguage();
  void announcedAsADialog();
  void memoFollowsADarkTheme();
  void theFocusedButtonLooksFocused();
};

void TForm2Test::memoLines_data() {
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("text");
  // Blanks at either end belong to the lines; so do the misspellings.
  QTest::newRow("1") << 0 << QStringLiteral("Программа разработанна для ");
  QTest::newRow("2") << 1 << QStringLiteral("      нахождения инвалюты ");
  QTest::newRow("3") << 2 << QStringLiteral("т.е. решения уравнения типа:");
  QTest::newRow("4") << 3 << QStringLiteral("       NV(X) =  tg(a)  - a   =Y");
  QTest::newRow("5 empty") << 4 << QString();
  QTest::newRow("6 credit") << 5 << QStringLiteral("   Разработано участниками");
  QTest::newRow("7 credit") << 6 << QStringLiteral("        проекта «Инволюта»");
  QTest::newRow("8 empty") << 7 << QString();
  QTest::newRow("9") << 8 << QStringLiteral("     Версия программы 1.1 ");
  QTest::newRow("10") << 9 << QStringLiteral("       2 февраля 2004 года.");
  QTest::newRow("11") << 10 << QStringLiteral("Программа распространяется ");
  QTest::newRow("12") << 11 << QStringLiteral("               бесплатно.");
}

void TForm2Test::memoLines() {
  QFETCH(int, line);
  QFETCH(QString, text);
  QCOMPARE(form->Memo1->document()->blockCount(), 12);
  QCOMPARE(form->Memo1->document()->findBlockByNumber(line).text(), text);
}

void TForm2Test::memoIsReadOnly_data() {
  QTest::addColumn<QKeySequence>("keys");
  QTest::addColumn<QString>("typed");
  QTest::newRow("letters") << QKeySequence() << QStringLiteral("abc ёж");
  QTest::newRow("Enter") << QKeySequence(Qt::Key_Return) << QString();
  QTest::newRow("Backspace at end") << QKeySequence(Qt::Key_Backspace) << QString();
  QTest::newRow("Delete") << QKeySequence(Qt::Key_Delete) << QString();
  QTest::newRow("paste") << QKeySequence(QKeySequence::Paste) << QString();
  QTest::newRow("cut") << QKeySequence(QKeySequence::Cut) << QString();
  QTest::newRow("undo") << QKeySequence(QKeySequence::Undo) << QString();
}

void TForm2Test::memoIsReadOnly() {
  QFETCH(QKeySequence, keys);
  QFETCH(QString, typed);
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  QVERIFY(showActive());
  const QString before = form->Memo1->toPlainText();
  QTest::keySequence(form->Memo1, QKeySequence(QKeySequence::SelectAll));
  for (QChar c : typed) {  // one key per character, Cyrillic included
    QTest::sendKeyEvent(QTest::Press, form->Memo1, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, form->Memo1, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  if (!keys.isEmpty()) QTest::keySequence(form->Memo1, keys);
  QTest::keyClick(form->Memo1, Qt::Key_End, Qt::ControlModifier);
  if (!keys.isEmpty()) QTest::keySequence(form->Memo1, keys);
  QCOMPARE(form->Memo1->toPlainText(), before);
  QVERIFY(form->isVisible());
}

void TForm2Test::memoTextCanBeSelectedAndCopied() {
  QVERIFY(showActive());
  QApplication::clipboard()->clear();
  QTest::keyClick(form->Memo1, Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(form->Memo1, Qt::Key_Down);
  QTest::keyClick(form->Memo1, Qt::Key_End, Qt::ShiftModifier);
  QCOMPARE(form->Memo1->textCursor().selectedText(), QStringLiteral("      нахождения инвалюты "));
  QTest::keySequence(form->Memo1, QKeySequence(QKeySequence::Copy));
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("      нахождения инвалюты "));

  // The mouse selects too: a double click takes the word under it.
  const QRect first = form->Memo1->cursorRect(QTextCursor(form->Memo1->document()));
  QTest::mouseDClick(form->Memo1->viewport(), Qt::LeftButton, {}, first.center() + QPoint(20, 0));
  QCOMPARE(form->Memo1->textCursor().selectedText(), QStringLiteral("Программа"));
}

void TForm2Test::firstShowingFocusesMemo() {
  QVERIFY(showActive());
  QCOMPARE(QApplication::focusWidget(), form->Memo1);
}

void TForm2Test::tabMovesBetweenMemoAndButton_data() {
  QTest::addColumn<QList<int>>("keys");  // Tab = +1, Shift+Tab = -1
  QTest::addColumn<QString>("focused");
  QTest::newRow("Tab") << QList<int>{+1} << QStringLiteral("BitBtn1");
  QTest::newRow("Tab Tab wraps") << QList<int>{+1, +1} << QStringLiteral("Memo1");
  QTest::newRow("Shift+Tab wraps") << QList<int>{-1} << QStringLiteral("BitBtn1");
  QTest::newRow("Tab Shift+Tab") << QList<int>{+1, -1} << QStringLiteral("Memo1");
  QTest::newRow("three Tabs") << QList<int>{+1, +1, +1} << QStringLiteral("BitBtn1");
}

void TForm2Test::tabMovesBetweenMemoAndButton() {
  QFETCH(QList<int>, keys);
  QFETCH(QString, focused);
  QVERIFY(showActive());
  const QString before = form->Memo1->toPlainText();
  for (int k : keys) {
    QWidget* at = QApplication::focusWidget();
    QVERIFY(at);
    if (k > 0)
      QTest::keyClick(at, Qt::Key_Tab);
    else
      QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
  }
  QVERIFY(QApplication::focusWidget());
  QCOMPARE(QApplication::focusWidget()->objectName(), focused);
  QCOMPARE(form->Memo1->toPlainText(), before);  // no Tab typed into the memo
}

void TForm2Test::keysAndClicks_data() {
  QTest::addColumn<bool>("onButton");  // focus moved to BitBtn1 with Tab first
  QTest::addColumn<int>("key");        // 0: a left mouse click on BitBtn1
  QTest::addColumn<bool>("hides");
  QTest::newRow("Return on button") << true << int(Qt::Key_Return) << true;
  QTest::newRow("keypad Enter on button") << true << int(Qt::Key_Enter) << true;
  QTest::newRow("space on button") << true << int(Qt::Key_Space) << true;
  QTest::newRow("mouse click") << false << 0 << true;
  QTest::newRow("Return in memo: the memo takes it") << false << int(Qt::Key_Return) << false;
  QTest::newRow("space in memo") << false << int(Qt::Key_Space) << false;
  QTest::newRow("Esc in memo: no cancel button") << false << int(Qt::Key_Escape) << false;
  QTest::newRow("Esc on button") << true << int(Qt::Key_Escape) << false;
}

void TForm2Test::keysAndClicks() {
  QFETCH(bool, onButton);
  QFETCH(int, key);
  QFETCH(bool, hides);
  QPointer<TForm2> alive(form.get());
  QVERIFY(showActive());
  if (onButton) QTest::keyClick(form->Memo1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(),
           onButton ? static_cast<QWidget*>(form->BitBtn1) : form->Memo1);
  if (key == 0)
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  else
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
  QCOMPARE(form->isHidden(), hides);
  QVERIFY(alive);
}

void TForm2Test::closingHidesAndNeverQuits() {
  // The title bar's close button, the system menu and Alt+F4 all reach the
  // window as a spontaneous close event of its native window. Closed while
  // it is the only window shown, it must not end the running event loop.
  QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
  QPointer<TForm2> alive(form.get());
  bool hiddenEachTime = true;
  QTimer::singleShot(0, this, [&] {
    for (int showing = 0; showing < 2; ++showing) {
      form->show();
      QCloseEvent close;
      QCoreApplication::sendEvent(form->windowHandle(), &close);
      hiddenEachTime = hiddenEachTime && form->isHidden();
    }
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(7); });
  });
  QCOMPARE(QCoreApplication::exec(), 7);  // 0 would mean the close quit it
  QVERIFY(hiddenEachTime);
  QVERIFY(alive);
  QCOMPARE(lastClosed.count(), 0);
}

void TForm2Test::buttonKeepsFocusForNextShowing() {
  QVERIFY(showActive());
  QCOMPARE(QApplication::focusWidget(), form->Memo1);
  QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
  QVERIFY(form->isHidden());
  QVERIFY(showActive());
  QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
  // And back: focus left in the memo is where the next showing starts.
  QTest::keyClick(form->BitBtn1, Qt::Key_Tab);
  QCloseEvent close;
  QCoreApplication::sendEvent(form->windowHandle(), &close);
  QVERIFY(showActive());
  QCOMPARE(QApplication::focusWidget(), form->Memo1);
}

void TForm2Test::geometry_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<QSize>("client");
  QTest::addColumn<QRect>("memo");
  QTest::addColumn<QRect>("button");
  QTest::addColumn<int>("memoFont");    // Arial, 13 px at the design
  QTest::addColumn<int>("buttonFont");  // 11 px at the design
  QTest::newRow("96: the design, unscaled")
      << 96 << QSize(218, 263) << QRect(1, 1, 217, 216) << QRect(72, 232, 75, 25) << 13 << 11;
  // Text height 13 -> round(16.25) = 16: every length times 16/13, rounded.
  QTest::newRow("120: 16/13") << 120 << QSize(268, 324) << QRect(1, 1, 267, 266)
                              << QRect(89, 286, 92, 31) << 16 << 14;
  // Text height round(16 * 144 / 120) = round(19.2) = 19, as the main window
  // takes it: 19/13, with 25 * 19/13 = 36.54 -> 37 and 1 * 19/13 -> 1.
  QTest::newRow("144: 19/13") << 144 << QSize(319, 384) << QRect(1, 1, 317, 316)
                              << QRect(105, 339, 110, 37) << 19 << 16;
  // 16 * 108 / 120 = 14.4 -> 14; 75 * 14/13 = 80.77 -> 81, 25 * 14/13 = 26.9 -> 27.
  QTest::newRow("108: 14/13") << 108 << QSize(235, 283) << QRect(1, 1, 234, 233)
                              << QRect(78, 250, 81, 27) << 14 << 12;
}

void TForm2Test::geometry() {
  QFETCH(int, dpi);
  QFETCH(QSize, client);
  QFETCH(QRect, memo);
  QFETCH(QRect, button);
  QFETCH(int, memoFont);
  QFETCH(int, buttonFont);
  TForm2 scaled(nullptr, dpi);
  QCOMPARE(scaled.size(), client);
  QCOMPARE(scaled.minimumSize(), client);  // fixed size: no resizing
  QCOMPARE(scaled.maximumSize(), client);
  QCOMPARE(scaled.Panel1->geometry(), QRect(QPoint(0, 0), client));
  QCOMPARE(scaled.Memo1->geometry(), memo);
  QCOMPARE(scaled.BitBtn1->geometry(), button);
  QCOMPARE(scaled.Memo1->font().pixelSize(), memoFont);
  QCOMPARE(scaled.BitBtn1->font().pixelSize(), buttonFont);
  QCOMPARE(scaled.pos(), QPoint(338, 291));  // the place on screen is never scaled
  const Qt::WindowFlags flags = scaled.windowFlags();
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QCOMPARE(scaled.windowTitle(), QStringLiteral("О программе"));
  QCOMPARE(scaled.BitBtn1->text(), QStringLiteral("OK"));
  QVERIFY(!scaled.BitBtn1->icon().isNull());  // the check-mark glyph resource is linked
}

void TForm2Test::memoShowsAllTextWithoutScrollBars() {
  QVERIFY(showActive());
  QPlainTextEdit* memo = form->Memo1;
  QVERIFY(!memo->verticalScrollBar()->isVisible());
  QVERIFY(!memo->horizontalScrollBar()->isVisible());
  QTextCursor end(memo->document());
  end.movePosition(QTextCursor::End);
  QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(), "the last line is cut off");

  // The blank area below the text shows Windows' default active-border color.
  const QImage shot = memo->viewport()->grab().toImage();
  const QPoint blank(shot.width() / 2, shot.height() - 3);
  QCOMPARE(QColor(shot.pixel(blank)), QColor(180, 180, 180));
}

void TForm2Test::helpMenu() {
  QMenuBar bar;
  const qt_window::Menus menus(&bar, design::kForm1);
  QMenu* const N3 = menus.menu("N3");
  QAction* const N4 = menus.entry("N4");
  QVERIFY(N3 && N4);
  QCOMPARE(bar.actions(), (QList<QAction*>{menus.menu("N1")->menuAction(),
                                           menus.menu("N5")->menuAction(), N3->menuAction()}));
  QCOMPARE(N3->objectName(), QStringLiteral("N3"));
  QCOMPARE(N3->title(), QStringLiteral("Справка"));  // no '&': no accelerator
  QCOMPARE(N3->actions(), QList<QAction*>{N4});
  QCOMPARE(N4->objectName(), QStringLiteral("N4"));
  QCOMPARE(N4->text(), QStringLiteral("О программе"));

  // Opened with the mouse, the entry triggers once.
  QSignalSpy triggered(N4, &QAction::triggered);
  bar.resize(300, bar.sizeHint().height());
  bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&bar));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(N3->menuAction()).center());
  QTRY_VERIFY(N3->isVisible());
  QTest::mouseClick(N3, Qt::LeftButton, {}, N3->actionGeometry(N4).center());
  QCOMPARE(triggered.count(), 1);
}

namespace {

// Help > About in `form`'s menu bar, clicked with the mouse.
void ClickHelpAbout(TForm1& form) {
  QTest::mouseClick(form.MainMenu1, Qt::LeftButton, {},
                    form.MainMenu1->actionGeometry(form.N3->menuAction()).center());
  QTRY_VERIFY(form.N3->isVisible());
  QTest::mouseClick(form.N3, Qt::LeftButton, {}, form.N3->actionGeometry(form.N4).center());
}

QList<TForm2*> AboutWindows() {
  QList<TForm2*> found;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* about = qobject_cast<TForm2*>(window)) found << about;
  return found;
}

}  // namespace

// The program's main window builds its About window when Help > About first
// runs; the one window then lives, hidden between showings, as long as the
// main window does, and behaves as one built at start-up.
void TForm2Test::builtByTheFirstHelpAboutAndKept() {
  form.reset();  // only the windows of this test
  QPointer<TForm2> built;
  {
    TForm1 main(computation::Separators{U'.', U','});
    main.show();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QCOMPARE(AboutWindows(), QList<TForm2*>{});
    QCOMPARE(main.aboutWindow(), nullptr);

    ClickHelpAbout(main);
    built = main.aboutWindow();
    QVERIFY(built);
    QCOMPARE(AboutWindows(), QList<TForm2*>{built.data()});
    QVERIFY(QTest::qWaitForWindowActive(built.data()));
    QVERIFY(!built->isModal());
    QVERIFY(built->parentWidget() == nullptr);  // not owned by the main window
    QCOMPARE(built->pos(), QPoint(338, 291));
    QCOMPARE(QApplication::focusWidget(), built->Memo1);

    // Hidden by OK with the focus left on the button; shown again, the same
    // window, with the focus where it was left.
    QTest::mouseClick(built->BitBtn1, Qt::LeftButton);
    QVERIFY(built->isHidden());
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    ClickHelpAbout(main);
    QCOMPARE(main.aboutWindow(), built.data());
    QCOMPARE(AboutWindows(), QList<TForm2*>{built.data()});
    QVERIFY(QTest::qWaitForWindowActive(built.data()));
    QCOMPARE(QApplication::focusWidget(), built->BitBtn1);

    // Minimising the main window takes it along, and back.
    main.showMinimized();
    QVERIFY(built->isHidden());
    main.showNormal();
    QVERIFY(built->isVisible());
    // Closing the main window hides it.
    main.close();
    QVERIFY(built->isHidden());
  }
  QVERIFY(!built);  // gone with the main window
  QCOMPARE(AboutWindows(), QList<TForm2*>{});
}

void TForm2Test::qtTextsInTheUsersLanguage() {
  QVERIFY(showActive());
  // A right click on the memo, as the window system delivers it: the menu of
  // a read-only text, with the names of its shortcuts.
  const QPoint at = form->Memo1->mapTo(form.get(), form->Memo1->rect().center());
  QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  menu->close();
  const bool russian = QLocale().language() == QLocale::Russian;
  const QStringList expected = russian ? QStringList{"&Копировать\tCtrl+C", "Выделить всё\tCtrl+A"}
                                       : QStringList{"&Copy\tCtrl+C", "Select All\tCtrl+A"};
  QCOMPARE(texts, expected);
  QCOMPARE(form->BitBtn1->text(), QStringLiteral("OK"));  // the program's own text
  QVERIFY(form->isVisible());
}

void TForm2Test::announcedAsADialog() {
  QVERIFY(showActive());
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
  QVERIFY(window);
  QCOMPARE(window->role(), QAccessible::Dialog);
  QCOMPARE(window->text(QAccessible::Name), QStringLiteral("О программе"));
  QVERIFY(!window->state().invisible);

  // Everything in it, found through the child lists as a screen reader finds it.
  const QHash<QObject*, QAccessibleInterface*> all = AccessibleTree(window);
  if (QTest::currentTestFailed()) return;
  auto find = [&](QObject* object) { return all.value(object); };
  QAccessibleInterface* memo = find(form->Memo1);
  QVERIFY2(memo, "the memo is not in the window's tree");
  QCOMPARE(memo->role(), QAccessible::EditableText);
  QVERIFY(memo->state().readOnly);
  QVERIFY(!memo->state().editable);
  QVERIFY(memo->state().focused);
  QVERIFY(memo->textInterface());
  QCOMPARE(memo->textInterface()->text(0, memo->textInterface()->characterCount()),
           form->Memo1->toPlainText());
  QAccessibleInterface* button = find(form->BitBtn1);
  QVERIFY2(button, "the button is not in the window's tree");
  QCOMPARE(button->role(), QAccessible::Button);
  QCOMPARE(button->text(QAccessible::Name), QStringLiteral("OK"));
  QVERIFY(button->state().focusable);
  QVERIFY(button->actionInterface());
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(form->isHidden());  // pressed as a screen reader presses it (animated)
}

void TForm2Test::memoFollowsADarkTheme() {
  const QPalette platform = QApplication::palette();
  QPalette dark = platform;
  dark.setColor(QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Text, QColor(0xdc, 0xdc, 0xdc));
  dark.setColor(QPalette::WindowText, QColor(0xdc, 0xdc, 0xdc));
  QApplication::setPalette(dark);
  TForm2 created(nullptr, 96);  // created under the dark theme
  QApplication::setPalette(platform);
  QApplication::setPalette(dark);  // and the theme changed while it lives
  for (TForm2* window : {&created, form.get()}) {
    // The memo takes the theme's field colors, the window its face color;
    // and so the memo's pixels show them.
    const QPalette memo = window->Memo1->palette();
    QCOMPARE(memo.color(QPalette::Base), QColor(0x1e, 0x1e, 0x1e));
    QCOMPARE(memo.color(QPalette::Text), QColor(0xdc, 0xdc, 0xdc));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));
    const QImage pixels = window->Memo1->grab().toImage();
    QCOMPARE(pixels.pixelColor(pixels.width() - 4, pixels.height() - 4), QColor(0x1e, 0x1e, 0x1e));
  }
  // Back to the light theme: the design's grey and black again.
  QApplication::setPalette(platform);
  QCOMPARE(form->palette().color(QPalette::Window), platform.color(QPalette::Button));
  QCOMPARE(form->Memo1->palette().color(QPalette::Base), QColor(180, 180, 180));
  QCOMPARE(form->Memo1->palette().color(QPalette::Text), QColor(0, 0, 0));
  const QImage pixels = form->Memo1->grab().toImage();
  QCOMPARE(pixels.pixelColor(pixels.width() - 4, pixels.height() - 4), QColor(180, 180, 180));
}

void TForm2Test::theFocusedButtonLooksFocused() {
  // The OK button's pixels with the focus in the memo, where the first
  // showing puts it, and in the button, where Tab and a click put it.
  QVERIFY(showActive());
  QCOMPARE(QApplication::focusWidget(), form->Memo1);
  const QImage unfocused = form->BitBtn1->grab().toImage();
  QTest::keyClick(form->Memo1, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), form->BitBtn1);
  const QImage byTab = form->BitBtn1->grab().toImage();
  QVERIFY2(byTab != unfocused, "the focused OK button looks like the unfocused one");
  QTest::keyClick(form->BitBtn1, Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), form->Memo1);
  QCOMPARE(form->BitBtn1->grab().toImage(), unfocused);
}

QTEST_MAIN(TForm2Test)
#include "tform2_test.moc"
