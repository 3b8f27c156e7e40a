// SPDX-License-Identifier: GPL-3.0-or-later
// Logs in which most contacts count: one contact per line, eight tags, 39%
// of the contacts 40 m single sideband, from a large population of stations
// (about 187,000 distinct 40M SSB base calls at a million contacts), a
// quarter of them logged portable or with a prefix (M3XOB/M, F/DL1ABC), 7%
// of the contacts in modes outside the program's code table (FT8, FT4, JS8).
#pragma once

#include <cstddef>

#include "LogGenerator.h"

namespace vorantis::bench {

// How many stations a dense log of Contacts contacts draws from: with 39% of
// the contacts on 40M SSB, picked evenly, about 187,000 of them are worked
// there at a million contacts; the population grows with the square root of
// the log beyond.
std::size_t DenseCallPopulation(std::size_t Contacts);

// Writes the dense log of Shape to Sink; false when the sink stopped it.
bool WriteDenseLog(const LogShape& Shape, const ChunkSink& Sink);

}  // namespace vorantis::bench
