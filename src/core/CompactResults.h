// SPDX-License-Identifier: GPL-3.0-or-later
// A search's lines kept as entry numbers of the index, four bytes a line
// instead of a string: what a window holds to show millions of lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hands/CallIndex.h"
#include "hands/ResultSink.h"

namespace vorantis {

class CompactResults : public ResultSink {
 public:
  void AddCall(std::size_t Entry) override { items_.push_back(static_cast<std::uint32_t>(Entry)); }
  void AddSeparator() override {
    items_.push_back(kSeparator);
    ++separators_;
  }
  void AddTrace(std::string_view Line) override { trace_.emplace_back(Line); }

  std::size_t Count() const { return items_.size(); }
  // The groups written: each ends with a separator.
  std::size_t Separators() const { return separators_; }
  // Line I as the search wrote it, with the index the search read.
  std::string Line(const CallIndex& Index, std::size_t I) const {
    const auto [head, tail] = LinePieces(Index, I);
    return std::string(head).append(tail);
  }
  // Line I as two pieces to be written one after the other (a full call's
  // prefix and suffix; the separator and nothing), for a writer of many
  // lines that makes no string of each. Valid while Index is unchanged.
  std::pair<std::string_view, std::string_view> LinePieces(const CallIndex& Index,
                                                           std::size_t I) const {
    if (items_[I] == kSeparator) return {kGroupSeparator, {}};
    return {Index.PrefixList[items_[I]], Index.SuffixList[items_[I]]};
  }
  const std::vector<std::string>& Trace() const { return trace_; }

 private:
  static constexpr std::uint32_t kSeparator = UINT32_MAX;
  std::vector<std::uint32_t> items_;
  std::vector<std::string> trace_;
  std::size_t separators_ = 0;
};

}  // namespace vorantis
