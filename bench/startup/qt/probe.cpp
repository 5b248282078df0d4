// The Qt floor (bare.cpp) plus the ingredients of the program's start-up named
// on its command line, so that the harness can price each side by side with
// the floor:
//
//   startup_probe [fonts] [menus] [about] [icon]
//
//   fonts  the main window's labels, with the design's captions and fonts
//   menus  the design's menu bar, and a status bar
//   about  a hidden second window holding the About text in a read-only memo
//   icon   the window icon, 16 to 48 px, read from the PNGs in the directory
//          STARTUP_PROBE_ICONS as the program reads its own
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QVBoxLayout>
#include <map>
#include <memory>

#include "design/forms.h"

namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont Font(const design::Font& f) {
  QFont font(Text(f.face));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(f.height);
  font.setBold(f.bold);
  return font;
}

QIcon WindowIcon() {
  const QString dir = qEnvironmentVariable("STARTUP_PROBE_ICONS");
  QIcon icon;
  for (const int size : {16, 24, 32, 48}) {
    QImageReader reader(QStringLiteral("%1/involute-%2.png").arg(dir).arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList ingredients = app.arguments().mid(1);
  const auto has = [&](const char* name) { return ingredients.contains(QLatin1String(name)); };

  QMainWindow window;
  auto* client = new QWidget(&window);
  auto* layout = new QVBoxLayout(client);
  layout->addWidget(new QLineEdit(client));
  window.setCentralWidget(client);

  if (has("icon")) QApplication::setWindowIcon(WindowIcon());
  if (has("fonts")) {
    client->setFont(Font(design::kForm1.font));
    for (const design::Control& c : design::kForm1.controls) {
      if (c.kind != design::Kind::Label) continue;
      auto* label = new QLabel(Text(c.text), client);
      label->setFont(Font(c.font));
      layout->addWidget(label);
    }
  }
  if (has("menus")) {
    std::map<std::string_view, QMenu*> menus;
    for (const design::MenuItem& item : design::kForm1.menu) {
      if (item.parent.empty())
        menus[item.name] = window.menuBar()->addMenu(Text(item.caption));
      else
        menus[item.parent]->addAction(Text(item.caption));
    }
    window.setStatusBar(new QStatusBar(&window));
  }
  std::unique_ptr<QWidget> about;
  if (has("about")) {
    about = std::make_unique<QWidget>();
    auto* memo = new QPlainTextEdit(Text(design::AboutText("\n")), about.get());
    memo->setReadOnly(true);
    for (const design::Control& c : design::kForm2.controls)
      if (c.kind == design::Kind::Memo) memo->setFont(Font(c.font));
  }

  window.show();
  return QApplication::exec();
}
