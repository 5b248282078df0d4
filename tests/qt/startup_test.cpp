// What start-up costs beyond creating the main window: nothing that the
// windows do not show. The test process starts as the program does, so the
// first test sees exactly what start-up loads.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include "qt/tform1.h"
#include "qt/tform2.h"

namespace {

// The image format plugins mapped into this process, one path a line.
[[maybe_unused]] QString MappedImageFormatPlugins() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringLiteral("?");
  QStringList plugins;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const int at = line.indexOf("/imageformats/");
    if (at < 0) continue;
    const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
    if (!plugins.contains(path)) plugins << path;
  }
  return plugins.join(u'\n');
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT
 public:
  static void initMain() { TForm1::prepareScaling(); }

 private slots:
  // First: nothing before it has read an image.
  void startsWithoutImageFormatPlugins();
  void programIconHasTheTitleAndTaskBarSizesOnly();
  void programIconShowsTheDrawing();
  void everyMainWindowSharesOneApplicationStyle();
  void aStyleSheetLiesOverTheApplicationStyle();
  void menuBarStaysInTheWindowWithoutAskingForAGlobalMenu();
};

void StartupTest::startsWithoutImageFormatPlugins() {
#ifndef Q_OS_LINUX
  QSKIP("reads /proc/self/maps");
#endif
  // As main() starts: the icon, the main window shown and painted.
  QApplication::setWindowIcon(TForm1::programIcon());
  TForm1 form(computation::Separators{U'.', U','});
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCoreApplication::processEvents();
  // Nothing of the About window yet: Help > About builds it.
  QCOMPARE(form.aboutWindow(), nullptr);
  form.N4Click();
  TForm2* about = form.aboutWindow();
  QVERIFY(about);
  QVERIFY(QTest::qWaitForWindowExposed(about));
  QCoreApplication::processEvents();
  // PNGs are read without asking every plugin whether it knows the format,
  // and the menu bar's never-shown extension button has no icon to read.
  QCOMPARE(MappedImageFormatPlugins(), QString());
  QVERIFY(!about->BitBtn1->icon().isNull());
  const auto* extension =
      form.MainMenu1->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  QVERIFY(extension);
  QVERIFY(extension->icon().isNull());
  QVERIFY(extension->isHidden());  // two menus in a fixed window: never shown
}

void StartupTest::programIconHasTheTitleAndTaskBarSizesOnly() {
  // 128 and 256 px belong to the icon theme: decoded and sent to the window
  // system with every window, they would double the icon's start-up cost.
  const QIcon icon = TForm1::programIcon();
  QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}}));
}

void StartupTest::programIconShowsTheDrawing() {
  // The pixels the executable carries are the committed PNGs', exactly.
  const QIcon icon = TForm1::programIcon();
  for (const int size : {16, 24, 32, 48}) {
    const QString png = QStringLiteral(INVOLUTE_ICONS_DIR "/involute-%1.png").arg(size);
    QImageReader reader(png, "png");
    const QImage drawing = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(!drawing.isNull(), qPrintable(png));
    const QImage shown =
        icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(shown.size(), QSize(size, size));
    QVERIFY2(shown == drawing, qPrintable(QStringLiteral("%1 px differs").arg(size)));
  }
}

void StartupTest::everyMainWindowSharesOneApplicationStyle() {
  TForm1 first(computation::Separators{});
  QStyle* const style = QApplication::style();
  TForm1 second(computation::Separators{});
  QCOMPARE(QApplication::style(), style);  // not wrapped again per window
  QCOMPARE(second.inv->style(), style);
  QCOMPARE(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, second.inv), 500);
  // A widget without a tool-tip keeps the platform style's delay.
  const auto* proxy = qobject_cast<QProxyStyle*>(style);
  QVERIFY(proxy);
  QLineEdit plain;
  QCOMPARE(style->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &plain),
           proxy->baseStyle()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, &plain));
}

void StartupTest::aStyleSheetLiesOverTheApplicationStyle() {
  TForm1 first(computation::Separators{});
  qApp->setStyleSheet(QStringLiteral("QLineEdit { color: black; }"));
  QStyle* const sheet = QApplication::style();
  {
    TForm1 second(computation::Separators{});
    QCOMPARE(QApplication::style(), sheet);  // the style under the sheet is already there
    QCOMPARE(second.inv->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, second.inv),
             500);
  }
  qApp->setStyleSheet(QString());
  QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, first.inv),
           500);
}

void StartupTest::menuBarStaysInTheWindowWithoutAskingForAGlobalMenu() {
  // Qt asks the session bus for a global menu bar, synchronously, whenever a
  // menu bar is created without this attribute.
  TForm1 form(computation::Separators{});
  QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
  QVERIFY(!form.MainMenu1->isNativeMenuBar());
  QCOMPARE(form.menuBar(), form.MainMenu1);
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
