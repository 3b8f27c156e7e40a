// Numbers the full calls of an index so that calls equal without regard to
// letter case share a number. The searches then answer "is this call
// already listed?" with an array look-up instead of a scan of their lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "CallIndex.h"

namespace vorantis {

class FullCallClasses {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  explicit FullCallClasses(const TCallIndex& Index);
  std::uint32_t Of(std::size_t Entry) const { return classOf_[Entry]; }
  std::size_t Count() const { return byText_.size(); }
  // The number of the full calls equal to Text without regard to case, or kNone.
  std::uint32_t Find(std::string_view Text) const;

 private:
  std::vector<std::uint32_t> classOf_;
  std::unordered_map<std::string, std::uint32_t> byText_;
};

// The results list of a search, with the look-up "does it already hold this
// line, without regard to letter case?" for full calls of the index.
class ResultLines {
 public:
  ResultLines(const TCallIndex& Index, const FullCallClasses& Classes);
  // Appends the full call of Entry unless an equal line is already listed.
  void AddCallOnce(std::size_t Entry);
  // Appends the full call of Entry.
  void AddCall(std::size_t Entry);
  void AddSeparator();
  // Appends the separator unless it is the last line already.
  void CloseGroup();
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  void MarkListed(std::uint32_t Class);
  const TCallIndex& index_;
  const FullCallClasses& classes_;
  std::vector<char> listed_;
  std::uint32_t separatorClass_;
  std::vector<std::string> lines_;
};

}  // namespace vorantis
