// SPDX-License-Identifier: GPL-3.0-or-later
// Royal flushes: for every entry with a three-letter suffix, in index order,
// its full call followed by the full calls of its partners in index order:
// entries whose suffix begins with the same two letters, whose prefix has the
// same first digit, and whose third suffix letter is one to four letters
// further on. An entry whose suffix begins with "CA" also leaves a trace line.
//
// Entries are sorted into buckets by (first two suffix letters, first digit,
// third letter); the partners of a bucket are the merge of the buckets of the
// four letters after its own, made once per bucket.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "hands/ResultLines.h"
#include "hands/SearchPasses.h"
#include "hands/Searches.h"
#include "text/StrFunct.h"

namespace vorantis {
namespace {

constexpr int kReach = 4;

std::uint32_t BucketKey(char first, char second, char digit, unsigned third) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(first)) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(second)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(digit)) << 8 | third;
}

// Orders the entries with a suffix of three or more letters by their bucket
// key (a stable radix sort, so index order is kept within a bucket): each
// bucket is a run of the order. Buckets of one stem and digit then follow one
// another by third letter, and the buckets one to four letters after an
// entry's own are the next few runs.
class PartnerBuckets {
 public:
  explicit PartnerBuckets(const CallIndex& index)
      : firstDigit_(index.Count()), runOf_(index.Count(), 0) {
    std::vector<std::uint32_t> keys(index.Count());
    for (std::uint32_t d = 0; d < index.Count(); ++d) {
      firstDigit_[d] = FirstDigit(index.PrefixList[d]);
      const std::string& suffix = index.SuffixList[d];
      if (suffix.size() < 3) continue;
      keys[d] =
          BucketKey(suffix[0], suffix[1], firstDigit_[d], static_cast<unsigned char>(suffix[2]));
      sorted_.push_back(d);
    }
    SortByKey(keys);
    for (std::size_t at = 0; at < sorted_.size(); ++at) {
      if (at == 0 || keys[sorted_[at]] != runs_.back().Key)
        runs_.push_back({keys[sorted_[at]], at, at});
      ++runs_.back().End;
      runOf_[sorted_[at]] = static_cast<std::uint32_t>(runs_.size() - 1);
    }
    partnersBegin_.assign(runs_.size(), kNotMerged);
    partnersEnd_.assign(runs_.size(), 0);
  }

  char FirstDigitOf(std::size_t entry) const { return firstDigit_[entry]; }

  // The partners of entry J (a three-letter suffix), in index order. They
  // depend only on J's bucket, so each bucket's are merged once and shared.
  std::span<const std::uint32_t> Partners(std::size_t j) {
    const std::uint32_t run = runOf_[j];
    if (partnersBegin_[run] == kNotMerged) {
      partnersBegin_[run] = partners_.size();
      MergeRunsAfter(run);
      partnersEnd_[run] = partners_.size();
    }
    return {partners_.data() + partnersBegin_[run], partnersEnd_[run] - partnersBegin_[run]};
  }

 private:
  static constexpr std::size_t kNotMerged = SIZE_MAX;

  struct Run {
    std::uint32_t Key;
    std::size_t Begin;  // in sorted_
    std::size_t End;
  };

  void SortByKey(const std::vector<std::uint32_t>& keys) {
    std::vector<std::uint32_t> buffer(sorted_.size());
    for (int shift = 0; shift < 32; shift += 8) {
      std::array<std::size_t, 257> start{};
      for (std::uint32_t d : sorted_) ++start[((keys[d] >> shift) & 0xff) + 1];
      for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
      for (std::uint32_t d : sorted_) buffer[start[(keys[d] >> shift) & 0xff]++] = d;
      sorted_.swap(buffer);
    }
  }

  // Appends, in index order, the entries of the runs with the same stem and
  // digit as Run and a third letter one to four codes after its own.
  void MergeRunsAfter(std::uint32_t run) {
    const std::uint32_t key = runs_[run].Key;
    std::array<std::size_t, kReach> at{};
    std::array<std::size_t, kReach> end{};
    int lists = 0;
    for (std::size_t next = run + 1; next < runs_.size() && lists < kReach; ++next) {
      const std::uint32_t other = runs_[next].Key;
      if ((other >> 8) != (key >> 8) || (other & 0xff) > (key & 0xff) + kReach) break;
      at[lists] = runs_[next].Begin;
      end[lists] = runs_[next].End;
      ++lists;
    }
    for (;;) {  // merge of at most four runs, each in index order
      int from = -1;
      for (int i = 0; i < lists; ++i)
        if (at[i] < end[i] && (from < 0 || sorted_[at[i]] < sorted_[at[from]])) from = i;
      if (from < 0) return;
      partners_.push_back(sorted_[at[from]++]);
    }
  }

  std::vector<char> firstDigit_;
  std::vector<std::uint32_t> sorted_;  // entries with three or more suffix letters
  std::vector<Run> runs_;
  std::vector<std::uint32_t> runOf_;
  std::vector<std::size_t> partnersBegin_;  // by run
  std::vector<std::size_t> partnersEnd_;
  std::vector<std::uint32_t> partners_;
};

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
  PartnerBuckets buckets(Index);
  ResultLines results(Index, Results);

  for (std::size_t j = 0; j < Index.Count(); ++j) {
    if (!passes.Begin()) return false;
    if (results.Stopped()) return true;
    const std::string& suffix = Index.SuffixList[j];
    if (suffix.size() != 3) continue;
    if (suffix.starts_with("CA")) Results.AddTrace(TraceLine(Index, j, buckets.FirstDigitOf(j)));

    const std::span<const std::uint32_t> partners = buckets.Partners(j);
    if (partners.empty()) continue;
    results.AddCall(j);
    results.AddGroup(partners);
  }
  return true;
}

}  // namespace vorantis
