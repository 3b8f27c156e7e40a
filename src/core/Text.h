// SPDX-License-Identifier: GPL-3.0-or-later
// The byte-string helpers that the front ends share with the core: a file
// name as it is shown to a person (ShownName: control characters escaped)
// and texts compared in any letter case (SameTextIgnoringCase), so that a
// name typed on a command line matches as the core's own look-ups do.
#pragma once

#include "text/ShownName.h"
#include "text/StrFunct.h"
