// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormScrollArea.h"

#include <QScrollBar>

namespace vorantis {

FormScrollArea::FormScrollArea(QWidget* Parent) : QScrollArea(Parent) {
  // The area itself is no stop of the tab order: only its controls are.
  setFocusPolicy(Qt::NoFocus);
}

bool FormScrollArea::focusNextPrevChild(bool Next) {
  if (!FFollowsFocus) return QWidget::focusNextPrevChild(Next);
  const bool moved = QScrollArea::focusNextPrevChild(Next);
  if (moved) ShowFirstViewFor(focusWidget());
  return moved;
}

void FormScrollArea::ShowFirstViewFor(const QWidget* Focused) {
  const QWidget* form = widget();
  if (Focused == nullptr || form == nullptr || !form->isAncestorOf(Focused)) return;
  const QRect place(Focused->mapTo(form, QPoint(0, 0)), Focused->size());
  if (place.bottom() < viewport()->height()) verticalScrollBar()->setValue(0);
  if (place.right() < viewport()->width()) horizontalScrollBar()->setValue(0);
}

}  // namespace vorantis
