// SPDX-License-Identifier: GPL-3.0-or-later
// What the program needs to know about the terminal standard error shows.
#pragma once

#include <cstddef>

namespace vorantis::cli {

bool IsTerminal(int Fd);
// Whether standard error is a terminal that can redraw a line in place: not
// one whose TERM says it cannot ("dumb").
bool CanRedrawStandardError();
// The width of the terminal at Fd, else COLUMNS, else 80.
std::size_t TerminalColumns(int Fd);

}  // namespace vorantis::cli
