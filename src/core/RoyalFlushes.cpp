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
#include <unordered_map>
#include <vector>

#include "HandSearch.h"

namespace vorantis {
namespace {

constexpr int kReach = 4;

std::uint32_t FileKey(char first, char second, char digit, unsigned third) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(first)) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(second)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(digit)) << 8 | third;
}

class PartnerFiles {
 public:
  explicit PartnerFiles(const TCallIndex& index) : firstDigit_(index.Count()) {
    for (std::size_t d = 0; d < index.Count(); ++d) {
      firstDigit_[d] = FirstDigit(index.PrefixList[d]);
      const std::string& suffix = index.SuffixList[d];
      if (suffix.size() < 3) continue;
      files_[FileKey(suffix[0], suffix[1], firstDigit_[d], static_cast<unsigned char>(suffix[2]))]
          .push_back(static_cast<std::uint32_t>(d));
    }
  }

  char FirstDigitOf(std::size_t entry) const { return firstDigit_[entry]; }

  // The partners of entry J, in index order.
  void Partners(const TCallIndex& index, std::size_t j, std::vector<std::uint32_t>& out) const {
    out.clear();
    const std::string& suffix = index.SuffixList[j];
    const unsigned third = static_cast<unsigned char>(suffix[2]);
    std::array<const std::vector<std::uint32_t>*, kReach> lists{};
    std::array<std::size_t, kReach> at{};
    for (int step = 1; step <= kReach; ++step) {
      if (third + step > 255) break;
      const auto found = files_.find(FileKey(suffix[0], suffix[1], firstDigit_[j], third + step));
      if (found != files_.end()) lists[step - 1] = &found->second;
    }
    for (;;) {  // merge of at most four ascending lists
      int best = -1;
      for (int i = 0; i < kReach; ++i) {
        if (lists[i] == nullptr || at[i] == lists[i]->size()) continue;
        if (best < 0 || (*lists[i])[at[i]] < (*lists[best])[at[best]]) best = i;
      }
      if (best < 0) return;
      out.push_back((*lists[best])[at[best]++]);
    }
  }

 private:
  std::vector<char> firstDigit_;
  std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> files_;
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
  Progress.Start("Finding royal flushes", InputCount, true);
  const PartnerFiles files(Index);
  std::vector<std::uint32_t> partners;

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
    const std::string& suffix = Index.SuffixList[j];
    if (suffix.size() != 3) continue;
    if (suffix.starts_with("CA"))
      output.Trace.push_back(TraceLine(Index, j, files.FirstDigitOf(j)));

    files.Partners(Index, j, partners);
    if (partners.empty()) continue;
    output.Lines.push_back(Index.FullCall(j));
    for (std::uint32_t d : partners) output.Lines.push_back(Index.FullCall(d));
    output.Lines.emplace_back(kGroupSeparator);
  }
  return output;
}

}  // namespace vorantis
