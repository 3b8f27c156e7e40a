// SPDX-License-Identifier: GPL-3.0-or-later
// TProgress: the small stay-on-top window that accompanies the import and the
// pair and royal-flush searches. It shows a caption and a bar, lets the
// window system catch up whenever the bar moves, and records a click on
// Cancel for the operation to find at its next look.
#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "Progress.h"

namespace Ui {
class TProgress;
}

namespace vorantis {

class TProgress : public QDialog, public ProgressCounter {
  Q_OBJECT

 public:
  explicit TProgress(QWidget* Parent = nullptr);
  ~TProgress() override;

  void RunPendingEvents() override;

 public slots:
  // The Cancel button: the operation stops at its next question.
  void CancelBtnClick() { RequestCancel(); }
  // Esc and the window's close command press Cancel (when it is shown)
  // instead of closing: the operation closes the dialog when it ends.
  void reject() override;

 protected:
  void OnStart(const std::string& Caption) override;
  void OnRedraw() override;

 private:
  void CentreOnScreen();

  std::unique_ptr<Ui::TProgress> ui;
};

}  // namespace vorantis
