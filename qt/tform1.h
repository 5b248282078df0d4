// The main window, Form1, built from design::kForm1 (design/forms.h, where
// the table of its controls says what each is for: Label4 is the caption of
// inv, Panel2 covers Panel1's own controls, ...). It hosts the linked fields
// inv (the involute X) and Alfa (the angle a, degrees) and the File, View
// and Help menus.
#pragma once

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "computation/field_texts.h"
#include "computation/separators.h"
#include "platform/platform.h"
#include "qt/qt_field.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class TForm2;
class TForm3;

namespace fields {
class LinkedFields;
}
namespace qt_window {
class Menus;
class QtField;
}  // namespace qt_window

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  // Call once before the QApplication is created. The window scales itself
  // by its design rule; Qt is left to scale only by whole factors (a 200 %
  // screen), so that below that the rule sees the screen's own dpi.
  static void prepareScaling();

  // The program's icon at the sizes of a window's title bar and task bar,
  // 16 to 48 px (the icon theme has the larger ones), from the pixels the
  // executable carries (involute::app_icon); null where it carries none.
  static QIcon programIcon();

  // Creates the window hidden, laid out for the primary screen's logical
  // dpi, at 274,144 on the screen (or moved just enough to lie within the
  // screen's available area, design::PlaceWithin). No text is converted while it is built:
  // inv shows "1.00" and Alfa is empty, both in the inherited text color.
  // Results are written with `separators` until the system's settings
  // change (a locale or theme change), when they are read again with
  // ReloadSeparators().
  explicit TForm1(computation::Separators separators, QWidget* parent = nullptr);
  ~TForm1() override;

  QMenuBar* MainMenu1 = nullptr;
  QMenu* N1 = nullptr;     // "Файл"
  QAction* N2 = nullptr;   // "Выход"
  QMenu* N5 = nullptr;     // "Вид"
  QAction* N6 = nullptr;   // "2 знака после запятой", checked at start-up
  QAction* N7 = nullptr;   // "4 знака после запятой"
  QAction* N8 = nullptr;   // "6 знаков после запятой"
  QAction* N9 = nullptr;   // "8 знаков после запятой"
  QAction* N11 = nullptr;  // "Градусы, минуты, секунды"
  QAction* N12 = nullptr;  // "Ввод с запятой"
  QAction* N14 = nullptr;  // "Таблица…"
  QMenu* N3 = nullptr;     // "Справка"
  QAction* N4 = nullptr;   // "О программе"
  QStatusBar* StatusBar1 = nullptr;
  QFrame* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* Button1 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLineEdit* inv = nullptr;
  QLabel* Label7 = nullptr;
  QLineEdit* Alfa = nullptr;
  QLabel* Label8 = nullptr;

  // Closes the window, which ends the program.
  void N2Click();
  // Shows the About window without making it modal, raises and activates it.
  void N4Click();
  // A precision, angle-form or decimal-comma item of the View menu chosen:
  // the fields take the choice the menu's items now show
  // (design::MenuChoice), the typed field keeping its text. An overflow of
  // the number reader on the way is shown in the error box, as a field's
  // handler shows it; the menu keeps what the user chose.
  void ChoiceClick();
  // Shows the table window, built the first time and kept (hidden between
  // showings, its texts and rows with it), raises and activates it. It
  // belongs to this window: hidden and shown again with this one when this
  // one is minimised and restored, and closed with it.
  void N14Click();
  // The table window N14Click shows; null before its first showing.
  TForm3* tableWindow() const;
  // The View menu's choice: the fields follow it (LinkedFields::setChoice,
  // whose FloatingPointOverflow leaves this call), and so does the table
  // window, whatever the fields' handling does.
  void setTextChoice(computation::TextChoice choice);
  // The reading and display rules the fields and the table follow now.
  computation::FieldTexts fieldTexts() const;
  // The change handlers of inv and Alfa.
  void invChange();
  void AlfaChange();

  // The About window N4Click shows; it is hidden and shown again with this
  // one when this one is minimised and restored, and hidden when this one
  // closes. Until a window is given here, N4Click builds one the first time
  // it runs (nothing the user sees depends on when it is built, and start-up
  // is shorter without it) and keeps it, hidden between showings, for as
  // long as this window lives. A window given here is not owned.
  void setAboutWindow(TForm2* about);
  // The About window given or built so far; null before either.
  TForm2* aboutWindow() const;

  // Shows the window for the first time the way the launch asks for:
  // normal, minimised, or maximised (although it has no maximise box).
  void showAsLaunched(platform::LaunchShow show);

  // The separators the next result is written with.
  computation::Separators separators() const;

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void reloadSeparators();
  // Tells the table window of a change of fieldTexts().
  void textsChanged();
  void applyFaceColor();

  qt_window::ColorDeferral colors_;  // of both fields, which it outlives
  std::unique_ptr<qt_window::QtField> invField_;
  std::unique_ptr<qt_window::QtField> AlfaField_;
  std::unique_ptr<qt_window::Menus> menus_;
  std::unique_ptr<fields::LinkedFields> fields_;
  std::unique_ptr<TForm2> ownAbout_;  // the one N4Click built, if it did
  QPointer<TForm2> about_;
  bool aboutHiddenByMinimise_ = false;
  QPointer<TForm3> table_;  // a child of this window
  bool tableHiddenByMinimise_ = false;
};
