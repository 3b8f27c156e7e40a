// Pairs: entries with the same prefix letters and the same suffix (a family)
// whose full calls differ are partners. The whole family is written once, at
// the pass of its first member with a partner: the first partner found, that
// member, then the family's other calls in index order. Later passes of the
// family add only a separator if the last line is not one already.
//
// Families are grouped up front, so each pass costs the size of its family's
// distinct calls instead of a scan of the whole index.
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "FullCallClasses.h"
#include "HandSearch.h"

namespace vorantis {
namespace {

struct PieceKey {
  std::string_view First;
  std::string_view Second;
  bool operator==(const PieceKey&) const = default;
};

struct PieceKeyHash {
  std::size_t operator()(const PieceKey& key) const {
    const std::size_t a = std::hash<std::string_view>{}(key.First);
    const std::size_t b = std::hash<std::string_view>{}(key.Second);
    return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};

// A full call within a family: the family and the prefix (the suffix is the
// family's own, so the full calls differ exactly when the prefixes do).
struct FamilyCall {
  std::uint32_t FamilyId;
  std::string_view Prefix;
  bool operator==(const FamilyCall&) const = default;
};

struct FamilyCallHash {
  std::size_t operator()(const FamilyCall& call) const {
    return std::hash<std::string_view>{}(call.Prefix) * 31 + call.FamilyId;
  }
};

struct Family {
  std::vector<std::uint32_t> DistinctCalls;  // first entry of each different full call
  std::size_t CaselessCalls = 0;             // different full calls without regard to case
  bool Written = false;
};

class Families {
 public:
  Families(const TCallIndex& index, const FullCallClasses& classes) : familyOf_(index.Count()) {
    std::unordered_map<PieceKey, std::uint32_t, PieceKeyHash> byPieces;
    std::unordered_set<FamilyCall, FamilyCallHash> seenCalls;
    byPieces.reserve(index.Count());
    seenCalls.reserve(index.Count());
    families_.reserve(index.Count());
    for (std::size_t k = 0; k < index.Count(); ++k) {
      const PieceKey pieces{index.PrefixLetterList[k], index.SuffixList[k]};
      const auto next = static_cast<std::uint32_t>(families_.size());
      const auto [it, added] = byPieces.try_emplace(pieces, next);
      if (added) families_.emplace_back();
      familyOf_[k] = it->second;
      if (seenCalls.insert({it->second, index.PrefixList[k]}).second)
        families_[it->second].DistinctCalls.push_back(static_cast<std::uint32_t>(k));
    }
    CountCaselessCalls(classes);
  }

  Family& Of(std::size_t entry) { return families_[familyOf_[entry]]; }

 private:
  void CountCaselessCalls(const FullCallClasses& classes) {
    std::vector<std::uint32_t> stamp(classes.Count(), UINT32_MAX);
    for (std::size_t f = 0; f < families_.size(); ++f) {
      for (std::uint32_t k : families_[f].DistinctCalls) {
        if (stamp[classes.Of(k)] == f) continue;
        stamp[classes.Of(k)] = static_cast<std::uint32_t>(f);
        ++families_[f].CaselessCalls;
      }
    }
  }

  std::vector<std::uint32_t> familyOf_;
  std::vector<Family> families_;
};

void WriteFamily(const TCallIndex& index, const Family& family, std::size_t member,
                 ResultLines& results) {
  const std::string& ownPrefix = index.PrefixList[member];
  const std::uint32_t first = family.DistinctCalls[0];
  const std::uint32_t firstPartner =
      index.PrefixList[first] != ownPrefix ? first : family.DistinctCalls[1];
  results.AddCallOnce(firstPartner);
  results.AddCallOnce(member);
  for (std::uint32_t k : family.DistinctCalls)
    if (index.PrefixList[k] != ownPrefix) results.AddCallOnce(k);
}

}  // namespace

SearchOutput FindPairs(const TCallIndex& Index, std::size_t InputCount, ProgressSink& Progress) {
  SearchOutput output;
  Progress.Start("Finding pairs", InputCount, true);
  const FullCallClasses classes(Index);
  Families families(Index, classes);
  ResultLines results(Index, classes);

  int passCounter = 0;
  for (std::size_t j = 0; j < Index.Count(); ++j) {
    ++passCounter;
    Progress.StepIt();
    if (passCounter > 10) {
      Progress.ProcessMessages();
      passCounter = 0;
      if (Progress.Cancelled()) {
        output.Cancelled = true;
        break;
      }
    }
    Family& family = families.Of(j);
    // One different call: no partner. Different only in letter case: the
    // group would hold a single line, which is not written.
    if (family.DistinctCalls.size() < 2 || family.CaselessCalls < 2) continue;
    if (!family.Written) {
      WriteFamily(Index, family, j, results);
      family.Written = true;
    }
    results.CloseGroup();
  }
  output.Lines = results.Take();
  return output;
}

}  // namespace vorantis
