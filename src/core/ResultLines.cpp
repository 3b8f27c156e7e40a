/*
 * Passes lines on to the sink and marks the class of each one written, so a repeated call is
 * dropped while separators may recur between groups.
 */
#include "ResultLines.h"

namespace vorantis {

ResultLines::ResultLines(const TCallIndex& Index, ResultSink& Sink)
    : classes_(Index),
      sink_(Sink),
      written_(classes_.Count(), false),
      separatorClass_(classes_.Find(kGroupSeparator)) {}

void ResultLines::Written(std::uint32_t Class) {
  if (Class != FullCallClasses::kNone) written_[Class] = true;
  // A call that reads like the separator also counts as one here.
  lastIsSeparator_ = Class == separatorClass_;
}

void ResultLines::AddCallOnce(std::size_t Entry) {
  const std::uint32_t lineClass = classes_.Of(Entry);
  if (written_[lineClass]) return;
  sink_.AddCall(Entry);
  Written(lineClass);
}

void ResultLines::CloseGroup() {
  if (lastIsSeparator_) return;
  sink_.AddSeparator();
  Written(separatorClass_);
  lastIsSeparator_ = true;
}

}  // namespace vorantis
