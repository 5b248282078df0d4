// The About window.
#pragma once

#include <QWidget>

class QCloseEvent;
class QFrame;
class QPlainTextEdit;
class QPushButton;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  // Creates the window hidden, laid out for `logicalDpi` (0: the primary
  // screen's logical dots per inch). It never keeps the program running and
  // never ends it: closing it only hides it.
  explicit TForm2(QWidget* parent = nullptr, int logicalDpi = 0);

  QFrame* Panel1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

  // Hides the window; it lives on, keeping its focus and selection.
  void BitBtn1Click();

  // The About text, one entry per line of Memo1, blanks included.
  static QStringList AboutLines();

  // A length of the 96-dpi design at `logicalDpi`, by the main window's rule:
  // the design font's text height on that screen, round(16 * dpi / 120)
  // (13 at 96 dpi, 16 at 120, 19 at 144), over its 13 at the design, each
  // length rounded to the nearest pixel. Exactly the identity at 96 dpi.
  static int Scaled(int designPixels, int logicalDpi);

 protected:
  // Every way of closing (OK, the title bar, the system menu, Alt+F4) ends
  // here and only hides the window.
  void closeEvent(QCloseEvent* event) override;
};
