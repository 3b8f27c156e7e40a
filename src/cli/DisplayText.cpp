// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayText.h"

#include <vector>

namespace vorantis::cli {
namespace {

constexpr std::string_view kEllipsis = "...";

struct Character {
  std::size_t Bytes;
  std::size_t Columns;
};

// The character at the start of Text (not empty).
Character CharacterAt(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // Length 0 marks a byte that cannot begin a character: a continuation byte, or 0xC0 and 0xC1,
  // which valid UTF-8 never uses.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || length > text.size()) return {1, 1};
  // The mask strips the length bits from the lead byte. For the bytes C3 A9 it leaves 3, and the
  // loop makes (3 << 6) | 0x29 = 0xE9, one column wide.
  char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {1, 1};
    code = (code << 6) | (next & 0x3F);
  }
  return {length, code >= 0x1100 ? std::size_t{2} : std::size_t{1}};
}

// Every entry covers at least one byte, malformed input included, so the loop ends and the Bytes
// add up to the size of the text.
std::vector<Character> Characters(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) {
    characters.push_back(CharacterAt(text));
    text.remove_prefix(characters.back().Bytes);
  }
  return characters;
}

}  // namespace

std::size_t DisplayWidth(std::string_view Text) {
  std::size_t columns = 0;
  for (const Character& c : Characters(Text)) columns += c.Columns;
  return columns;
}

std::string ShortenMiddle(std::string_view Text, std::size_t Columns) {
  if (DisplayWidth(Text) <= Columns) return std::string(Text);
  // With no room for the whole ellipsis only its dots are given: two for Columns 2, none for 0.
  if (Columns < kEllipsis.size()) return std::string(kEllipsis.substr(0, Columns));
  const std::vector<Character> characters = Characters(Text);
  // The beginning gets the odd column: it says more about a name.
  const std::size_t room = Columns - kEllipsis.size();
  std::size_t headBytes = 0, headColumns = 0, first = 0;
  // For twelve plain letters "abcdefghijkl" in 10 columns, room is 7: the head takes up to 4, the
  // tail the other 3, giving "abcd...jkl".
  while (first < characters.size() && headColumns + characters[first].Columns <= (room + 1) / 2) {
    headColumns += characters[first].Columns;
    headBytes += characters[first].Bytes;
    ++first;
  }
  std::size_t tailBytes = 0, tailColumns = 0;
  // The tail is measured against the whole room, so it can use a column that a wide character left
  // free in the head. Stopping at first keeps the two from overlapping.
  for (std::size_t last = characters.size(); last > first; --last) {
    if (headColumns + tailColumns + characters[last - 1].Columns > room) break;
    tailColumns += characters[last - 1].Columns;
    tailBytes += characters[last - 1].Bytes;
  }
  return std::string(Text.substr(0, headBytes)) + std::string(kEllipsis) +
         std::string(Text.substr(Text.size() - tailBytes));
}

}  // namespace vorantis::cli
