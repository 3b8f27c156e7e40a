// SPDX-License-Identifier: GPL-3.0-or-later
// The names of logs as the front ends meet them: which names a dropped file
// may have to be taken for a log, and the file names "Save As..." suggests
// for the lists made from one.
#pragma once

#include <string>
#include <string_view>

namespace vorantis {

// Whether Name (a path or a file name) ends in .adi or .adif in any letter
// case, alone or followed by .gz: the names loggers give their ADIF logs.
bool IsLogName(std::string_view Name);

// The file name "Save As..." suggests for a list made from the log at
// LogPath on Band, in the log's folder: "log-40M.txt" for the calls of
// log.adi (or log.adi.gz) on 40M, "log-40M-Pairs.txt" when What is "Pairs".
// The log's extension and a .gz go, and spaces become "-". Without a log,
// What alone names the file, or "calls" when it is empty: "calls.txt".
std::string SuggestedSaveName(std::string_view LogPath, std::string_view Band,
                              std::string_view What);

}  // namespace vorantis
