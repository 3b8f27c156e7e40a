// SPDX-License-Identifier: GPL-3.0-or-later
#include "adif/AdifTagFinder.h"

#include <cstring>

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

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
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
  const char word[3] = {Upper(text[at + 1]), Upper(text[at + 2]), Upper(text[at + 3])};
  return std::memcmp(word, "EOH", 3) == 0 || std::memcmp(word, "EOR", 3) == 0;
}

}  // namespace

bool HoldsAdifTag(std::string_view Text) {
  for (std::size_t at = Text.find('<'); at != std::string_view::npos; at = Text.find('<', at + 1))
    if (TagAt(Text, at)) return true;
  return false;
}

void AdifTagFinder::Add(std::string_view Piece) {
  if (found_ || Piece.empty()) return;
  // A tag that the pieces before began ends in this one's first bytes.
  carry_.append(Piece.substr(0, kLongestTag));
  found_ = HoldsAdifTag(carry_) || HoldsAdifTag(Piece);
  if (Piece.size() >= kLongestTag)
    carry_.assign(Piece.substr(Piece.size() - kLongestTag));
  else if (carry_.size() > kLongestTag)
    carry_.erase(0, carry_.size() - kLongestTag);
}

}  // namespace vorantis
