// The main window under a long, random but reproducible stream of real key
// and mouse events in both fields (its pastes include every text of the
// window's shared cases, tests/support/window_cases.h), and under pastes of
// very long and of non-ASCII texts. A monitor connected to both fields' textChanged, after
// the window's own handler, checks every change as it happens:
//   - a change of the field that has the focus is the user's edit; the field
//     keeps exactly that text and is red exactly when the text is rejected
//     (ReadNumber fails, or the value is out of the field's range, or the
//     angle is the pole at 90); after an acceptance the other field holds the
//     display text of the converted value, in black; after a rejection it is
//     as it was, text and color; after an overflow the error box is up, the
//     edited field is black and the other one as it was;
//   - a change of the other field is the program's write, at most one per edit.
// Now and then the stream also announces a change of the system's settings,
// with the locale of the environment switched between C and Russian, and the
// next results must use the separators the window then holds.
// After every event: typed characters and deletions did to the text what
// they do in any line edit (no character lost or replaced by the program),
// and an error box is up exactly when an overflow was raised; the test
// answers it with Enter, as a user would, and goes on.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QTest>

#include <memory>
#include <optional>
#include <random>
#include <span>
#include <string_view>

#include "computation/number_text.h"
#include "computation/separators.h"
#include "platform/fp_setting.h"
#include "platform/separators.h"
#include "qt/tform1.h"
#include "tests/support/field_oracle.h"
#include "tests/support/window_cases.h"

namespace {

struct State {
  QString text;
  QColor color;
  friend bool operator==(const State&, const State&) = default;
};

State StateOf(const QLineEdit* e) { return {e->text(), e->palette().color(QPalette::Text)}; }

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

QMessageBox* ErrorBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

}  // namespace

class StressTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  // What the monitor saw since the last event.
  int userEdits = 0;
  int programWrites = 0;
  int overflows = 0;
  QString failure;  // the first broken rule, with the state it was seen in
  // Over the whole run, to show what the stream exercised.
  int totalEdits = 0, totalAccepted = 0, totalRejected = 0, totalOverflows = 0, totalWrites = 0;
  State otherBefore;
  QByteArray savedLcAll;  // the environment's LC_ALL, put back at the end
  bool hadLcAll = false;

  QLineEdit* focused() const { return form->focusWidget() == form->Alfa ? form->Alfa : form->inv; }
  QLineEdit* otherOf(const QLineEdit* e) const { return e == form->Alfa ? form->inv : form->Alfa; }

  void fail(const QString& what, const QLineEdit* edited) {
    if (!failure.isEmpty()) return;
    failure = what + QStringLiteral(": edited %1 \"%2\" %3, other \"%4\" %5")
                         .arg(edited == form->Alfa ? "Alfa" : "inv", edited->text().left(80),
                              StateOf(edited).color.name(), otherOf(edited)->text().left(80),
                              StateOf(otherOf(edited)).color.name());
  }

  // Runs after the window's handler for every change of either field.
  void changed(QLineEdit* field) {
    if (field != focused()) {
      ++programWrites;
      ++totalWrites;
      return;
    }
    ++userEdits;
    ++totalEdits;
    QLineEdit* other = otherOf(field);
    const fields::testing::Verdict v = fields::testing::Expect(
        field == form->Alfa, field->text().toStdString(), form->separators());
    const QString shown = QString::fromStdString(v.other);
    if (v.overflow) {
      ++overflows;
      ++totalOverflows;
      if (StateOf(field).color != kBlack) fail("overflow leaves the field black", field);
      if (StateOf(other) != otherBefore) fail("overflow leaves the other field", field);
      if (!ErrorBox()) fail("overflow shows the error box", field);
    } else if (v.accepted) {
      ++totalAccepted;
      if (StateOf(field).color != kBlack) fail("accepted text is black", field);
      if (StateOf(other) != State{shown, kBlack}) fail("other field shows " + shown, field);
    } else {
      ++totalRejected;
      if (StateOf(field).color != kRed) fail("rejected text is red", field);
      if (StateOf(other) != otherBefore) fail("rejection leaves the other field", field);
    }
    otherBefore = StateOf(other);
  }

  // Answers the error box with Enter; it closes and goes away.
  void answerErrorBox() {
    QMessageBox* box = ErrorBox();
    if (!box) return;
    QCOMPARE(box->text(), QStringLiteral("Floating point overflow."));
    QPointer<QMessageBox> gone(box);
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  // Before an event: the state the monitor compares the other field with.
  void beginEvent() {
    userEdits = programWrites = overflows = 0;
    otherBefore = StateOf(otherOf(focused()));
  }

  // After an event: the monitor's verdict, the number of writes and the box.
  void endEvent(const QString& event) {
    QVERIFY2(failure.isEmpty(), qPrintable(event + ": " + failure));
    // One key makes one change of the edited field; a second one would be the
    // program writing over the user's text.
    QVERIFY2(userEdits <= 1, qPrintable(event + ": one change of the edited field"));
    QVERIFY2(programWrites <= userEdits, qPrintable(event + ": one write per edit at most"));
    QCOMPARE(ErrorBox() != nullptr, overflows > 0);
    answerErrorBox();
  }

  // A new window with the monitor attached, shown, active, focus in inv.
  void makeForm(computation::Separators separators) {
    failure.clear();
    totalEdits = totalAccepted = totalRejected = totalOverflows = totalWrites = 0;
    form.reset();
    form = std::make_unique<TForm1>(separators);
    for (QLineEdit* e : {form->inv, form->Alfa})
      connect(e, &QLineEdit::textChanged, this, [this, e] { changed(e); });
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form->inv);
  }

  void paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }

 private slots:
  void initTestCase() {
    platform::ApplyFloatingPointSetting();
    savedLcAll = qgetenv("LC_ALL");
    hadLcAll = qEnvironmentVariableIsSet("LC_ALL");
    // The offscreen platform warns each time a fixed-size window is shown;
    // the stream shows the error box often, so that one warning is dropped.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
          if (!message.contains(QLatin1String("propagateSizeHints")))
            previous(type, context, message);
        });
  }

  void cleanupTestCase() {
    if (hadLcAll)
      qputenv("LC_ALL", savedLcAll);
    else
      qunsetenv("LC_ALL");
  }

  void init() { makeForm({U'.', U','}); }

  void cleanup() {
    answerErrorBox();
    form.reset();
  }

  void longAndForeignPastes_data();
  void longAndForeignPastes();
  void randomEvents_data();
  void randomEvents();
};

void StressTest::longAndForeignPastes_data() {
  QTest::addColumn<bool>("intoAlfa");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("edited");  // what the field holds: at most 32767 characters
  QTest::addColumn<bool>("red");
  QTest::addColumn<bool>("box");
  // The other field afterwards: the design's initial text ("1.00" in inv, ""
  // in Alfa), or what the field's value converts to (from MPFR: the angle of
  // 1 is 64.8742°, inv(45°) is 0.214602).
  QTest::addColumn<QString>("other");

  const QString zeros = QString(32766, '0');
  QTest::newRow("32767 digits reading 1")
      << false << zeros + "1" << zeros + "1" << false << false << "64.87";
  QTest::newRow("32767 digits, an angle of 45")
      << true << QString(32765, '0') + "45" << QString(32765, '0') + "45" << false << false
      << "0.21";
  QTest::newRow("32767 nines overflow while read")
      << false << QString(32767, '9') << QString(32767, '9') << false << true << "";
  QTest::newRow("one more than the edit holds: cut")
      << true << zeros + "05" << zeros + "0" << false << false << "0.00";
  QTest::newRow("the cut leaves a number")
      << false << zeros + "1x" << zeros + "1" << false << false << "64.87";
  QTest::newRow("a long text that is no number")
      << false << QString(20000, '1') + "x" << QString(20000, '1') + "x" << true << false << "";
  QTest::newRow("Cyrillic and signs") << true << QStringLiteral("угол ≈ 45°")
                                      << QStringLiteral("угол ≈ 45°") << true << false << "1.00";
  QTest::newRow("Arabic-Indic digits")
      << false << QStringLiteral("٤٥") << QStringLiteral("٤٥") << true << false << "";
  QTest::newRow("full-width digits")
      << true << QStringLiteral("４５") << QStringLiteral("４５") << true << false << "1.00";
  QTest::newRow("non-breaking space before 5")
      << false << QStringLiteral("\u00A05") << QStringLiteral("\u00A05") << true << false << "";
  QTest::newRow("astral characters")
      << true << QStringLiteral("𝟒𝟓😀") << QStringLiteral("𝟒𝟓😀") << true << false << "1.00";
  QTest::newRow("overflow in Alfa") << true << "1e5000"
                                    << "1e5000" << false << true << "1.00";
  QTest::newRow("infinity in inv") << false << "1e5120"
                                   << "1e5120" << true << false << "";
}

void StressTest::longAndForeignPastes() {
  QFETCH(bool, intoAlfa);
  QFETCH(QString, pasted);
  QFETCH(QString, edited);
  QFETCH(bool, red);
  QFETCH(bool, box);
  QFETCH(QString, other);

  QLineEdit* field = intoAlfa ? form->Alfa : form->inv;
  if (intoAlfa) QTest::keyClick(form->inv, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), field);
  beginEvent();
  paste(field, pasted);
  QCOMPARE(field->text(), edited);
  QCOMPARE(otherOf(field)->text(), other);
  QCOMPARE(StateOf(field).color, red ? kRed : kBlack);
  QCOMPARE(ErrorBox() != nullptr, box);
  endEvent("paste");

  // The program answers the next key as before.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  beginEvent();
  QTest::keyClick(field, Qt::Key_2);
  QCOMPARE(field->text(), QStringLiteral("2"));
  // The angle of 2 is 73.0173°, inv(2°) 1.42e-05.
  QCOMPARE(otherOf(field)->text(), intoAlfa ? QStringLiteral("0.00") : QStringLiteral("73.02"));
  endEvent("a key after the paste");
}

void StressTest::randomEvents_data() {
  QTest::addColumn<unsigned>("seed");  // fixed: every run sends the same events
  QTest::addColumn<char32_t>("decimal");
  QTest::addColumn<char32_t>("thousands");
  // With "." the window's own results are readable texts, the case in which
  // a converted-back result could overwrite the user's text.
  QTest::newRow("'.' and ','") << 20261220u << U'.' << U',';
  // The Russian setting: D "," and T U+202F, as glibc gives them.
  QTest::newRow("',' and U+202F") << 4u << U',' << U'\u202F';
}

void StressTest::randomEvents() {
  QFETCH(unsigned, seed);
  QFETCH(char32_t, decimal);
  QFETCH(char32_t, thousands);
  makeForm({decimal, thousands});
  if (QTest::currentTestFailed()) return;
  // INVOLUTE_STRESS_SEED=n shifts every row's seed by n: another stream, as
  // reproducible, for a longer search by hand.
  seed += static_cast<unsigned>(qEnvironmentVariableIntValue("INVOLUTE_STRESS_SEED"));
  std::mt19937 random(seed);
  bool russian = false;
  int settingsChanges = 0;
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const QString keys = QStringLiteral("01234567890123456789.....eE--+ ,");
  QStringList pastes = {"0.05", "4.01", "-0",  ".",         "e5",      " 5", "1e5000",
                        "угол", "½",    "\t5", "0.0000001", "1e-5000", ""};
  // And every text of the window's shared cases.
  for (const std::span<const fields::testing::KeyCase> cases :
       {std::span<const fields::testing::KeyCase>(fields::testing::kTypedCases),
        std::span<const fields::testing::KeyCase>(fields::testing::kRejectedCases)})
    for (const fields::testing::KeyCase& row : cases)
      if (row.keys.find('\b') == std::string_view::npos)
        pastes << QString::fromUtf8(row.keys.data(), static_cast<qsizetype>(row.keys.size()));

  for (int n = 0; n < 10000; ++n) {
    QLineEdit* field = focused();
    const QString before = field->text();
    const int cursor = field->cursorPosition();
    const bool selection = field->hasSelectedText();
    QString expected;  // what a line edit makes of the key, where that is plain
    QString event;
    beginEvent();

    const int kind = pick(100);
    if (kind < 45) {
      const QChar c = keys[pick(keys.size())];
      event = QStringLiteral("key '%1'").arg(c);
      if (!selection && before.size() < field->maxLength())
        expected = QString(before).insert(cursor, c);
      QTest::keyClick(field, c.toLatin1());
    } else if (kind < 57) {
      event = "Backspace";
      if (!selection && cursor > 0 && before[cursor - 1].unicode() < 128)
        expected = QString(before).remove(cursor - 1, 1);
      QTest::keyClick(field, Qt::Key_Backspace);
    } else if (kind < 63) {
      event = "Delete";
      if (!selection && cursor < before.size() && before[cursor].unicode() < 128)
        expected = QString(before).remove(cursor, 1);
      QTest::keyClick(field, Qt::Key_Delete);
    } else if (kind < 71) {
      // clang-format off
      static const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
      } moves[] = {
          {.key = Qt::Key_Left, .modifiers = Qt::NoModifier},
          {.key = Qt::Key_Right, .modifiers = Qt::NoModifier},
          {.key = Qt::Key_Home, .modifiers = Qt::NoModifier},
          {.key = Qt::Key_End, .modifiers = Qt::NoModifier},
          {.key = Qt::Key_Left, .modifiers = Qt::ShiftModifier},
          {.key = Qt::Key_Home, .modifiers = Qt::ShiftModifier},
          {.key = Qt::Key_A, .modifiers = Qt::ControlModifier},
      };
      // clang-format on
      const auto& [key, modifiers] = moves[pick(std::size(moves))];
      event = "move";
      expected = before;
      QTest::keyClick(field, key, modifiers);
    } else if (kind < 79) {
      event = "undo";
      QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    } else if (kind < 81) {
      event = "redo";
      QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (kind < 88) {
      const QString text = pastes[pick(pastes.size())];
      event = "paste \"" + text + "\"";
      QApplication::clipboard()->setText(text);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (kind < 89) {
      russian = !russian;
      event = russian ? "settings change to ru_RU" : "settings change to C";
      ++settingsChanges;
      qputenv("LC_ALL", russian ? "ru_RU.UTF-8" : "C");
      QEvent change(QEvent::LocaleChange);
      QCoreApplication::sendEvent(qApp, &change);
      QVERIFY2(form->separators() == platform::ReloadSeparators(),
               "the window reloads the separators");
      expected = before;
    } else {
      QLineEdit* other = otherOf(field);
      switch (pick(3)) {
        case 0:
          event = "Tab";
          QTest::keyClick(field, Qt::Key_Tab);
          break;
        case 1:
          event = "Shift+Tab";
          QTest::keyClick(field, Qt::Key_Backtab, Qt::ShiftModifier);
          break;
        default:
          event = "click";
          QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier,
                            QPoint(4 + pick(40), other->height() / 2));
          break;
      }
      expected = before;  // switching changes no text
      QCOMPARE(focused(), other);
      QCOMPARE(QApplication::focusWidget(), other);
    }
    event = QStringLiteral("event %1, %2 in %3 \"%4\"")
                .arg(n)
                .arg(event, field == form->Alfa ? "Alfa" : "inv", before);
    if (!expected.isNull())
      QVERIFY2(field->text() == expected, qPrintable(event + " gave \"" + field->text() + '"'));
    if (kind < 45 && !expected.isNull())
      QVERIFY2(field->cursorPosition() == cursor + 1,
               qPrintable(event + ": the caret follows the typed key"));
    endEvent(event);
    if (QTest::currentTestFailed()) return;
  }
  qInfo("%d edits: %d accepted, %d rejected, %d overflows; %d texts written; %d settings changes",
        totalEdits, totalAccepted, totalRejected, totalOverflows, totalWrites, settingsChanges);
  QVERIFY(totalAccepted > 0 && totalRejected > 0 && totalOverflows > 0);
}

QTEST_MAIN(StressTest)
#include "stress_test.moc"
