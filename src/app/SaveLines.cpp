// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveLines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <string>

#include "Session.h"

namespace vorantis {
namespace {

// The file is named as every message names one: control characters escaped.
QString CannotWrite(const QString& Path, const QString& Reason) {
  const std::string name = ShownName(QFile::encodeName(QFileInfo(Path).fileName()).toStdString());
  return QStringLiteral("Cannot write \"%1\": %2")
      .arg(QString::fromLocal8Bit(name.c_str()), Reason);
}

}  // namespace

std::optional<QString> SaveLines(const QString& Path, const LineListModel& Lines) {
  QSaveFile file(Path);
  // Where no temporary file can be made beside it (a folder the operator may
  // write files in but not create them), the file is written in place.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly)) return CannotWrite(Path, file.errorString());
  for (std::size_t row = 0; row < Lines.Count(); ++row) {
    const std::string line = Lines.Line(row);
    file.write(line.data(), static_cast<qint64>(line.size()));
    file.write("\n", 1);
  }
  // A failed write is remembered by the file and reported here, as is a
  // full disk found when the data is flushed.
  if (!file.commit()) return CannotWrite(Path, file.errorString());
  return std::nullopt;
}

}  // namespace vorantis
