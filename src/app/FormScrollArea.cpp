// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormScrollArea.h"

namespace vorantis {

FormScrollArea::FormScrollArea(QWidget* Parent) : QScrollArea(Parent) {
  // The area itself is no stop of the tab order: only its controls are.
  setFocusPolicy(Qt::NoFocus);
}

bool FormScrollArea::focusNextPrevChild(bool Next) {
  if (FFollowsFocus) return QScrollArea::focusNextPrevChild(Next);
  return QWidget::focusNextPrevChild(Next);
}

}  // namespace vorantis
