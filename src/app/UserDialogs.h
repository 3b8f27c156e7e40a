// SPDX-License-Identifier: GPL-3.0-or-later
// The modal windows the main window opens: the file dialogs of the import
// and of "Save As...", and the error box. They sit behind this interface so
// that tests can answer them without a person at the screen.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace vorantis {

class UserDialogs {
 public:
  virtual ~UserDialogs() = default;
  // Asks for one existing file, starting in Folder (the working folder when
  // empty); nullopt when the operator cancels. Filter holds the entries
  // separated by ";;", the first one chosen at start.
  virtual std::optional<QString> AskOpenFile(QWidget* Parent, const QString& Title,
                                             const QString& Filter, const QString& Folder) = 0;
  // Asks where to save a file, starting at Suggested (a path); nullopt when
  // the operator cancels. An existing file is only chosen once confirmed.
  virtual std::optional<QString> AskSaveFile(QWidget* Parent, const QString& Title,
                                             const QString& Suggested) = 0;
  // Shows Text as an error with a single OK button and waits for it.
  virtual void ShowError(QWidget* Parent, const QString& Text) = 0;
};

// The desktop's own file dialog and message box.
class DesktopDialogs : public UserDialogs {
 public:
  std::optional<QString> AskOpenFile(QWidget* Parent, const QString& Title, const QString& Filter,
                                     const QString& Folder) override;
  std::optional<QString> AskSaveFile(QWidget* Parent, const QString& Title,
                                     const QString& Suggested) override;
  void ShowError(QWidget* Parent, const QString& Text) override;
};

}  // namespace vorantis
