// SPDX-License-Identifier: GPL-3.0-or-later
// What a long operation (the import, the pair and royal-flush searches) tells
// whoever shows its progress, and the one question it asks back: was Cancel
// pressed? The operation never knows about windows or terminals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vorantis {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // Begins a phase of Total steps; clears any earlier cancel request.
  virtual void Start(const std::string& Caption, std::size_t Total, bool Cancellable) = 0;
  // One step done.
  virtual void StepIt() = 0;
  // Steps times StepIt(). A display may count the steps at once where it
  // draws nothing between them.
  virtual void StepBy(std::size_t Steps) {
    for (std::size_t i = 0; i < Steps; ++i) StepIt();
  }
  // Whether the operator asked to stop.
  virtual bool Cancelled() = 0;
  // Steps times StepIt(), each followed by Cancelled(): true as soon as that
  // answers true, with no further step. A display may count the steps at
  // once where it draws nothing between them.
  virtual bool StepsCancelled(std::size_t Steps) {
    for (std::size_t i = 0; i < Steps; ++i) {
      StepIt();
      if (Cancelled()) return true;
    }
    return false;
  }
  // The searches let the user interface catch up now and then (every 11th
  // pass) before asking Cancelled; a sink without a user interface ignores it.
  virtual void RunPendingEvents() {}
  // The operation waits for its input (a pipe whose writer has sent nothing
  // yet), a slice at a time: called after each slice, before Cancelled. A
  // display may say so until the next step; by default the user interface
  // runs, as between searches' passes.
  virtual void Waiting() { RunPendingEvents(); }
  // Whether the totals given to Start are shown. An operation may skip work
  // that only finds a total (the import's count of lines) when they are not.
  virtual bool WantsTotals() const { return true; }
};

// A sink that shows nothing and is never cancelled.
class NullProgress : public ProgressSink {
 public:
  void Start(const std::string&, std::size_t, bool) override {}
  void StepIt() override {}
  void StepBy(std::size_t) override {}
  bool Cancelled() override { return false; }
  bool StepsCancelled(std::size_t) override { return false; }
  bool WantsTotals() const override { return false; }
};

// The counting rule shared by every visible progress display: the display is
// refreshed (and the user interface let run) once every FStepSize + 1 steps,
// where FStepSize is the total divided by 100. Subclasses draw.
class ProgressCounter : public ProgressSink {
 public:
  void Start(const std::string& Caption, std::size_t Total, bool Cancellable) override;
  void StepIt() override;
  void StepBy(std::size_t Steps) override;
  bool Cancelled() override { return FCancelled; }
  bool StepsCancelled(std::size_t Steps) override;
  // What the Cancel button does: the operation sees it at its next question.
  void RequestCancel() { FCancelled = true; }

  std::size_t Position() const { return FPosition; }
  std::size_t Total() const { return FTotal; }
  bool Cancellable() const { return FCancellable; }

 protected:
  // Called by Start after the fields are reset.
  virtual void OnStart(const std::string& Caption) = 0;
  // Called when the display is due: show FPosition, then let events run.
  virtual void OnRedraw() = 0;

 private:
  bool FCancelled = false;
  std::size_t FPosition = 0;
  std::size_t FStepCount = 0;
  std::size_t FTotal = 0;
  std::size_t FStepSize = 0;
  bool FCancellable = false;
};

}  // namespace vorantis
