// SPDX-License-Identifier: GPL-3.0-or-later
#include "hands/ResultLines.h"

namespace vorantis {

// Passes lines straight on to the sink and, for a list built with classes, keeps one flag per
// class plus whether the last line reads as the separator. AddCall and AddSeparator alone write to
// the sink and update this state, so the other methods go through them. Without classes written_
// stays empty, so AddCallOnce needs a list made by the other constructor.
ResultLines::ResultLines(const CallIndex& Index, ResultSink& Sink) : index_(Index), sink_(Sink) {}

ResultLines::ResultLines(const CallIndex& Index, ResultSink& Sink, const FullCallClasses& Classes,
                         std::span<const std::uint32_t> Entries)
    : index_(Index), sink_(Sink), classes_(&Classes) {
  written_.assign(classes_->Count(), false);
  for (std::uint32_t k : Entries)
    if (!separatorClass_ && ReadsAsSeparator(k)) separatorClass_ = classes_->Of(k);
}

bool ResultLines::ReadsAsSeparator(std::size_t Entry) const {
  const std::string& prefix = index_.PrefixList[Entry];
  const std::string& suffix = index_.SuffixList[Entry];
  // Because the lengths add up to six, the two parts can neither overlap nor leave a gap: "--"
  // with "----" matches without joining them.
  return prefix.size() + suffix.size() == kGroupSeparator.size() &&
         kGroupSeparator.starts_with(prefix) && kGroupSeparator.ends_with(suffix);
}

void ResultLines::MarkWritten(std::uint32_t Class) {
  if (classes_) written_[Class] = true;
}

// Only a list that is looked over needs to know its last line: the others
// are spared a look at the entry's strings for each of their many lines.
void ResultLines::AddCall(std::size_t Entry) {
  sink_.AddCall(Entry);
  if (!classes_) return;
  const std::uint32_t written = classes_->Of(Entry);
  MarkWritten(written);
  lastIsSeparator_ = separatorClass_ && written == *separatorClass_;
}

void ResultLines::AddSeparator() {
  sink_.AddSeparator();
  // A call reading "------" now counts as listed, so a later AddCallOnce drops it.
  if (separatorClass_) MarkWritten(*separatorClass_);
  lastIsSeparator_ = true;
}

void ResultLines::AddGroup(std::span<const std::uint32_t> Entries) {
  for (std::uint32_t entry : Entries) AddCall(entry);
  AddSeparator();
}

void ResultLines::AddGroupOfMoreThanTwo(std::span<const std::uint32_t> Entries) {
  if (Entries.size() > 2) AddGroup(Entries);
}

void ResultLines::AddCallOnce(std::size_t Entry) {
  if (written_[classes_->Of(Entry)]) return;
  AddCall(Entry);
}

void ResultLines::CloseGroup() {
  if (!lastIsSeparator_) AddSeparator();
}

}  // namespace vorantis
