// The main window's layout at the screen's dpi, which the test's environment
// sets (96 by default on the offscreen platform, 120 through its
// configuration file); TFORM1_TEST_DPI names the one expected.
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <memory>

#include "qt/tform1.h"

class TForm1LayoutTest : public QObject {
  Q_OBJECT
 public:
  static void initMain() { TForm1::prepareScaling(); }

 private slots:
  void initTestCase();
  void cleanupTestCase() { form_.reset(); }
  void windowIsTheScaledDesign();
  void controlsSitWhereTheDesignPutsThem_data();
  void controlsSitWhereTheDesignPutsThem();
  void fontsScaleWithTheDesign();

 private:
  bool at120() const { return dpi_ == 120; }
  int dpi_ = 0;
  std::unique_ptr<TForm1> form_;
};

void TForm1LayoutTest::initTestCase() {
  dpi_ = qEnvironmentVariableIntValue("TFORM1_TEST_DPI");
  QVERIFY2(dpi_ == 96 || dpi_ == 120, "TFORM1_TEST_DPI must be 96 or 120");
  // The rule sees the screen's own dpi: Qt scales nothing by itself here.
  QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), dpi_);
  QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0);
  form_ = std::make_unique<TForm1>(computation::Separators{});
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void TForm1LayoutTest::windowIsTheScaledDesign() {
  const int menu = form_->MainMenu1->height();
  QVERIFY(menu > 0);
  QCOMPARE(form_->MainMenu1->geometry().topLeft(), QPoint(0, 0));
  // The client area, menu bar not included, status bar included.
  const QSize client = at120() ? QSize(455, 204) : QSize(370, 166);
  QCOMPARE(QSize(form_->width(), form_->height() - menu), client);
  // Fixed size, at the designed place on the screen (which is not scaled).
  QCOMPARE(form_->minimumSize(), form_->maximumSize());
  QCOMPARE(form_->frameGeometry().topLeft(), QPoint(274, 144));
  const Qt::WindowFlags flags = form_->windowFlags();
  QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
  QVERIFY(flags & Qt::WindowMinimizeButtonHint);
  QVERIFY(flags & Qt::WindowSystemMenuHint);
  QVERIFY(flags & Qt::WindowCloseButtonHint);
  // The status bar along the bottom of the client area: 19 high at 120 dpi.
  const int status = at120() ? 19 : 15;
  QCOMPARE(form_->StatusBar1->geometry(),
           QRect(0, menu + client.height() - status, client.width(), status));
  QCOMPARE(form_->palette().color(QPalette::Window),
           QGuiApplication::palette().color(QPalette::Button));
}

void TForm1LayoutTest::controlsSitWhereTheDesignPutsThem_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("rect96");
  QTest::addColumn<QRect>("rect120");  // the design; at 96 each figure is MulDiv(v, 13, 16)
  // An empty size: the label's own size for its text.
  QTest::newRow("Panel1") << "Panel1" << QRect(0, 0, 369, 145) << QRect(0, 0, 454, 178);
  QTest::newRow("Panel2") << "Panel2" << QRect(0, 0, 369, 145) << QRect(0, 0, 454, 178);
  QTest::newRow("Edit1") << "Edit1" << QRect(160, 64, 121, 20) << QRect(197, 79, 149, 24);
  QTest::newRow("Button1") << "Button1" << QRect(256, 30, 97, 25) << QRect(315, 37, 119, 31);
  QTest::newRow("inv") << "inv" << QRect(192, 64, 121, 20) << QRect(236, 79, 149, 24);
  QTest::newRow("Alfa") << "Alfa" << QRect(192, 96, 121, 20) << QRect(236, 118, 149, 24);
  QTest::newRow("Label1") << "Label1" << QRect(16, 64, 0, 0) << QRect(20, 79, 0, 0);
  QTest::newRow("Label3") << "Label3" << QRect(120, 32, 0, 0) << QRect(148, 39, 0, 0);
  QTest::newRow("Label4") << "Label4" << QRect(40, 64, 0, 0) << QRect(49, 79, 0, 0);
  QTest::newRow("Label5") << "Label5" << QRect(40, 8, 0, 0) << QRect(49, 10, 0, 0);
  QTest::newRow("Label7") << "Label7" << QRect(128, 96, 0, 0) << QRect(158, 118, 0, 0);
  QTest::newRow("Label8") << "Label8" << QRect(320, 96, 0, 0) << QRect(394, 118, 0, 0);
}

void TForm1LayoutTest::controlsSitWhereTheDesignPutsThem() {
  QFETCH(QString, control);
  QFETCH(QRect, rect96);
  QFETCH(QRect, rect120);
  const QHash<QString, QWidget*> controls{
      {"Panel1", form_->Panel1},   {"Panel2", form_->Panel2}, {"Edit1", form_->Edit1},
      {"Button1", form_->Button1}, {"inv", form_->inv},       {"Alfa", form_->Alfa},
      {"Label1", form_->Label1},   {"Label3", form_->Label3}, {"Label4", form_->Label4},
      {"Label5", form_->Label5},   {"Label7", form_->Label7}, {"Label8", form_->Label8}};
  QWidget* widget = controls.value(control);
  QRect expected = at120() ? rect120 : rect96;
  if (expected.isEmpty()) expected.setSize(widget->sizeHint());
  QCOMPARE(widget->geometry(), expected);
}

void TForm1LayoutTest::fontsScaleWithTheDesign() {
  // The face shown is the one the system shows for the design's face (on
  // Linux without Microsoft's fonts: Liberation Sans for Arial, the desktop's
  // sans-serif for MS Sans Serif), whichever family the font names.
  const auto shownFamily = [](const char* face) {
    QFont font(QString::fromLatin1(face));
    font.setStyleHint(QFont::SansSerif);
    return QFontInfo(font).family();
  };
  // The form's font: 14 px at 120 dpi scaled by the dpi; the labels' 17 px
  // by the design text height over 16.
  const int formPixels = at120() ? 14 : 11;
  const int labelPixels = at120() ? 17 : 14;
  for (QWidget* w : {static_cast<QWidget*>(form_->inv), static_cast<QWidget*>(form_->Alfa),
                     static_cast<QWidget*>(form_->Edit1), static_cast<QWidget*>(form_->Button1)}) {
    QCOMPARE(w->font().pixelSize(), formPixels);
    QCOMPARE(QFontInfo(w->font()).family(), shownFamily("MS Sans Serif"));
  }
  for (QLabel* label : form_->findChildren<QLabel*>()) {
    QCOMPARE(label->font().pixelSize(), labelPixels);
    QCOMPARE(QFontInfo(label->font()).family(), shownFamily("Arial"));
    QCOMPARE(label->font().bold(), label == form_->Label3 || label == form_->Label6);
  }
  // The menu bar and the status bar keep the desktop's own font, named by
  // the family Qt shows it in, and follow a change of it.
  const QFont desktop = QApplication::font();
  for (QWidget* w :
       {static_cast<QWidget*>(form_->MainMenu1), static_cast<QWidget*>(form_->StatusBar1)}) {
    QCOMPARE(w->font().family(), QFontInfo(desktop).family());
    QCOMPARE(w->font().pointSizeF(), desktop.pointSizeF());
  }
  QFont larger = desktop;
  larger.setPointSizeF(desktop.pointSizeF() + 3);
  QApplication::setFont(larger);
  const auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
  QCOMPARE(form_->MainMenu1->font().pointSizeF(), larger.pointSizeF());
  QCOMPARE(form_->MainMenu1->font().family(), QFontInfo(larger).family());
}

QTEST_MAIN(TForm1LayoutTest)
#include "tform1_layout_test.moc"
