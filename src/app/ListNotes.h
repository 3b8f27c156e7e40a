// SPDX-License-Identifier: GPL-3.0-or-later
// What the two lists say about themselves: the grey note an empty list shows
// in place of lines (why it is empty, in one sentence), and the tool tip with
// the counts behind what it lists.
#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "CompactResults.h"
#include "HandSearch.h"
#include "Import.h"

namespace vorantis {

struct ListNote {
  QString Placeholder;  // shown only while the list is empty
  QString ToolTip;
};

// The input list after an import of FileName (without its folder) with Band
// chosen ("40M").
ListNote ImportNote(const std::string& FileName, std::string_view Band, const ImportResult& Result);
// The input list while FileName waits for a band to be chosen.
ListNote PendingNote(const std::string& FileName);
// The results list after Search over the InputCount calls of the input list.
// The results list of a search while no log is imported.
ListNote NothingToSearchNote();
ListNote SearchNote(HandSearch Search, std::size_t InputCount, const CompactResults& Found,
                    bool Cancelled);

}  // namespace vorantis
