// The Qt table window, Form3, built from design::kForm3.
#include "qt/tform3.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "design/forms.h"
#include "design/window_rules.h"
#include "fields/table_model.h"
#include "qt/accessibility.h"
#include "qt/design_text.h"
#include "qt/face_color.h"
#include "qt/form_builder.h"
#include "qt/qt_field.h"

namespace qt_window {

// Keeps a reference only, so the table must outlive this object. Nothing is copied: each count,
// cell and header is read through it when the view asks.
TableItems::TableItems(const fields::TableFields& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

// The reset pair encloses no work because the table has already changed by the time this is
// called. It makes the view drop its selection and everything it remembers of the old rows, then
// ask for counts, headers and visible cells again.
void TableItems::refill() {
  beginResetModel();
  endResetModel();
}

// Rows have no children: for a valid parent the count is 0, as Qt expects of a flat table, and
// only the root has rows.
int TableItems::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(table_.model().rowCount());
}

int TableItems::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(fields::TableModel::kColumns);
}

// Any role not answered here gets an empty QVariant, which leaves the view to its own defaults.
// The accessible text is the displayed one, so a screen reader reads what the cell shows.
QVariant TableItems::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return Text(table_.model().cellText(std::size_t(index.row()), std::size_t(index.column())));
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

// The section is checked against the column count before it indexes the headers. The vertical
// header gets nothing.
QVariant TableItems::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
    return Text(table_.model().headers()[std::size_t(section)]);
  return {};
}

}  // namespace qt_window

using qt_window::Text;

// The order matters: the widgets are built first, the fields wrap them, the table takes the
// fields, and the item model takes the table. Only then is the first state shown.
TForm3::TForm3(computation::FieldTexts fieldTexts, QWidget* parent, int logicalDpi)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  qt_window::InstallAccessibleInterfaces();
  const design::Form& form = design::kForm3;
  qt_window::FormBuilder design(form, logicalDpi);
  // Kept because logicalDpi may be 0, meaning the screen's own; resizeEvent must scale by the same
  // resolved value the controls were built with.
  dpi_ = design.dpi();

  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(Text(form.instance));
  setWindowTitle(Text(form.caption));
  setFont(design.font(form.font));
  qt_window::FollowFaceColor(this, form.color);
  setAutoFillBackground(true);
  // Never smaller than designed; larger as the user pulls it.
  setMinimumSize(design.scaled(form.clientWidth), design.scaled(form.clientHeight));
  resize(minimumSize());
  move(form.left, form.top);

  design.build(this);
  RadioButton1 = design.widget<QRadioButton>("RadioButton1");
  RadioButton2 = design.widget<QRadioButton>("RadioButton2");
  From = design.widget<QLineEdit>("From");
  To = design.widget<QLineEdit>("To");
  Step = design.widget<QLineEdit>("Step");
  ListView1 = design.widget<QTableView>("ListView1");
  StatusLine = design.widget<QLabel>("StatusLine");
  Button1 = design.widget<QPushButton>("Button1");

  for (auto [label, edit] : {std::pair{"Label1", From}, {"Label2", To}, {"Label3", Step}}) {
    auto* caption = design.widget<QLabel>(label);
    caption->setBuddy(edit);
    edit->setAccessibleName(caption->text());
  }
  ListView1->setAccessibleName(Text(form.caption));
  StatusLine->setAccessibleName(StatusLine->text());
  // Each call places its second widget right after its first, so the chain has to be set from
  // front to back.
  setTabOrder(RadioButton1, RadioButton2);
  setTabOrder(RadioButton2, From);
  setTabOrder(From, To);
  setTabOrder(To, Step);
  setTabOrder(Step, ListView1);
  setTabOrder(ListView1, Button1);

  FromField_ = std::make_unique<qt_window::QtField>(From, colors_);
  ToField_ = std::make_unique<qt_window::QtField>(To, colors_);
  StepField_ = std::make_unique<qt_window::QtField>(Step, colors_);
  table_ = std::make_unique<fields::TableFields>(*FromField_, *ToField_, *StepField_, fieldTexts);
  // Connected only once table_ exists, since the handler dereferences it. All three fields share
  // one handler.
  for (qt_window::QtField* field : {FromField_.get(), ToField_.get(), StepField_.get()})
    field->onTextChanged([this] { table_->fieldChange(); });

  items_ = new qt_window::TableItems(*table_, this);
  ListView1->setModel(items_);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab leaves the list for Button1 instead of walking from cell to cell.
  ListView1->setTabKeyNavigation(false);
  ListView1->setWordWrap(false);
  ListView1->verticalHeader()->hide();
  // Every row as high as the first: the view never measures the others.
  ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView1->verticalHeader()->setDefaultSectionSize(ListView1->fontMetrics().height() + 4);
  ListView1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  ListView1->horizontalHeader()->setHighlightSections(false);

  // Ctrl+C in the list copies rows, not the view's current cell.
  ListView1->installEventFilter(this);
  connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
  // One button is enough: toggled also reports it being switched off, which is what choosing
  // RadioButton2 does.
  connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    table_->setDirection(on ? fields::TableDirection::AngleToInvolute
                            : fields::TableDirection::InvoluteToAngle);
  });

  table_->onRecomputed([this] { showTable(); });
  showTable();
  // The first showing starts in From.
  From->setFocus(Qt::OtherFocusReason);
}

TForm3::~TForm3() {
  // The view and its model go before the table they show, which the
  // members below hold; the widgets would otherwise outlive it.
  delete ListView1;
  // Deleting a child also takes it off its parent's list, so the QWidget destructor does not
  // delete it a second time.
  delete items_;
}

void TForm3::setFieldTexts(computation::FieldTexts fieldTexts) {
  table_->setFieldTexts(fieldTexts);
}

// Runs once at construction and then whenever table_ reports a recomputation, so rows, status text
// and color change together.
void TForm3::showTable() {
  items_->refill();
  const fields::TableModel& model = table_->model();
  StatusLine->setText(Text(model.status()));
  StatusLine->setAccessibleName(StatusLine->text());
  // Starts from the application's palette each time, not the label's current one; otherwise the
  // red of an earlier error would stay after the input is corrected.
  QPalette palette = QApplication::palette(StatusLine);
  if (model.statusIsError()) {
    const design::Rgb red = design::kRejectedText;
    palette.setColor(QPalette::WindowText, QColor(red.red, red.green, red.blue));
  }
  StatusLine->setPalette(palette);
}

void TForm3::Button1Click() {
  std::vector<std::size_t> rows;
  for (const QModelIndex& index : ListView1->selectionModel()->selectedRows())
    rows.push_back(std::size_t(index.row()));
  // The selection lists rows in no guaranteed order: clicking row 5 and then row 2 may give 5, 2,
  // and sorting makes it 2, 5 as on screen.
  std::sort(rows.begin(), rows.end());
  QApplication::clipboard()->setText(Text(table_->model().copyText(rows, "\n")));
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListView1 &&
      (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    // Accepting ShortcutOverride makes Qt deliver the keys as an ordinary KeyPress, and only that
    // one copies, so one press copies once.
    if (event->type() == QEvent::KeyPress) Button1Click();
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// A plain QWidget, unlike QDialog, does not close on Escape by itself. With a modifier held, the
// key takes the default path.
void TForm3::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm3::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const design::Form& form = design::kForm3;
  // Measured from the designed size, not the previous one, so repeated resizing adds up no
  // rounding error: a window 40 pixels wider than the scaled design gives 40, however it got
  // there.
  const int extraWidth = width() - design::Scale(form, form.clientWidth, dpi_);
  const int extraHeight = height() - design::Scale(form, form.clientHeight, dpi_);
  for (const design::Control& control : form.controls) {
    if (control.anchor == design::Anchor::TopLeft) continue;
    const design::Rect r = design::Anchored(design::Scale(form, control.rect, dpi_), control.anchor,
                                            extraWidth, extraHeight);
    if (auto* widget = findChild<QWidget*>(Text(control.name), Qt::FindDirectChildrenOnly))
      widget->setGeometry(r.left, r.top, r.width, r.height);
  }
}
