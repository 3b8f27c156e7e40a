// SPDX-License-Identifier: GPL-3.0-or-later
// The two list boxes of the main window (input calls and search results).
//
// Their lines are byte strings straight from the log. Logs written today are
// mostly UTF-8 and older ones Latin-1, so a line is shown (and copied) as
// UTF-8 where its bytes are valid UTF-8 and as Latin-1 otherwise. A whole
// import or search result is put in at once, which keeps a list of 100,000
// calls quick to fill. A search's lines are kept as entry numbers of the
// call index and made when shown, so even millions of them take little room.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <string>
#include <vector>

#include "CompactResults.h"

class QListView;

namespace vorantis {

class LineListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit LineListModel(QObject* Parent = nullptr);

  int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;

  // Replaces every line in one step.
  void SetLines(std::vector<std::string> Lines);
  // Replaces every line by a search's, made from Index (which must outlive
  // them) when shown.
  void SetResults(const CallIndex& Index, CompactResults Results);
  void Clear();
  std::size_t Count() const;

  // Line Row as logged, and as the operator sees it.
  std::string Line(std::size_t Row) const;
  QString LineText(std::size_t Row) const;

 private:
  std::vector<std::string> FLines;
  const CallIndex* FIndex = nullptr;  // set while the lines are a search's
  CompactResults FResults;
};

// The text of a log's bytes: UTF-8 where they are valid UTF-8, else Latin-1.
QString LogText(const std::string& Bytes);

// Shows Model in View with extended selection, no editing, and the copy
// commands: Ctrl+C and "Copy" copy the selected lines in list order, "Copy
// All" copies every line. Each copied line ends with a newline, as the
// command-line tool prints it.
void ShowLines(QListView& View, LineListModel& Model);

}  // namespace vorantis
