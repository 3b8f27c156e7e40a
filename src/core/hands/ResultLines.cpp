#include "hands/ResultLines.h"

#include "hands/Searches.h"

namespace vorantis {

void ResultLines::AddSeparator() {
  lines_.Append(kGroupSeparator);
}

void ResultLines::CloseGroup() {
  if (lines_.Empty() || lines_[lines_.Count() - 1] != kGroupSeparator) AddSeparator();
}

}  // namespace vorantis
