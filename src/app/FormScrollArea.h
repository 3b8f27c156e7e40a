// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll area that carries the main window's controls (Memo1 lies below
// the window's client area and is reached by scrolling). A scroll area
// brings a control that takes the focus by Tab into view; while a command
// runs, that is switched off, so the view never jumps away from the lists.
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
  bool FFollowsFocus = true;
};

}  // namespace vorantis
