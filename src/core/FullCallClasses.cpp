/*
 * Gives each distinct upper-cased full call a number, then uses these numbers as indexes into one
 * flag per class. ResultLines sets the flag whenever it appends a call, so AddCallOnce can skip
 * equal ones. It keeps references to the index and the classes, which must outlive it.
 */
#include "FullCallClasses.h"

#include "HandSearch.h"
#include "StrFunct.h"

namespace vorantis {

FullCallClasses::FullCallClasses(const TCallIndex& Index) {
  const std::size_t n = Index.Count();
  classOf_.resize(n);
  byText_.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    // Read before the insertion, so numbers have no gaps: K1A, k1a, K2B get 0, 0, 1.
    const auto next = static_cast<std::uint32_t>(byText_.size());
    classOf_[k] = byText_.try_emplace(UpperCaseStr(Index.FullCall(k)), next).first->second;
  }
}

std::uint32_t FullCallClasses::Find(std::string_view Text) const {
  const auto found = byText_.find(UpperCaseStr(Text));
  return found == byText_.end() ? kNone : found->second;
}

ResultLines::ResultLines(const TCallIndex& Index, const FullCallClasses& Classes)
    : index_(Index),
      classes_(Classes),
      listed_(Classes.Count(), 0),
      separatorClass_(Classes.Find(kGroupSeparator)) {}

void ResultLines::MarkListed(std::uint32_t Class) {
  // The separator has no class unless some full call equals it.
  if (Class != FullCallClasses::kNone) listed_[Class] = 1;
}

void ResultLines::AddCallOnce(std::size_t Entry) {
  if (listed_[classes_.Of(Entry)]) return;
  AddCall(Entry);
}

void ResultLines::AddCall(std::size_t Entry) {
  MarkListed(classes_.Of(Entry));
  lines_.push_back(index_.FullCall(Entry));
}

void ResultLines::AddSeparator() {
  MarkListed(separatorClass_);
  lines_.emplace_back(kGroupSeparator);
}

void ResultLines::CloseGroup() {
  if (lines_.empty() || lines_.back() != kGroupSeparator) AddSeparator();
}

}  // namespace vorantis
