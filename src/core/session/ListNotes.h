// SPDX-License-Identifier: GPL-3.0-or-later
// What the two lists say about themselves, in the words every front end
// shows: the note of a list (why it is empty, in one sentence; or, beside
// the lines of a cancelled search, that it was cancelled) and the tool tip
// with the counts behind what it lists. File names in them are shown as
// ShownName shows them. The texts are UTF-8, but for the bytes a file name
// holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "HandSearch.h"
#include "Import.h"

namespace vorantis {

struct ListNote {
  // Shown in place of the lines of an empty list; a cancelled search's note
  // is also shown beside the lines it kept (see WithLines).
  std::string Note;
  std::string ToolTip;
  // Whether the note is to be shown while the list has lines too.
  bool WithLines = false;

  bool operator==(const ListNote&) const = default;
};

// The input list after an import of the log at Path on Band ("40M").
ListNote ImportNote(std::string_view Path, std::string_view Band, const ImportResult& Result);
// The input list while the log at Path waits for a band to be chosen.
ListNote PendingNote(std::string_view Path);
// The results list of a search while no log is imported.
ListNote NothingToSearchNote();
// The results list after Search over InputCount calls gave Lines lines, in
// Groups groups; Cancelled when it was stopped before its end.
ListNote SearchNote(HandSearch Search, std::size_t InputCount, std::size_t Lines,
                    std::size_t Groups, bool Cancelled);

// What the window says when an import is asked for before a band is chosen.
inline constexpr std::string_view kNoBandMessage = "No band selected";

}  // namespace vorantis
