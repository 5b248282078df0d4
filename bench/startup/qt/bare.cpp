// One QMainWindow holding one QLineEdit, shown and run: the floor that any
// Qt 6 Widgets program pays to put a window with an edit field on screen.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setCentralWidget(new QLineEdit(&window));
  window.show();
  return app.exec();
}
