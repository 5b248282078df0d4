// The Field over a QLineEdit in the real main window, driven by real keys:
// each key leaves both fields in the color last asked for, at the cost of
// one palette change for a field whose color changed and none otherwise.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "computation/separators.h"
#include "qt/tform1.h"

namespace {

// Counts the palette changes of one widget.
class PaletteChanges final : public QObject {
 public:
  explicit PaletteChanges(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PaletteChange) ++count;
    return false;
  }
};

const QString kBlack = QStringLiteral("#000000");
const QString kRed = QStringLiteral("#ff0000");

QString ColorOf(const QLineEdit* edit) {
  if (!edit->testAttribute(Qt::WA_SetPalette)) return QStringLiteral("inherited");
  return edit->palette().color(QPalette::Text).name();
}

// Replaces the field's text by typing `text` into it, one key at a time.
void TypeAfresh(QLineEdit* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  for (const QChar c : text) QTest::keyClicks(edit, QString(c));
}

}  // namespace

class QtFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void oneKeyChangesEachFieldsPaletteAtMostOnce_data();
  void oneKeyChangesEachFieldsPaletteAtMostOnce();
};

void QtFieldTest::oneKeyChangesEachFieldsPaletteAtMostOnce_data() {
  QTest::addColumn<bool>("inAlfa");     // typed into Alfa, else into inv
  QTest::addColumn<QString>("before");  // typed first, key by key
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("typedColor");
  QTest::addColumn<QString>("otherColor");
  QTest::addColumn<int>("typedChanges");
  QTest::addColumn<int>("otherChanges");
  // Black, then red, in one handler: red already, so no change.
  QTest::newRow("rejected again") << true << "1,5" << int('5') << kRed << kBlack << 0 << 0;
  QTest::newRow("rejected first") << true << "1" << int(',') << kRed << kBlack << 1 << 0;
  QTest::newRow("accepted again") << true << "1," << int(Qt::Key_Backspace) << kBlack << kBlack << 1
                                  << 0;
  // The result written into the other field, black already.
  QTest::newRow("angle accepted") << true << "89.9" << int('9') << kBlack << kBlack << 0 << 0;
  QTest::newRow("involute accepted") << false << "0.0" << int('4') << kBlack << kBlack << 0 << 0;
}

void QtFieldTest::oneKeyChangesEachFieldsPaletteAtMostOnce() {
  QFETCH(bool, inAlfa);
  QFETCH(QString, before);
  QFETCH(int, key);
  QFETCH(QString, typedColor);
  QFETCH(QString, otherColor);
  QFETCH(int, typedChanges);
  QFETCH(int, otherChanges);
  TForm1 form(computation::Separators{U'.', U','});
  form.show();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QLineEdit* typed = inAlfa ? form.Alfa : form.inv;
  QLineEdit* other = inAlfa ? form.inv : form.Alfa;
  typed->setFocus();
  TypeAfresh(typed, before);
  QCOMPARE(typed->text(), before);

  auto* typedCount = new PaletteChanges(typed);
  auto* otherCount = new PaletteChanges(other);
  if (key == Qt::Key_Backspace)
    QTest::keyClick(typed, Qt::Key_Backspace);
  else
    QTest::keyClick(typed, char(key));
  QCOMPARE(ColorOf(typed), typedColor);
  QCOMPARE(ColorOf(other), otherColor);
  QCOMPARE(typedCount->count, typedChanges);
  QCOMPARE(otherCount->count, otherChanges);
}

QTEST_MAIN(QtFieldTest)
#include "qt_field_test.moc"
