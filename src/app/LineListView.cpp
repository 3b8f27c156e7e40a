// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineListView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextOption>
#include <QToolTip>

namespace vorantis {
namespace {

// Draws a list that explains itself. ShowNote hands a note to one of two outlets: paintEvent
// paints it into the viewport while the model has no rows, and a child label carries it in a strip
// under the rows when the caller asks for that. The choice between them is made from the row count
// at the time of the call, so the strip and the accessible description follow a later change of
// the model only through another ShowNote. Tool tip events go through ToolTipAt, which prefers a
// cut row's text to the list's tip.
constexpr int kPlaceholderMargin = 3;

}  // namespace

LineListView::LineListView(QWidget* Parent) : QListView(Parent) {}

void LineListView::SetPlaceholder(const QString& Text) {
  if (FPlaceholder == Text) return;
  FPlaceholder = Text;
  viewport()->update();
}

// The item delegate leaves this margin on either side of a row's text.
int LineListView::TextMargin() const {
  return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

void LineListView::ShowNote(const QString& Placeholder, const QString& ToolTip, bool BesideLines) {
  SetPlaceholder(Placeholder);
  setToolTip(ToolTip);
  const bool hasLines = model() != nullptr && model()->rowCount(rootIndex()) > 0;
  // With no rows this is false even when BesideLines is set, since the viewport already shows the
  // note and it would appear twice.
  const bool beside = BesideLines && hasLines && !Placeholder.isEmpty();
  if (beside && FLinesNote == nullptr) {
    // The label is a child of the list and not of its viewport, so it can lie in the viewport's
    // margin and does not scroll with the rows.
    FLinesNote = new QLabel(this);
    FLinesNote->setObjectName(QStringLiteral("NoteBesideLines"));
    FLinesNote->setWordWrap(true);
    FLinesNote->setForegroundRole(QPalette::PlaceholderText);
    FLinesNote->setMargin(kPlaceholderMargin);
  }
  if (FLinesNote != nullptr) {
    FLinesNote->setText(beside ? Placeholder : QString());
    FLinesNote->setVisible(beside);
    // This comes after setVisible because the strip's height depends on whether the label is
    // hidden.
    PlaceNoteBesideLines();
  }
  // The tool tip is read when there is no note, or when rows cover the painted one.
  setAccessibleDescription(Placeholder.isEmpty() || (hasLines && !beside) ? ToolTip : Placeholder);
}

QString LineListView::NoteBesideLines() const {
  // isHidden tells whether the label itself was hidden, so the note is reported even before the
  // window is shown.
  return FLinesNote != nullptr && !FLinesNote->isHidden() ? FLinesNote->text() : QString();
}

// The note's strip is taken from the rows' room, inside the frame.
void LineListView::PlaceNoteBesideLines() {
  const bool shown = FLinesNote != nullptr && !FLinesNote->isHidden();
  const int width = this->width() - 2 * frameWidth();
  // The width comes from the list, not the viewport, so changing the margin below does not alter
  // this height. Without a note it is 0, which gives the rows their room back.
  const int height = shown ? FLinesNote->heightForWidth(width) : 0;
  setViewportMargins(0, 0, 0, height);
  if (shown)
    FLinesNote->setGeometry(frameWidth(), this->height() - frameWidth() - height, width, height);
}

void LineListView::resizeEvent(QResizeEvent* Event) {
  QListView::resizeEvent(Event);
  PlaceNoteBesideLines();
}

bool LineListView::RowIsCut(const QModelIndex& Row) const {
  if (!Row.isValid()) return false;
  // With a text 95 pixels wide and a margin of 3, a row needs 101 pixels and is cut at 100.
  const int needed = fontMetrics().horizontalAdvance(Row.data().toString()) + 2 * TextMargin();
  return needed > visualRect(Row).width();
}

bool LineListView::FitsBesideScrollBar(const QString& Text) const {
  // The scroll bar's width is taken off whether or not one is showing: 120 wide with a frame of 1
  // and a bar of 16 leaves 102.
  const int room =
      width() - 2 * frameWidth() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  return fontMetrics().horizontalAdvance(Text) + 2 * TextMargin() <= room;
}

QString LineListView::ToolTipAt(const QPoint& Position) const {
  const QModelIndex row = indexAt(Position);
  if (RowIsCut(row)) return row.data().toString();
  return toolTip();
}

bool LineListView::viewportEvent(QEvent* Event) {
  if (Event->type() != QEvent::ToolTip) return QListView::viewportEvent(Event);
  auto* help = static_cast<QHelpEvent*>(Event);
  const QString text = ToolTipAt(help->pos());
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), text, viewport(), visualRect(indexAt(help->pos())));
  // Reporting the event as handled keeps the base class from putting up its own tip.
  return true;
}

// The keyboard's menu opens at the current row, or at the list's top left
// when no row is current or in view.
void LineListView::keyPressEvent(QKeyEvent* Event) {
  if (Event->key() != Qt::Key_F10 || Event->modifiers() != Qt::ShiftModifier) {
    QListView::keyPressEvent(Event);
    return;
  }
  // A row scrolled out of view leaves an empty rectangle here, and a partly visible one gives the
  // centre of its visible part.
  const QRect row = visualRect(currentIndex()).intersected(viewport()->rect());
  const QPoint at = viewport()->mapTo(this, row.isEmpty() ? QPoint(0, 0) : row.center());
  QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at), Event->modifiers());
  QApplication::sendEvent(this, &menu);
  Event->accept();
}

void LineListView::paintEvent(QPaintEvent* Event) {
  QListView::paintEvent(Event);
  if (model() != nullptr && model()->rowCount(rootIndex()) == 0) PaintEmptyList();
}

// The focus mark of an empty list is drawn over the whole viewport.
void LineListView::focusInEvent(QFocusEvent* Event) {
  QListView::focusInEvent(Event);
  viewport()->update();
}

void LineListView::focusOutEvent(QFocusEvent* Event) {
  QListView::focusOutEvent(Event);
  viewport()->update();
}

void LineListView::PaintEmptyList() {
  // A scroll area's contents are painted on its viewport, so the painter opens there and not on
  // the list itself.
  QPainter painter(viewport());
  const QRect room = viewport()->rect();
  if (!FPlaceholder.isEmpty()) {
    painter.setPen(palette().color(QPalette::PlaceholderText));
    // A file name has no spaces to wrap at, so long words break anywhere.
    QTextOption layout(Qt::AlignLeft | Qt::AlignTop);
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(room.adjusted(kPlaceholderMargin, kPlaceholderMargin,
                                          -kPlaceholderMargin, -kPlaceholderMargin)),
                     FPlaceholder, layout);
  }
  // With no row to carry it, the focus mark goes round the whole list.
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = room.adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

}  // namespace vorantis
