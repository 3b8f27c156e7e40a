// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon, built into the program so that the windows show it
// whether or not the icon theme of the desktop has it installed.
#pragma once

#include <QIcon>

namespace vorantis {

QIcon ProgramIcon();

}  // namespace vorantis
