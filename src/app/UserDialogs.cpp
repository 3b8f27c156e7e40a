// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace vorantis {

std::optional<QString> DesktopDialogs::AskOpenFile(QWidget* Parent, const QString& Title,
                                                   const QString& Filter, const QString& Folder) {
  // The patterns of the filter are long (they spell out every letter case),
  // so the dialog shows only the entries' names.
  const QString path = QFileDialog::getOpenFileName(Parent, Title, Folder, Filter, nullptr,
                                                    QFileDialog::HideNameFilterDetails);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QString> DesktopDialogs::AskSaveFile(QWidget* Parent, const QString& Title,
                                                   const QString& Suggested) {
  const QString path = QFileDialog::getSaveFileName(
      Parent, Title, Suggested, QFileDialog::tr("Text Files (*.txt);;All Files (*)"));
  if (path.isEmpty()) return std::nullopt;
  return path;
}

void DesktopDialogs::ShowError(QWidget* Parent, const QString& Text) {
  QMessageBox::critical(Parent, QMessageBox::tr("Error"), Text, QMessageBox::Ok);
}

}  // namespace vorantis
