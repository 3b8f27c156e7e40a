// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the two list boxes of the main window. Beyond a plain list it
// explains itself when it is empty (a grey note in place of the lines), shows
// a focus mark even when it has no line to put it on, and shows the whole
// text of a row that is too wide for the list in a tool tip. A note that
// must be read beside the lines (a cancelled search's) takes a strip at the
// bottom of the list, below its rows. Shift+F10 opens its context menu, as
// the Menu key does.
#pragma once

#include <QListView>
#include <QString>

class QLabel;

namespace vorantis {

class LineListView : public QListView {
  Q_OBJECT

 public:
  explicit LineListView(QWidget* Parent = nullptr);

  // The note drawn while the list has no lines; empty for none.
  void SetPlaceholder(const QString& Text);
  QString Placeholder() const { return FPlaceholder; }
  // Sets the note and the list's tool tip; BesideLines shows the note while
  // the list has lines too. A screen reader reads the note where it is
  // shown, otherwise the tool tip, as the list's description.
  void ShowNote(const QString& Placeholder, const QString& ToolTip, bool BesideLines = false);
  // The note shown below the lines, if any.
  QString NoteBesideLines() const;

  // Whether the text of Row is wider than the room the list gives it.
  bool RowIsCut(const QModelIndex& Row) const;
  // Whether Text would fit a row beside a vertical scroll bar, as a list
  // longer than the view shows it.
  bool FitsBesideScrollBar(const QString& Text) const;
  // The tool tip at Position of the viewport: the whole text of a cut row,
  // otherwise the list's own tool tip.
  QString ToolTipAt(const QPoint& Position) const;

 protected:
  bool viewportEvent(QEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void PaintEmptyList();
  int TextMargin() const;
  void PlaceNoteBesideLines();

  QString FPlaceholder;
  QLabel* FLinesNote = nullptr;  // made for the first note beside lines
};

}  // namespace vorantis
