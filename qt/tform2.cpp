// The Qt About window, Form2, built from design::kForm2.
#include "qt/tform2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>

#include "design/forms.h"
#include "qt/accessibility.h"
#include "qt/design_text.h"
#include "qt/face_color.h"
#include "qt/form_builder.h"
#include "qt/window_place.h"

TForm2::TForm2(QWidget* parent, int logicalDpi)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  // Before the window is titled: announced as a dialog from the first question.
  qt_window::InstallAccessibleInterfaces();
  const design::Form& form = design::kForm2;
  qt_window::FormBuilder design(form, logicalDpi);

  // An auxiliary window: it must neither keep the program alive when it is
  // the last one shown nor end it when closed.
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(qt_window::Text(form.instance));
  setWindowTitle(qt_window::Text(form.caption));
  setFont(design.font(form.font));
  // The face color follows the theme.
  qt_window::FollowFaceColor(this, form.color);
  setAutoFillBackground(true);
  setFixedSize(design.scaled(form.clientWidth), design.scaled(form.clientHeight));
  // The designed place on the screen, the outer frame's corner; not scaled;
  // within the screen's available area.
  qt_window::PlaceOnScreen(this, {form.left, form.top});

  design.build(this);
  Panel1 = design.widget<QFrame>("Panel1");
  Memo1 = design.widget<QPlainTextEdit>("Memo1");
  BitBtn1 = design.widget<QPushButton>("BitBtn1");
  Memo1->setAccessibleName(qt_window::Text(form.caption));
  connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);

  setTabOrder(Memo1, BitBtn1);
  // Remembered as the window's focus child: the first showing starts here.
  Memo1->setFocus(Qt::OtherFocusReason);
}

void TForm2::BitBtn1Click() { close(); }

void TForm2::closeEvent(QCloseEvent* event) {
  event->accept();  // accepted: Qt hides the window; WA_DeleteOnClose is off
}
