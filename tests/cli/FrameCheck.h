// SPDX-License-Identifier: GPL-3.0-or-later
// What a progress bar may leave on a terminal, checked frame by frame.
#pragma once

#include <cstddef>
#include <string>

namespace vorantis::cli::testing {

// Reads what the bar wrote (frames begun by "\r") and says what is wrong
// with it, or "" when nothing is: every frame fits in Columns - 1 columns,
// no line feed, each bar with a percentage reaches 100% before it is
// erased, and the bar is erased at the end, the cursor at the line's start.
std::string CheckFrames(const std::string& Written, std::size_t Columns);

// What a terminal shows after receiving Written: "\r" goes back to the start
// of the line and what follows overwrites it, "\n" begins a new line. Each
// line without the spaces at its end.
std::string ScreenText(const std::string& Written);

}  // namespace vorantis::cli::testing
