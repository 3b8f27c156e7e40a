// SPDX-License-Identifier: GPL-3.0-or-later
// TProgress: the small stay-on-top window that accompanies the import and the
// pair and royal-flush searches. It shows a caption and a bar, lets the
// window system catch up whenever the bar moves, and records a click on
// Cancel for the operation to find at its next look. While the operation
// waits for its input (a named pipe whose writer has sent nothing yet) it
// says so, over a busy bar, until the next step.
//
// The bar takes every position the operation reports, as the rule for the
// display has it, but is painted at most once a frame: an import redraws
// some three hundred times in a fraction of a second, and painting each of
// those positions (on a real display, a round trip to the window system
// each) cost more than the lines it reads. The last position is painted
// when its frame is over.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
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
  void Waiting() override;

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
  void ShowCaption(const QString& Caption);
  void EndWaiting();
  void ShowPosition();
  void LetBarPaint();

  std::unique_ptr<Ui::TProgress> ui;
  QString FCaption;  // the phase's, as Start gave it
  bool FWaiting = false;
  QElapsedTimer FBarPainted;  // since the bar was last painted
  QTimer FFrameEnd;           // paints the last position once its frame is over
};

}  // namespace vorantis
