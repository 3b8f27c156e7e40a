// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListNotes.h"

#include <QString>

namespace vorantis {
namespace {

// The notes are UTF-8, but for the bytes of file names, which are in the
// system's encoding.
QString NoteText(const std::string& Text) {
  return QString::fromLocal8Bit(Text.data(), static_cast<qsizetype>(Text.size()));
}

}  // namespace

void ShowListNote(LineListView& View, const ListNote& Note) {
  View.ShowNote(NoteText(Note.Note), NoteText(Note.ToolTip), Note.WithLines);
}

}  // namespace vorantis
