// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of --help and --version, and the name every message begins with.
#pragma once

#include <string>
#include <string_view>

namespace vorantis::cli {

inline constexpr std::string_view kProgramName = "vorantis-cli";
// Ends a message about a wrong command line.
inline constexpr std::string_view kUsageHint = "try 'vorantis-cli --help' for more information";

// Lines of at most 80 columns.
std::string HelpText();
std::string VersionText();

}  // namespace vorantis::cli
