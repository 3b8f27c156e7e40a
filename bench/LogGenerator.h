// SPDX-License-Identifier: GPL-3.0-or-later
// Realistic large ADIF logs for the benchmarks, always the same bytes for the
// same contact count and variant number.
//
// A log starts with a short header closed by <EOH>, then holds one well-formed
// record per contact, every line ending in CR LF. Records come in the shapes
// common loggers write: upper-case tags on one line, WSJT-X style lower-case
// tags for the digital modes, and mixed-case tags one field per line followed
// by a blank line. About 40% of the contacts are 40 m single sideband (MODE
// SSB, LSB or USB); the rest spread over the other bands and over CW, FT8,
// FT4, RTTY, PSK and FM. Calls are drawn with a strong preference for a few
// stations, so most are worked again and again, from a population of distinct
// base calls that grows with the log (tens of thousands at a million
// contacts); some contacts carry /P, /M, /QRP, /MM, a trailing area digit, a
// portable prefix such as F/ or EA8/, or lower-case letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorantis::bench {

// Mixed: the shapes of many loggers, from a population of tens of thousands
// of calls (this file). Dense: one contact per line, most of them counting,
// from a population of hundreds of thousands (DenseLog.h).
enum class LogStyle { Mixed, Dense };

struct LogShape {
  std::size_t Contacts = 100000;
  LogStyle Style = LogStyle::Mixed;
  // Picks one of many different logs of the same size.
  std::uint64_t Variant = 1;
};

// How many distinct base calls a log of Contacts contacts draws from.
std::size_t CallPopulation(std::size_t Contacts);

// Count different base calls (different also without regard to letter case),
// upper-case, in the shapes of real call signs: US 1x2 to 2x3 calls, European,
// Asian and other prefixes, and prefixes that hold their own digit (2E0, 3D2,
// HB9, KH6, 9M2).
std::vector<std::string> MakeDistinctCalls(std::size_t Count, std::uint64_t Variant);

// Receives the log in pieces of about a megabyte; returning false stops the
// writing.
using ChunkSink = std::function<bool(std::string_view)>;

// Writes the log of Shape to Sink; false when the sink stopped it.
bool WriteLog(const LogShape& Shape, const ChunkSink& Sink);

// The whole log of Shape as one string.
std::string MakeLogText(const LogShape& Shape);

// Writes the log of Shape to the file at Path (replacing it). On failure
// returns false with the system's reason in Reason.
bool WriteLogFile(const LogShape& Shape, const std::string& Path, std::string& Reason);

}  // namespace vorantis::bench
