// SPDX-License-Identifier: GPL-3.0-or-later
// The session as the front ends use it (session/ holds its parts): the
// state and steps of a session, the notes of its lists, the meaning of an
// import's status, the names of logs and how a file's name is shown.
#pragma once

#include "session/ImportOutcome.h"
#include "session/ListNotes.h"
#include "session/LogNames.h"
#include "session/Session.h"
#include "text/ShownName.h"
