// The table window, Form3, built from design::kForm3 (design/forms.h, where
// the table of its controls says what each is for): the direction, the From,
// To and Step fields, the list of rows over fields::TableModel, the status
// line and the copy button.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <memory>

#include "computation/field_texts.h"
#include "qt/qt_field.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace fields {
class TableFields;
}
namespace qt_window {

// The rows of a TableFields' current model as a Qt item model: the texts are
// made when the view asks for the rows it shows, so a table of any length
// fills at once.
class TableItems final : public QAbstractTableModel {
 public:
  explicit TableItems(const fields::TableFields& table, QObject* parent = nullptr);
  // The table was computed again: every row and header may have changed.
  void refill();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const fields::TableFields& table_;
};

}  // namespace qt_window

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  // Creates the window hidden, laid out for `logicalDpi` (0: the primary
  // screen's), its texts read and shown by `fieldTexts`. A `parent` (the main
  // window) owns it: it has no taskbar entry of its own and lies above it.
  // Closing it (the close button, Escape) only hides it, keeping its texts,
  // rows and selection.
  explicit TForm3(computation::FieldTexts fieldTexts, QWidget* parent = nullptr,
                  int logicalDpi = 0);
  ~TForm3() override;

  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QLineEdit* From = nullptr;
  QLineEdit* To = nullptr;
  QLineEdit* Step = nullptr;
  QTableView* ListView1 = nullptr;
  QLabel* StatusLine = nullptr;
  QPushButton* Button1 = nullptr;

  // The main window's display choice or separators changed: the rows are
  // shown again by these.
  void setFieldTexts(computation::FieldTexts fieldTexts);

  // Copies the selected rows, or every row when none is selected, to the
  // clipboard as the model's copied text with "\n" line ends.
  void Button1Click();

  const fields::TableFields& table() const { return *table_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showTable();

  int dpi_;
  qt_window::ColorDeferral colors_;  // of the three fields, which it outlives
  std::unique_ptr<qt_window::QtField> FromField_, ToField_, StepField_;
  std::unique_ptr<fields::TableFields> table_;
  qt_window::TableItems* items_ = nullptr;
};
