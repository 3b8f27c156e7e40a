// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll area that carries the main window's controls (Memo1 lies below
// the window's client area and is reached by scrolling). A scroll area
// brings a control that takes the focus by Tab into view; while a command
// runs, that is switched off, so the view never jumps away from the lists.
// A control that lies in the form's first view (the window's client area as
// the window opens) brings that whole view back, so that Tab returning from
// Memo1 to the top controls shows their captions and neighbours too.
#pragma once

#include <QScrollArea>

namespace vorantis {

class FormScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit FormScrollArea(QWidget* Parent = nullptr);

  void SetFollowsFocus(bool Follows) { FFollowsFocus = Follows; }

 protected:
  bool focusNextPrevChild(bool Next) override;

 private:
  void ShowFirstViewFor(const QWidget* Focused);

  bool FFollowsFocus = true;
};

}  // namespace vorantis
