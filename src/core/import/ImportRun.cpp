// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportRun.h"

namespace vorantis::internal {

// Drives an import's progress and cancelling as blocks of text arrive. Each block goes to the tag
// finder and the record buffer, then steps are taken by file block, by line or by read, depending
// on which Begin method ran. When OnText returns false, Stopped gives the result; otherwise
// RunImportPhase builds the lists.
bool ReadingSteps::StepsCancelled() {
  // Rounds up, so a block begun counts as read: with blocks of 262144 bytes, 262145 bytes make 2.
  const std::uint64_t blocks = (raw_.Consumed() + kBlockSize - 1) / kBlockSize;
  const auto steps = static_cast<std::size_t>(blocks - stepped_);
  stepped_ = blocks;
  // A read that reaches no new block takes no step but still asks about Cancel.
  return steps > 0 ? progress_.StepsCancelled(steps) : progress_.Cancelled();
}

bool LineCountingPass::OnText(std::string_view Text, bool AtEnd) {
  if (!Text.empty()) counter_.Add(Text);
  length_ += Text.size();
  return AtEnd || steps_ == nullptr || !steps_->StepsCancelled();
}

bool ImportRun::Begin(std::size_t Lines) {
  if (Lines == 0) return false;
  progress_.Start("Analyzing ADIF data: " + name_, Lines, true);
  return true;
}

void ImportRun::BeginWithoutTotal() {
  progress_.Start("Analyzing ADIF data: " + name_, 0, true);
  stepsPerLine_ = false;
}

void ImportRun::BeginPerBlock(std::size_t Blocks, ReadingSteps& Steps) {
  progress_.Start("Analyzing ADIF data: " + name_, Blocks, true);
  blockSteps_ = &Steps;
}

bool ImportRun::OnText(std::string_view Text, bool AtEnd) {
  tags_.Add(Text);
  buffer_.Add(Text.size(), AtEnd, collector_);
  cancelled_ = StepsCancelled();
  return !cancelled_ && buffer_.Scanner().TooLongRecord() == 0;
}

bool ImportRun::StepsCancelled() {
  if (blockSteps_ != nullptr) return blockSteps_->StepsCancelled();
  // Lines() is a running total, so only the lines since the last call become steps.
  const std::size_t lines = buffer_.Scanner().Lines() - linesStepped_;
  linesStepped_ = buffer_.Scanner().Lines();
  return progress_.StepsCancelled(stepsPerLine_ ? lines : 1);
}

ImportResult ImportRun::Stopped() const {
  // Cancel comes first: it wins when the same block also held a record that was too long.
  if (cancelled_) return WithStatus(ImportStatus::Cancelled);
  return RecordTooLong(buffer_.Scanner().TooLongRecord());
}

ImportResult ImportRun::RunImportPhase() {
  progress_.Start("Importing ADIF file: " + name_, result_.Stats.Records, true);
  if (progress_.StepsCancelled(result_.Stats.Records)) return WithStatus(ImportStatus::Cancelled);
  if (result_.Stats.Records == 0 && !tags_.Found()) return WithStatus(ImportStatus::NotAdif);
  result_.InputList = collector_.TakeCalls();
  result_.Stats.DistinctCalls = result_.InputList.size();
  BuildCallIndex(result_.InputList, result_.Index);
  // Moves the result out, so this phase can run only once per ImportRun.
  return std::move(result_);
}

}  // namespace vorantis::internal
