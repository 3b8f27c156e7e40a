// SPDX-License-Identifier: GPL-3.0-or-later
// How the two lists show what the session says about them (session/
// ListNotes.h words it): the grey note in place of the lines of an empty
// list, or beside the lines of a cancelled search, and the tool tip with the
// counts.
#pragma once

#include "LineListView.h"
#include "Session.h"

namespace vorantis {

void ShowListNote(LineListView& View, const ListNote& Note);

}  // namespace vorantis
