// SPDX-License-Identifier: GPL-3.0-or-later
// "Save As..." of the two lists: their lines written to a file as the
// command-line tool prints them.
#pragma once

#include <QString>
#include <optional>

#include "LineList.h"

namespace vorantis {

// Writes the lines of Lines to the file at Path, byte for byte as logged,
// each followed by "\n". An existing file is replaced only once everything
// has been written. Returns the error to show ('Cannot write "NAME":
// REASON'), or nothing.
std::optional<QString> SaveLines(const QString& Path, const LineListModel& Lines);

}  // namespace vorantis
