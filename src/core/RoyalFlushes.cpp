// Royal flushes: for every entry with a three-letter suffix, in index order,
// its full call followed by the full calls of its partners in index order:
// entries whose suffix begins with the same two letters, whose prefix has the
// same first digit, and whose third suffix letter is one to four letters
// further on. An entry whose suffix begins with "CA" also leaves a trace line.
//
// Entries are filed once under (first two suffix letters, first digit, third
// letter); a pass merges the four files of the letters after its own.
#include <array>
#include <cstdint>
#include <vector>

#include "EntryTable.h"
#include "HandSearch.h"
#include "SearchPasses.h"

namespace vorantis {
namespace {

constexpr int kReach = 4;

std::uint32_t FileKey(char first, char second, char digit, unsigned third) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(first)) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(second)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(digit)) << 8 | third;
}

// The entries of one file (same first two suffix letters, first digit and
// third letter) are chained in index order; the files are found through an
// open-addressing table of their first entries.
class PartnerFiles {
 public:
  explicit PartnerFiles(const TCallIndex& index)
      : index_(index),
        firstDigit_(index.Count()),
        key_(index.Count()),
        next_(index.Count(), EntryTable::kNone),
        last_(index.Count(), EntryTable::kNone),
        files_(index.Count()) {
    for (std::uint32_t d = 0; d < index.Count(); ++d) {
      firstDigit_[d] = FirstDigit(index.PrefixList[d]);
      const std::string& suffix = index.SuffixList[d];
      if (suffix.size() < 3) continue;
      key_[d] =
          FileKey(suffix[0], suffix[1], firstDigit_[d], static_cast<unsigned char>(suffix[2]));
      const std::uint32_t first = files_.FindOrAdd(
          Mix(key_[d]), d, [&](std::uint32_t other) { return key_[other] == key_[d]; });
      if (last_[first] != EntryTable::kNone) next_[last_[first]] = d;
      last_[first] = d;
    }
  }

  char FirstDigitOf(std::size_t entry) const { return firstDigit_[entry]; }

  // The partners of entry J, in index order.
  void Partners(std::size_t j, std::vector<std::uint32_t>& out) const {
    out.clear();
    const std::string& suffix = index_.SuffixList[j];
    const unsigned third = static_cast<unsigned char>(suffix[2]);
    std::array<std::uint32_t, kReach> at{};
    for (int step = 1; step <= kReach; ++step)
      at[step - 1] = third + step > 255
                         ? EntryTable::kNone
                         : FirstOfFile(FileKey(suffix[0], suffix[1], firstDigit_[j], third + step));
    for (;;) {  // merge of at most four chains in index order
      std::uint32_t best = EntryTable::kNone;
      int from = -1;
      for (int i = 0; i < kReach; ++i)
        if (at[i] < best) best = at[from = i];
      if (from < 0) return;
      out.push_back(best);
      at[from] = next_[best];
    }
  }

 private:
  static std::size_t Mix(std::uint32_t key) {
    return static_cast<std::size_t>(key * 0x9e3779b97f4a7c15ULL >> 20);
  }

  std::uint32_t FirstOfFile(std::uint32_t key) const {
    return files_.Find(Mix(key), [&](std::uint32_t other) { return key_[other] == key; });
  }

  const TCallIndex& index_;
  std::vector<char> firstDigit_;
  std::vector<std::uint32_t> key_;
  std::vector<std::uint32_t> next_;
  std::vector<std::uint32_t> last_;
  EntryTable files_;
};

std::string TraceLine(const TCallIndex& index, std::size_t j, char digit) {
  std::string line = index.PrefixList[j] + index.SuffixList[j];
  line += ' ';
  line += digit;
  line += ' ';
  line += index.SuffixList[j].substr(0, 2);
  return line;
}

}  // namespace

SearchOutput FindRoyalFlushes(const TCallIndex& Index, std::size_t InputCount,
                              ProgressSink& Progress) {
  SearchOutput output;
  SearchPasses passes(Progress, "Finding royal flushes", InputCount);
  const PartnerFiles files(Index);
  std::vector<std::uint32_t> partners;

  for (std::size_t j = 0; j < Index.Count(); ++j) {
    if (!passes.Begin()) {
      output.Cancelled = true;
      break;
    }
    const std::string& suffix = Index.SuffixList[j];
    if (suffix.size() != 3) continue;
    if (suffix.starts_with("CA"))
      output.Trace.push_back(TraceLine(Index, j, files.FirstDigitOf(j)));

    files.Partners(j, partners);
    if (partners.empty()) continue;
    output.Lines.push_back(Index.FullCall(j));
    for (std::uint32_t d : partners) output.Lines.push_back(Index.FullCall(d));
    output.Lines.emplace_back(kGroupSeparator);
  }
  return output;
}

}  // namespace vorantis
