// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifTagFinder.h"

#include <algorithm>
#include <cstring>

#include "text/StrFunct.h"
#include "text/TextEnds.h"

namespace vorantis {
namespace {

// Longer field names are not looked for: no ADIF field has one, and the
// search stays linear in the text.
constexpr std::size_t kLongestName = 64;
// A tag's bytes at most: "<", the name, ":" and a digit (or ">").
constexpr std::size_t kLongestTag = kLongestName + 3;

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether an ADIF tag begins at the "<" at At.
bool TagAt(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && end - at - 1 < kLongestName && IsNameChar(text[end])) ++end;
  const std::size_t name = end - at - 1;
  if (name == 0 || end >= text.size()) return false;
  if (text[end] == ':')
    return end + 1 < text.size() && text[end + 1] >= '0' && text[end + 1] <= '9';
  if (text[end] != '>' || name != 3) return false;
  const char word[3] = {UpperCaseChar(text[at + 1]), UpperCaseChar(text[at + 2]),
                        UpperCaseChar(text[at + 3])};
  return std::memcmp(word, "EOH", 3) == 0 || std::memcmp(word, "EOR", 3) == 0;
}

// Whether Text, joined already, holds a tag. A byte loop: a text that holds
// none may be all "<"s, one call of memchr each.
bool HoldsTag(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at)
    if (text[at] == '<' && TagAt(text, at)) return true;
  return false;
}

}  // namespace

void AdifTagFinder::Add(std::string_view Piece) {
  if (found_ || Piece.empty()) return;
  // Tags are read from the lines joined: a line end inside one splits
  // nothing.
  joined_.resize(Piece.size());
  const auto joinedEnd =
      std::remove_copy_if(Piece.begin(), Piece.end(), joined_.begin(), IsLineEnd);
  const std::string_view text(joined_.data(),
                              static_cast<std::size_t>(joinedEnd - joined_.begin()));
  // A tag that the pieces before began ends in this one's first bytes.
  carry_.append(text.substr(0, kLongestTag));
  found_ = HoldsTag(carry_) || HoldsTag(text);
  if (text.size() >= kLongestTag)
    carry_.assign(text.substr(text.size() - kLongestTag));
  else if (carry_.size() > kLongestTag)
    carry_.erase(0, carry_.size() - kLongestTag);
}

}  // namespace vorantis
