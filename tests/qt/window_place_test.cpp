// Where the two windows stand on a screen with a window manager: the outer
// frame's top-left corner at the designed place, as the window manager
// itself reports it (xwininfo -frame), not only as Qt believes it. Run by
// under_openbox.sh on a private Xvfb managed by openbox.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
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
  void initTestCase();
  void framesStandAtTheDesignedPlaces();
};

void WindowPlaceTest::initTestCase() {
  if (QGuiApplication::platformName() != QStringLiteral("xcb"))
    QSKIP("needs an X server with a window manager (tests/qt/under_openbox.sh)");
  if (QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty())
    QSKIP("xwininfo (x11-utils) is not installed");
}

void WindowPlaceTest::framesStandAtTheDesignedPlaces() {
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

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
