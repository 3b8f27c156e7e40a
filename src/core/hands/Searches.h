// SPDX-License-Identifier: GPL-3.0-or-later
// The six hand searches over the call-sign index, with what was worked out
// of it before (PreparedIndex; a search works out what it needs and is not).
//
// Each hands the lines it writes to the results list to Results, in order:
// full calls and, for the grouped searches, the separator "------" after
// each group; the royal-flush search also its trace lines. The pair and
// royal-flush searches drive a progress display (one step per entry, a look
// at Cancel on every 11th) and return false when cancelled, having handed
// on the complete groups written before. Searches that may write many lines
// per entry end early when Results is Stopped().
#pragma once

#include <cstddef>
#include <string_view>

#include "Progress.h"
#include "hands/PreparedIndex.h"
#include "hands/ResultSink.h"

namespace vorantis {

// Calls that differ only in their digits: same prefix letters, same suffix,
// different full calls (Q5XY, Q7XY; S53MM, S57MM). InputCount (the length of
// the input list) is the progress total.
bool FindPairs(PreparedIndex& Prepared, std::size_t InputCount, ProgressSink& Progress,
               ResultSink& Results);

// Suffixes AAA, BBB, ..., ZZZ.
void FindThreeOfAKind(PreparedIndex& Prepared, ResultSink& Results);
// Suffixes ABC, BCD, ..., XYZ.
void FindStraights(PreparedIndex& Prepared, ResultSink& Results);

// For each two-letter pattern AA to ZZ, the calls whose suffix holds it, when
// there are more than two.
void FindFlushes(PreparedIndex& Prepared, ResultSink& Results);

// Four-character calls with one digit and one lead letter (LeadLetters)
// whose second letters lie close together in the alphabet.
void FindStraightFlushes(PreparedIndex& Prepared, ResultSink& Results);

// Calls with a three-letter suffix followed by the calls with the same first
// two suffix letters and first digit whose third letter is one to four
// letters further on. Trace lines note every suffix beginning with "CA".
bool FindRoyalFlushes(PreparedIndex& Prepared, std::size_t InputCount, ProgressSink& Progress,
                      ResultSink& Results);
// The first digit of S, or NUL when it has none: what royal-flush partners
// share.
char FirstDigit(std::string_view S);

}  // namespace vorantis
