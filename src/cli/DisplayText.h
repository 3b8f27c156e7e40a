// SPDX-License-Identifier: GPL-3.0-or-later
// Text as a terminal shows it: how many columns it takes, and how to make it
// fit. File names arrive as bytes in UTF-8 (or not), their controls already
// escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorantis::cli {

// The columns Text takes, never fewer than a terminal gives it: a character
// from U+1100 on counts two (most of those that are wide are there), a byte
// that is not UTF-8 one.
std::size_t DisplayWidth(std::string_view Text);

// Text itself when it fits in Columns, else its beginning and end around
// "...", cut between characters, within Columns.
std::string ShortenMiddle(std::string_view Text, std::size_t Columns);

}  // namespace vorantis::cli
