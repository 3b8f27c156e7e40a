// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/FullCallClasses.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "text/EntryTable.h"
#include "text/StrFunct.h"
#include "text/TextHash.h"

namespace vorantis {
namespace {

// The full call of entry K is its prefix and suffix joined; it is hashed and
// compared as such without being made (hundreds of thousands of strings for
// a large log), whatever the split between the two.
std::uint64_t HashOfFullCall(const CallIndex& index, std::size_t k) {
  const std::string& prefix = index.PrefixList[k];
  const std::string& suffix = index.SuffixList[k];
  char joined[32];
  if (prefix.size() + suffix.size() > sizeof joined) return CaselessHash(index.FullCall(k));
  std::memcpy(joined, prefix.data(), prefix.size());
  std::memcpy(joined + prefix.size(), suffix.data(), suffix.size());
  return CaselessHash(std::string_view(joined, prefix.size() + suffix.size()));
}

bool SameFullCall(const CallIndex& index, std::size_t a, std::size_t b) {
  const std::string& prefixA = index.PrefixList[a];
  const std::string& suffixA = index.SuffixList[a];
  const std::string& prefixB = index.PrefixList[b];
  const std::string& suffixB = index.SuffixList[b];
  const std::size_t n = prefixA.size() + suffixA.size();
  if (n != prefixB.size() + suffixB.size()) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const char x = i < prefixA.size() ? prefixA[i] : suffixA[i - prefixA.size()];
    const char y = i < prefixB.size() ? prefixB[i] : suffixB[i - prefixB.size()];
    if (UpperCaseChar(x) != UpperCaseChar(y)) return false;
  }
  return true;
}

}  // namespace

FullCallClasses::FullCallClasses(const CallIndex& Index)
    : index_(&Index), classOf_(Index.Count()), firstOfClass_(Index.Count()) {}

FullCallClasses::FullCallClasses(const CallIndex& Index, std::span<const std::uint32_t> Entries)
    : index_(&Index), classOf_(Index.Count()), firstOfClass_(Entries.size()) {
  Number(Entries);
  firstOfClass_ = EntryTable();
  numbered_ = Index.Count();
}

bool FullCallClasses::Work(std::size_t Budget) {
  const std::size_t count = index_->Count();
  if (numbered_ == count) return true;
  const std::size_t part = std::min(Budget, count - numbered_);
  std::vector<std::uint32_t> entries(part);
  for (std::size_t i = 0; i < part; ++i) entries[i] = static_cast<std::uint32_t>(numbered_ + i);
  Number(entries);
  numbered_ += part;
  if (numbered_ < count) return false;
  firstOfClass_ = EntryTable();  // needed no more
  return true;
}

// The full calls are hashed first, so that the slots of the entries a few
// places on can be fetched while one is looked up.
void FullCallClasses::Number(std::span<const std::uint32_t> entries) {
  constexpr std::size_t kAhead = 8;
  const CallIndex& index = *index_;
  std::vector<std::uint64_t> hashes(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) hashes[i] = HashOfFullCall(index, entries[i]);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i + kAhead < entries.size()) firstOfClass_.Prefetch(hashes[i + kAhead]);
    const std::uint32_t entry = entries[i];
    const std::uint32_t first = firstOfClass_.FindOrAdd(
        hashes[i], entry, [&](std::uint32_t other) { return SameFullCall(index, other, entry); });
    classOf_[entry] = first == entry ? static_cast<std::uint32_t>(count_++) : classOf_[first];
  }
}

}  // namespace vorantis
