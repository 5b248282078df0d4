// The Qt front end's standard error box.
#include "qt/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "design/window_rules.h"
#include "platform/fp_setting.h"

namespace qt_window {

void ShowErrorBox(std::string_view message) {
  const std::string title =
      design::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString());
  const std::string text = design::ErrorBoxText(message);
  // Created on the heap without a parent because show() returns at once and the box outlives this
  // call; WA_DeleteOnClose is what frees it.
  auto* box = new QMessageBox(QMessageBox::Critical, QString::fromStdString(title),
                              QString::fromStdString(text), QMessageBox::Ok);
  box->setObjectName(QStringLiteral("errorBox"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Keeps the box out of Qt's last-window-closed count, so closing it does not end the program.
  box->setAttribute(Qt::WA_QuitOnClose, false);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
  platform::ApplyFloatingPointSetting();
}

}  // namespace qt_window
