// SPDX-License-Identifier: GPL-3.0-or-later
// Pairs: entries with the same prefix letters and the same suffix (a family)
// whose full calls differ are partners. The whole family is written once, at
// the pass of its first member with a partner: the first partner found, that
// member, then the family's other calls in index order, each unless the
// results hold it already. Later passes of the family add only a separator
// if the last line is not one already.
//
// Families and their different calls are found once, up front
// (PairFamilies), so each pass costs the size of its own family instead of a
// scan of the whole index.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hands/ResultLines.h"
#include "hands/SearchPasses.h"
#include "hands/Searches.h"

namespace vorantis {
namespace {

constexpr std::uint32_t kNone = PairFamilies::kNone;

void WriteFamily(const CallIndex& index, const PairFamilies& families, std::uint32_t family,
                 std::size_t member, ResultLines& results) {
  const std::string& ownPrefix = index.PrefixList[member];
  const std::uint32_t firstPartner =
      index.PrefixList[family] != ownPrefix ? family : families.NextCall(family);
  results.AddCallOnce(firstPartner);
  results.AddCallOnce(member);
  for (std::uint32_t call = family; call != kNone; call = families.NextCall(call))
    if (index.PrefixList[call] != ownPrefix) results.AddCallOnce(call);
}

}  // namespace

bool FindPairs(PreparedIndex& Prepared, std::size_t InputCount, ProgressSink& Progress,
               ResultSink& Results) {
  SearchPasses passes(Progress, "Finding pairs", InputCount);
  const CallIndex& index = Prepared.Index();
  const PairFamilies& families = Prepared.Families();
  // Only the candidates are ever written: when the classes of every call
  // are not worked out yet, those of the candidates are all it takes.
  std::optional<FullCallClasses> own;
  const FullCallClasses& classes =
      Prepared.HasClasses() ? Prepared.Classes() : own.emplace(index, families.Candidates());
  ResultLines results(index, Results, classes, families.Candidates());

  // Only the candidates' passes have work: the others are skipped (a pass
  // each all the same, for the progress).
  std::vector<bool> written(index.Count());  // by family
  std::size_t next = 0;                      // the first pass not begun
  for (const std::uint32_t j : families.Candidates()) {
    if (!passes.Skip(j - next) || !passes.Begin()) return false;
    next = j + 1;
    if (results.Stopped()) return true;
    const std::uint32_t family = families.FamilyOf(j);
    if (!written[family]) {
      WriteFamily(index, families, family, j, results);
      written[family] = true;
    }
    results.CloseGroup();
  }
  return passes.Skip(index.Count() - next);
}

}  // namespace vorantis
