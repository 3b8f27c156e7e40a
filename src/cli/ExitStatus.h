// SPDX-License-Identifier: GPL-3.0-or-later
// The exit statuses of vorantis-cli, as --help and the manual page list them.
#pragma once

namespace vorantis::cli {

inline constexpr int kSuccess = 0;
inline constexpr int kCannotRead = 1;        // the log cannot be read
inline constexpr int kWrongCommandLine = 2;  // unknown option, missing band or file, ...
inline constexpr int kCannotWrite = 3;       // standard output or standard error failed

}  // namespace vorantis::cli
