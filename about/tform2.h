// The About window.
#pragma once

#include <QWidget>

class QFrame;
class QPlainTextEdit;
class QPushButton;

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  explicit TForm2(QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* BitBtn1 = nullptr;

  // Hides the window; it lives on, keeping its focus and selection.
  void BitBtn1Click();
};
