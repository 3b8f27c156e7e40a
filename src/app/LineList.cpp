// SPDX-License-Identifier: GPL-3.0-or-later
#include "LineList.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QListView>
#include <QStringList>
#include <algorithm>

namespace vorantis {

// Serves a flat list whose lines sit in one of two stores: owned byte strings in FLines, or a
// compact search result turned into text through a call index. FIndex alone decides which one
// counts: null means FLines, set means FResults. Count and Line branch on it, and display and
// copying both go through them by way of LineText, so a copied row reads as it does on screen.
// ShowLines joins a model to a view, and its actions keep a reference to the model, which must
// live as long as they can fire.
LineListModel::LineListModel(QObject* Parent) : QAbstractListModel(Parent) {}

int LineListModel::rowCount(const QModelIndex& Parent) const {
  // A valid parent is itself a row, and rows have no children.
  return Parent.isValid() ? 0 : static_cast<int>(Count());
}

std::size_t LineListModel::Count() const {
  return FIndex != nullptr ? FResults.Count() : FLines.size();
}

std::string LineListModel::Line(std::size_t Row) const {
  // Row is not checked here: callers keep it below Count().
  return FIndex != nullptr ? FResults.Line(*FIndex, Row) : FLines[Row];
}

QVariant LineListModel::data(const QModelIndex& Index, int Role) const {
  if (!Index.isValid() || Index.row() < 0 || static_cast<std::size_t>(Index.row()) >= Count())
    return {};
  if (Role != Qt::DisplayRole) return {};
  return LineText(static_cast<std::size_t>(Index.row()));
}

QString LogText(const std::string& Bytes) {
  const QByteArrayView bytes(Bytes.data(), static_cast<qsizetype>(Bytes.size()));
  // The choice is made for the whole line: a single byte 0xE9 between ASCII letters is not valid
  // UTF-8, so every byte of that line is read as Latin-1.
  return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QString LineListModel::LineText(std::size_t Row) const {
  return LogText(Line(Row));
}

void LineListModel::SetLines(std::vector<std::string> Lines) {
  beginResetModel();
  FLines = std::move(Lines);
  // Both parts of a search go together, so no pointer to an index stays behind once plain lines
  // are shown.
  FIndex = nullptr;
  FResults = CompactResults();
  endResetModel();
}

void LineListModel::SetResults(const CallIndex& Index, CompactResults Results) {
  beginResetModel();
  FLines.clear();
  // Only the address is kept, so the index must stay unchanged too while these lines are shown;
  // RunImport clears the results before it clears the index.
  FIndex = &Index;
  FResults = std::move(Results);
  endResetModel();
}

void LineListModel::Clear() {
  SetLines({});
}

namespace {

// One line per clipboard line, each ended, so that two pastes in a row do
// not join the last line of the first to the first of the second.
void PutOnClipboard(const QStringList& Lines) {
  QString text;
  for (const QString& line : Lines) text += line + QLatin1Char('\n');
  QGuiApplication::clipboard()->setText(text);
}

void CopySelected(QListView& View, const LineListModel& Model) {
  QModelIndexList chosen = View.selectionModel()->selectedRows();
  if (chosen.isEmpty()) return;
  // A selection comes in no promised order, such as the order of the clicks, so it is put back
  // into list order.
  std::sort(chosen.begin(), chosen.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  QStringList lines;
  lines.reserve(chosen.size());
  for (const QModelIndex& index : chosen)
    lines.append(Model.LineText(static_cast<std::size_t>(index.row())));
  PutOnClipboard(lines);
}

void CopyAll(const LineListModel& Model) {
  if (Model.Count() == 0) return;
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(Model.Count()));
  for (std::size_t row = 0; row < Model.Count(); ++row) lines.append(Model.LineText(row));
  PutOnClipboard(lines);
}

}  // namespace

void ShowLines(QListView& View, LineListModel& Model) {
  View.setModel(&Model);
  View.setSelectionMode(QAbstractItemView::ExtendedSelection);
  View.setSelectionBehavior(QAbstractItemView::SelectRows);
  View.setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The view measures one row and takes it for all, instead of asking for the text of every line
  // to lay them out.
  View.setUniformItemSizes(true);

  auto* copy = new QAction(QListView::tr("Copy"), &View);
  copy->setObjectName(QStringLiteral("CopyAction"));
  copy->setShortcut(QKeySequence::Copy);
  // Both lists carry this shortcut in one window; limited to the focused widget, it is not
  // ambiguous.
  copy->setShortcutContext(Qt::WidgetShortcut);
  QObject::connect(copy, &QAction::triggered, &View,
                   [&View, &Model] { CopySelected(View, Model); });

  auto* copyAll = new QAction(QListView::tr("Copy All"), &View);
  copyAll->setObjectName(QStringLiteral("CopyAllAction"));
  QObject::connect(copyAll, &QAction::triggered, &View, [&Model] { CopyAll(Model); });

  View.addAction(copy);
  View.addAction(copyAll);
  View.setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace vorantis
