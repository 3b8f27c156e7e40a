// SPDX-License-Identifier: GPL-3.0-or-later
// The results list of a search as the search writes it: lines handed on to
// a ResultSink. The rule of a group lives here: its full calls, then the
// separator. Searches that look the list over before they append (pairs and
// the three-letter hands: "does it already hold this line, without regard to
// letter case?", "is its last line the separator?") make it with the entries
// it can hold: then the written full calls are remembered by their
// case-folded class, never as strings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hands/CallIndex.h"
#include "hands/FullCallClasses.h"
#include "hands/ResultSink.h"

namespace vorantis {

class ResultLines {
 public:
  // A list that is not looked over: its lines are only handed on.
  ResultLines(const CallIndex& Index, ResultSink& Sink);
  // A list looked over that can hold only the full calls of Entries, told
  // apart by Classes (which must number at least those, and outlive it).
  ResultLines(const CallIndex& Index, ResultSink& Sink, const FullCallClasses& Classes,
              std::span<const std::uint32_t> Entries);

  // Appends the full call of Entry.
  void AddCall(std::size_t Entry);
  // Appends the full calls of Entries, then the separator.
  void AddGroup(std::span<const std::uint32_t> Entries);
  // The flushes and straight flushes write a group only when it holds more
  // than two calls: then as AddGroup does, otherwise nothing.
  void AddGroupOfMoreThanTwo(std::span<const std::uint32_t> Entries);

  // For a list looked over: appends the full call of Entry unless an equal
  // line is already listed.
  void AddCallOnce(std::size_t Entry);
  // For a list looked over: appends the separator unless it is the last
  // line already.
  void CloseGroup();

  // Whether the sink can take no more lines.
  bool Stopped() const { return sink_.Stopped(); }

 private:
  void AddSeparator();
  void MarkWritten(std::uint32_t Class);
  bool ReadsAsSeparator(std::size_t Entry) const;

  const CallIndex& index_;
  ResultSink& sink_;
  const FullCallClasses* classes_ = nullptr;
  std::vector<bool> written_;  // by class
  // The class of a full call that reads "------", if the index has one: such
  // a line and the separator are the same line.
  std::optional<std::uint32_t> separatorClass_;
  bool lastIsSeparator_ = false;
};

}  // namespace vorantis
