// The PNG icon: which file serves which size, read on first need and kept.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include "qt/png_icon.h"

namespace {

// Writes a square PNG of one color; returns its path as the icon takes it.
QByteArray WritePng(const QTemporaryDir& dir, const char* name, int size, QColor color) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(color);
  const QString path = dir.filePath(QString::fromLatin1(name));
  // qFatal ends the whole run, as no test could say anything useful without its pictures.
  if (!image.save(path, "PNG")) qFatal("cannot write %s", qPrintable(path));
  return QFile::encodeName(path);
}

// The pictures have one color throughout, so the centre names the file that was used, and it lies
// away from the edges, where scaling could blend. For 16 px it is pixel (8, 8).
QColor CentreOf(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage();
  return image.pixelColor(image.width() / 2, image.height() / 2);
}

}  // namespace

class PngIconTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  // These own the encoded paths whose constData() the tests hand to IconFromPngs. Each file has
  // its own color, so a color tells which file was served.
  QByteArray red16_, green24_, blue48_;

 private slots:
  void initTestCase() {
    // A failure in initTestCase keeps QTest from running the tests that need the directory.
    QVERIFY(dir_.isValid());
    red16_ = WritePng(dir_, "red-16.png", 16, Qt::red);
    green24_ = WritePng(dir_, "green-24.png", 24, Qt::green);
    blue48_ = WritePng(dir_, "blue-48.png", 48, Qt::blue);
  }

  void sizesServed_data();
  void sizesServed();
  void readWhenFirstNeededAndKept();
  void aFileThatIsNotAPngGivesNoPixmap();
  void disabledIsTheStylesRendering();
};

// The smallest file that is at least as large as the size asked for serves it: 20 takes the 24,
// and 32 takes the 48. Above the largest, the pixmap stays at the file's size, so 64 gives 48.
void PngIconTest::sizesServed_data() {
  QTest::addColumn<int>("asked");
  QTest::addColumn<int>("size");
  QTest::addColumn<QColor>("color");
  QTest::newRow("16: its own file") << 16 << 16 << QColor(Qt::red);
  QTest::newRow("8: below the smallest, 16 scaled down") << 8 << 8 << QColor(Qt::red);
  QTest::newRow("20: between, the 24 scaled down") << 20 << 20 << QColor(Qt::green);
  QTest::newRow("24: its own file") << 24 << 24 << QColor(Qt::green);
  QTest::newRow("32: the 48 scaled down, not the 24 scaled up") << 32 << 32 << QColor(Qt::blue);
  QTest::newRow("64: above the largest, never larger than 48") << 64 << 48 << QColor(Qt::blue);
}

void PngIconTest::sizesServed() {
  QFETCH(int, asked);
  QFETCH(int, size);
  QFETCH(QColor, color);
  // Given out of order and with a file that does not exist, which is left out.
  const QByteArray missing = QFile::encodeName(dir_.filePath("missing-32.png"));
  const QIcon icon = qt_window::IconFromPngs({{blue48_.constData(), 48},
                                              {missing.constData(), 32},
                                              {red16_.constData(), 16},
                                              {green24_.constData(), 24}});
  QVERIFY(!icon.isNull());
  // The sizes come back in ascending order whatever the order given. The missing 32 is absent,
  // which is why the row asking for 32 gets the blue 48.
  QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {48, 48}}));
  QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(size, size));
  const QPixmap pixmap = icon.pixmap(QSize(asked, asked));
  QCOMPARE(pixmap.size(), QSize(size, size));
  QCOMPARE(CentreOf(pixmap), color);

  // Painted, as a button paints its glyph.
  QImage canvas(asked, asked, QImage::Format_ARGB32);
  // White is none of the three file colors, so a paint call that draws nothing fails the
  // comparison.
  canvas.fill(Qt::white);
  {
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
  }
  QCOMPARE(canvas.pixelColor(asked / 2, asked / 2), color);
}

void PngIconTest::readWhenFirstNeededAndKept() {
  const QByteArray file = WritePng(dir_, "changing-16.png", 16, Qt::red);
  const QByteArray gone = WritePng(dir_, "gone-32.png", 32, Qt::red);
  const QIcon icon = qt_window::IconFromPngs({{file.constData(), 16}, {gone.constData(), 32}});
  // Nothing read yet: what the files hold when a pixmap is first asked for counts.
  WritePng(dir_, "changing-16.png", 16, Qt::green);
  // The file existed when the icon was made, so 32 stays among its sizes, unlike a file that was
  // missing from the start.
  QVERIFY(QFile::remove(QFile::decodeName(gone)));
  QCOMPARE(CentreOf(icon.pixmap(16, 16)), QColor(Qt::green));
  QVERIFY(icon.pixmap(32, 32).isNull());  // listed, but gone before it was read
  QCOMPARE(icon.availableSizes().size(), 2);
  // Read once: a later change of the file is not seen, by copies of the icon neither.
  WritePng(dir_, "changing-16.png", 16, Qt::blue);
  QCOMPARE(CentreOf(icon.pixmap(16, 16)), QColor(Qt::green));
  QIcon copy = icon;
  // A plain copy shares the icon's data; detaching gives it an engine of its own, so this checks
  // that the pixels already read go along.
  copy.detach();
  QCOMPARE(CentreOf(copy.pixmap(16, 16)), QColor(Qt::green));
}

void PngIconTest::aFileThatIsNotAPngGivesNoPixmap() {
  const QString path = dir_.filePath("text-16.png");
  QFile text(path);
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("not a picture");
  text.close();
  const QByteArray name = QFile::encodeName(path);
  const QIcon icon = qt_window::IconFromPngs({{name.constData(), 16}});
  // The size is listed from the number given and the file's existence, before any decoding; only
  // asking for the pixmap shows that the contents are no picture.
  QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(16, 16)});
  QVERIFY(icon.pixmap(16, 16).isNull());

  const QIcon none = qt_window::IconFromPngs({});
  QVERIFY(none.isNull());
  QVERIFY(none.pixmap(16, 16).isNull());
}

void PngIconTest::disabledIsTheStylesRendering() {
  const QIcon icon = qt_window::IconFromPngs({{red16_.constData(), 16}});
  const QPixmap normal = icon.pixmap(16, 16);
  QStyleOption option;
  option.palette = QGuiApplication::palette();
  for (const QIcon::Mode mode : {QIcon::Disabled, QIcon::Selected}) {
    // The expected picture is made from the normal pixmap by the style itself, so the test holds
    // under whichever style is in use.
    const QImage expected =
        QApplication::style()->generatedIconPixmap(mode, normal, &option).toImage();
    QCOMPARE(icon.pixmap(QSize(16, 16), mode).toImage(), expected);
  }
  QCOMPARE(icon.pixmap(QSize(16, 16), QIcon::Active).toImage(), normal.toImage());
  // Without this, a style that returned the pixmap unchanged would let the Disabled comparison
  // above pass without proving anything.
  QVERIFY(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage() != normal.toImage());
}

QTEST_MAIN(PngIconTest)
#include "png_icon_test.moc"
