// The bare program plus chosen ingredients of the calculator's start-up, one
// at a time, to find what each one costs:
//
//   startup_probe [INGREDIENT...]
//
//   icon-addfile  window icon, PNGs at 16..256 px added with QIcon::addFile
//   icon-png      the same PNGs, read as QImage with the format named ("PNG")
//   icon-small    the same way, 16, 24, 32 and 48 px only
//   fonts         three labels in "Arial" 17 px (one bold), field in
//                 "MS Sans Serif" 14 px, as fontconfig substitutes them
//   menus         a menu bar with two menus and a status bar
//   quiet-style   the application style behind a proxy that gives the menu
//                 bar's extension button no icon (must come before menus)
//   about         a second window, hidden, with a 12-line QPlainTextEdit
//   style         a QProxyStyle over a second instance of the current style
//
// The icons are read from the directory in STARTUP_PROBE_ICONS (files
// involute-<size>.png). Without arguments this is the bare program.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QStatusBar>
#include <QVBoxLayout>
#include <memory>

namespace {

QIcon WindowIcon(bool named_format, std::initializer_list<int> sizes) {
  const QString dir = qEnvironmentVariable("STARTUP_PROBE_ICONS");
  QIcon icon;
  for (const int size : sizes) {
    const QString file = QStringLiteral("%1/involute-%2.png").arg(dir).arg(size);
    if (named_format)
      icon.addPixmap(QPixmap::fromImage(QImage(file, "PNG")));
    else
      icon.addFile(file, QSize(size, size));
  }
  return icon;
}

// Gives the menu bar's extension button, which a menu bar this short never
// shows, no icon: the style's own is read from a PNG whose format QIcon finds
// by letting every image format plugin look at it, which loads them all.
class QuietStyle final : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                     const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
      return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

QFont Font(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList ingredients = app.arguments().mid(1);
  const auto has = [&](const char* name) { return ingredients.contains(QLatin1String(name)); };

  if (has("quiet-style")) QApplication::setStyle(new QuietStyle(QApplication::style()->name()));

  QMainWindow window;
  auto* client = new QWidget(&window);
  auto* layout = new QVBoxLayout(client);
  auto* edit = new QLineEdit(client);
  layout->addWidget(edit);
  window.setCentralWidget(client);

  if (has("icon-addfile")) window.setWindowIcon(WindowIcon(false, {16, 24, 32, 48, 64, 128, 256}));
  if (has("icon-png")) window.setWindowIcon(WindowIcon(true, {16, 24, 32, 48, 64, 128, 256}));
  if (has("icon-small")) window.setWindowIcon(WindowIcon(true, {16, 24, 32, 48}));
  if (has("fonts")) {
    client->setFont(Font("MS Sans Serif", 14));
    for (const bool bold : {false, true, false}) {
      auto* label = new QLabel(QStringLiteral("Значение инволюты X="), client);
      label->setFont(Font("Arial", 17, bold));
      layout->addWidget(label);
    }
  }
  if (has("menus")) {
    window.menuBar()->addMenu(QStringLiteral("Файл"))->addAction(QStringLiteral("Выход"));
    window.menuBar()->addMenu(QStringLiteral("Справка"))->addAction(QStringLiteral("О программе"));
    window.setStatusBar(new QStatusBar(&window));
  }
  std::unique_ptr<QWidget> about;
  if (has("about")) {
    about = std::make_unique<QWidget>();
    auto* memo = new QPlainTextEdit(about.get());
    memo->setReadOnly(true);
    memo->setFont(Font("Arial", 13));
    for (int line = 1; line <= 12; ++line)
      memo->appendPlainText(QStringLiteral("Программа распространяется %1").arg(line));
  }
  std::unique_ptr<QStyle> style;
  if (has("style")) {
    style = std::make_unique<QProxyStyle>(QApplication::style()->name());
    edit->setStyle(style.get());
  }

  window.show();
  const int code = app.exec();
  edit->setStyle(nullptr);
  return code;
}
