// SPDX-License-Identifier: GPL-3.0-or-later
// Royal flushes: for every entry with a three-letter suffix, in index order,
// its full call followed by the full calls of its partners in index order:
// entries whose suffix begins with the same two letters, whose prefix has the
// same first digit, and whose third suffix letter is one to four letters
// further on. An entry whose suffix begins with "CA" also leaves a trace line.
//
// Entries are sorted into buckets by (first two suffix letters, first digit,
// third letter); the partners of a bucket are the merge of the buckets of the
// four letters after its own, made once per bucket (RoyalFlushBuckets).
#include <span>
#include <string>

#include "hands/ResultLines.h"
#include "hands/SearchPasses.h"
#include "hands/Searches.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

std::string TraceLine(const CallIndex& index, std::size_t j, char digit) {
  std::string line = index.PrefixList[j] + index.SuffixList[j];
  line += ' ';
  line += digit;
  line += ' ';
  line += index.SuffixList[j].substr(0, 2);
  return line;
}

}  // namespace

char FirstDigit(std::string_view S) {
  for (char c : S)
    if (IsDigitChar(c)) return c;
  return '\0';
}

bool FindRoyalFlushes(PreparedIndex& Prepared, std::size_t InputCount, ProgressSink& Progress,
                      ResultSink& Results) {
  const CallIndex& Index = Prepared.Index();
  SearchPasses passes(Progress, "Finding royal flushes", InputCount);
  RoyalFlushBuckets& buckets = Prepared.RoyalFlushes();
  ResultLines results(Index, Results);

  // Only the passes of the entries with a three-letter suffix have work:
  // the others are skipped (a pass each all the same, for the progress).
  std::size_t next = 0;  // the first pass not begun
  for (const std::uint32_t j : buckets.ThreeLetterEntries()) {
    if (!passes.Skip(j - next) || !passes.Begin()) return false;
    next = j + 1;
    if (results.Stopped()) return true;
    if (Index.SuffixList[j].starts_with("CA"))
      Results.AddTrace(TraceLine(Index, j, buckets.FirstDigitOf(j)));

    const std::span<const std::uint32_t> partners = buckets.Partners(j);
    if (partners.empty()) continue;
    results.AddCall(j);
    results.AddGroup(partners);
  }
  return passes.Skip(Index.Count() - next);
}

}  // namespace vorantis
