// SPDX-License-Identifier: GPL-3.0-or-later
// A search's lines kept as entry numbers of the index, four bytes a line
// instead of a string: what a window holds to show millions of lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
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
    if (items_[I] == kSeparator) return std::string(kGroupSeparator);
    return Index.PrefixList[items_[I]] + Index.SuffixList[items_[I]];
  }
  // The lines as the entry numbers themselves, kSeparator for a group's
  // separator: for a front end that holds the index's full calls itself.
  std::span<const std::uint32_t> Items() const { return items_; }
  const std::vector<std::string>& Trace() const { return trace_; }

  // The item that stands for a group's separator.
  static constexpr std::uint32_t kSeparator = UINT32_MAX;

 private:
  std::vector<std::uint32_t> items_;
  std::vector<std::string> trace_;
  std::size_t separators_ = 0;
};

}  // namespace vorantis
