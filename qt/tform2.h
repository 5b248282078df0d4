// The About window, Form2, built from design::kForm2 (design/forms.h, where
// the table of its controls says what each is for): Panel1 fills it, Memo1
// holds the About text, BitBtn1 is the OK button that hides it.
#pragma once

#include <QWidget>

class QCloseEvent;
class QFrame;
class QPlainTextEdit;
class QPushButton;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  // Creates the window hidden, laid out by the design's scaling rule for
  // `logicalDpi` (0: the primary screen's logical dots per inch). It never keeps the program
  // running and never ends it: closing it only hides it.
  explicit TForm2(QWidget* parent = nullptr, int logicalDpi = 0);

  QFrame* Panel1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

  // Hides the window; it lives on, keeping its focus and selection.
  void BitBtn1Click();

 protected:
  // Every way of closing (OK, the title bar, the system menu, Alt+F4) ends
  // here and only hides the window.
  void closeEvent(QCloseEvent* event) override;
};
