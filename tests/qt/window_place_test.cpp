// Where the two windows stand on the screen. With a window manager: the
// outer frame's top-left corner at the designed place, as the window manager
// itself reports it (xwininfo -frame), not only as Qt believes it (run by
// under_openbox.sh on a private Xvfb managed by openbox). On a screen too
// small for the designed places (QT_SCALE_FACTOR=3 on 1600x1200): within its
// available area, moved no further than that needs.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include "design/forms.h"
#include "qt/tform1.h"
#include "qt/tform2.h"

namespace {

// xwininfo's report on the X window `id` (with -tree: its parent and
// children); empty when it cannot be read.
QString XWinInfo(const QString& id, bool tree) {
  QProcess xwininfo;
  QStringList args{QStringLiteral("-id"), id};
  if (tree) args.prepend(QStringLiteral("-tree"));
  xwininfo.start(QStringLiteral("xwininfo"), args);
  if (!xwininfo.waitForFinished(5000) || xwininfo.exitCode() != 0) return {};
  return QString::fromLocal8Bit(xwininfo.readAllStandardOutput());
}

QString Field(const QString& report, const QString& pattern) {
  return QRegularExpression(pattern).match(report).captured(1);
}

// The top-left corner on the screen of the outermost window around `window`
// below the root, i.e. the frame a reparenting window manager put around it,
// read from the X server; (-1, -1) when it cannot be read.
QPoint FrameCorner(const QWidget& window) {
  QString id = QStringLiteral("0x") + QString::number(window.winId(), 16);
  for (int depth = 0; depth < 8; ++depth) {
    const QString tree = XWinInfo(id, true);
    const QString root = Field(tree, QStringLiteral("Root window id: (0x[0-9a-f]+)"));
    const QString parent = Field(tree, QStringLiteral("Parent window id: (0x[0-9a-f]+)"));
    if (root.isEmpty() || parent.isEmpty()) return {-1, -1};
    if (parent == root) {
      const QString info = XWinInfo(id, false);
      bool okX = false, okY = false;
      const int x = Field(info, QStringLiteral("Absolute upper-left X:\\s+(-?\\d+)")).toInt(&okX);
      const int y = Field(info, QStringLiteral("Absolute upper-left Y:\\s+(-?\\d+)")).toInt(&okY);
      return okX && okY ? QPoint(x, y) : QPoint(-1, -1);
    }
    id = parent;
  }
  return {-1, -1};
}

// The window manager has framed `window`: Qt knows a frame around it.
bool Framed(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

}  // namespace

class WindowPlaceTest : public QObject {
  Q_OBJECT
 public:
  static void initMain() { TForm1::prepareScaling(); }

 private slots:
  void framesStandAtTheDesignedPlaces();
  void framesStayWithinASmallScreen();
};

void WindowPlaceTest::framesStandAtTheDesignedPlaces() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    QSKIP("needs an X server with a window manager (tests/qt/under_openbox.sh)");
  if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
    QSKIP("xwininfo (x11-utils) is not installed");
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (screen.width() < 1000 || screen.height() < 700) QSKIP("the screen is too small");
  // As the program starts: both windows created, the main one shown; the
  // About window shown from the Help menu.
  TForm1 form(computation::Separators{U'.', U','});
  TForm2 about;
  form.setAboutWindow(&about);
  form.showAsLaunched(platform::LaunchShow::Normal);
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTRY_VERIFY_WITH_TIMEOUT(Framed(form), 5000);
  form.N4->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  QTRY_VERIFY_WITH_TIMEOUT(Framed(about), 5000);

  const QPoint mainPlace(design::kForm1.left, design::kForm1.top);
  const QPoint aboutPlace(design::kForm2.left, design::kForm2.top);
  QTRY_COMPARE_WITH_TIMEOUT(FrameCorner(form), mainPlace, 5000);
  QCOMPARE(form.frameGeometry().topLeft(), mainPlace);
  // The title bar is above the client area, not over it.
  QVERIFY(form.geometry().top() > mainPlace.y());
  QTRY_COMPARE_WITH_TIMEOUT(FrameCorner(about), aboutPlace, 5000);
  QCOMPARE(about.frameGeometry().topLeft(), aboutPlace);
  QVERIFY(about.geometry().top() > aboutPlace.y());
}

void WindowPlaceTest::framesStayWithinASmallScreen() {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  if (area.width() >= 700) QSKIP("the screen is large enough for the designed places");
  TForm1 form(computation::Separators{U'.', U','});
  TForm2 about;
  form.setAboutWindow(&about);
  form.showAsLaunched(platform::LaunchShow::Normal);
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.N4->trigger();
  QVERIFY(QTest::qWaitForWindowExposed(&about));
  // 533x400 logical pixels (1600x1200 at a scale of 3): the main window,
  // 370x185 and designed at 274,144, sticks out on the right only; the About
  // window, 218x263 at 338,291, on the right and at the bottom.
  QCOMPARE(area, QRect(0, 0, 533, 400));
  QTRY_VERIFY_WITH_TIMEOUT(area.contains(form.frameGeometry()), 5000);
  QCOMPARE(form.frameGeometry().right(), area.right());      // just inside
  QCOMPARE(form.frameGeometry().top(), design::kForm1.top);  // kept, where it fits
  QTRY_VERIFY_WITH_TIMEOUT(area.contains(about.frameGeometry()), 5000);
  QCOMPARE(about.frameGeometry().right(), area.right());
  QCOMPARE(about.frameGeometry().bottom(), area.bottom());
  if (form.frameGeometry() == form.geometry()) {  // no frames (offscreen): the figures
    QCOMPARE(form.frameGeometry().topLeft(), QPoint(163, 144));
    QCOMPARE(about.frameGeometry().topLeft(), QPoint(315, 137));
  }
  // The user may move a window anywhere after that.
  form.move(400, 300);
  QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(400, 300));
}

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
