// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/BandMode.h"

#include <array>
#include <bit>
#include <utility>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

struct CodedText {
  std::string_view Text;
  std::uint8_t Code;
};

constexpr std::array<CodedText, 28> kBands{{
    {"160M", 3},   {"80M", 4},   {"60M", 5},   {"40M", 6},     {"30M", 7},   {"20M", 8},
    {"17M", 9},    {"15M", 10},  {"12M", 11},  {"10M", 12},    {"6M", 13},   {"2M", 14},
    {"1.25M", 15}, {"70CM", 16}, {"35CM", 17}, {"33CM", 17},   {"23CM", 18}, {"13CM", 19},
    {"9CM", 20},   {"6CM", 21},  {"3CM", 22},  {"1.25CM", 23}, {"6MM", 24},  {"4MM", 25},
    {"2.5MM", 26}, {"2MM", 27},  {"1MM", 28},  {"SAT", 29},
}};

constexpr std::array<CodedText, 39> kModes{{
    {"CW", 1},     {"SSB", 2},     {"LSB", 2},    {"USB", 2},     {"RTY", 3},   {"RTT", 3},
    {"RTTY", 3},   {"DIG", 3},     {"TOR", 3},    {"PSK", 10},    {"PKT", 9},   {"PAC", 3},
    {"CLO", 3},    {"AM", 7},      {"SSTV", 12},  {"FM", 8},      {"ASCI", 17}, {"ATV", 18},
    {"FAX", 20},   {"GTOR", 21},   {"HELL", 22},  {"HFSK", 23},   {"JT44", 24}, {"FSK441", 25},
    {"MFSK8", 27}, {"MFSK16", 28}, {"MTTY", 3},   {"MT63", 30},   {"PAC2", 32}, {"PAC3", 33},
    {"PCW", 34},   {"PSK31", 35},  {"PSK63", 37}, {"PSK125", 37}, {"Q15", 38},  {"THRB", 39},
    {"USER1", 41}, {"USER2", 42},  {"USER3", 43},
}};

constexpr std::uint8_t kJt65Code = 26;

// A text of up to eight bytes as one number, byte I in bits 8I to 8I+7: the
// tables are searched by comparing numbers, not strings.
struct PackedText {
  std::uint64_t Bytes = 0;
  std::size_t Length = 0;
  friend constexpr bool operator==(const PackedText&, const PackedText&) = default;
};

constexpr std::size_t kPackedLength = 8;

constexpr PackedText Pack(std::string_view text) {
  PackedText packed{0, text.size()};
  for (std::size_t i = 0; i < text.size(); ++i)
    packed.Bytes |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  return packed;
}

// Text upper-cased and packed; false when it is longer than eight bytes.
bool PackUpperCased(std::string_view text, PackedText& packed) {
  if (text.size() > kPackedLength) return false;
  packed = {UpperCaseWord(LoadWord(text.data(), text.size())), text.size()};
  return true;
}

template <std::size_t N>
constexpr bool AllPackable(const std::array<CodedText, N>& table) {
  for (const CodedText& row : table)
    if (row.Text.size() > kPackedLength) return false;
  return true;
}
static_assert(AllPackable(kBands) && AllPackable(kModes));

// A table's texts filed by hash (open addressing, built at compile time):
// every record's band and mode are looked up, and most look-ups then touch
// one slot instead of running down the table.
template <std::size_t Slots>
class CodeTable {
 public:
  template <std::size_t N>
  constexpr explicit CodeTable(const std::array<CodedText, N>& table) {
    static_assert(N < Slots);
    for (const CodedText& row : table) {
      const PackedText text = Pack(row.Text);
      std::size_t at = Home(text);
      while (codes_[at] != 0) at = (at + 1) % Slots;
      texts_[at] = text;
      codes_[at] = row.Code;
    }
  }

  // The code of Text, 0 when the table does not hold it.
  constexpr std::uint8_t Find(const PackedText& text) const {
    for (std::size_t at = Home(text); codes_[at] != 0; at = (at + 1) % Slots)
      if (texts_[at] == text) return codes_[at];
    return 0;
  }

 private:
  static_assert(std::has_single_bit(Slots));
  static constexpr std::size_t Home(const PackedText& text) {
    constexpr int kShift = 64 - std::countr_zero(Slots);
    return static_cast<std::size_t>(((text.Bytes + text.Length) * 0x9E3779B97F4A7C15ULL) >> kShift);
  }

  std::array<PackedText, Slots> texts_{};
  std::array<std::uint8_t, Slots> codes_{};  // 0: an empty slot (no code is 0)
};

constexpr CodeTable<64> kBandTable(kBands);
constexpr CodeTable<128> kModeTable(kModes);

// Every text of the tables finds its own code (the first of its row, were a
// text listed twice).
template <std::size_t N, std::size_t Slots>
constexpr bool FindsEveryRow(const std::array<CodedText, N>& table, const CodeTable<Slots>& coded) {
  for (const CodedText& row : table)
    if (coded.Find(Pack(row.Text)) != row.Code) return false;
  return true;
}
static_assert(FindsEveryRow(kBands, kBandTable) && FindsEveryRow(kModes, kModeTable));

bool HoldsJt65(const PackedText& upper) {
  constexpr std::uint64_t kJt65 = Pack("JT65").Bytes;
  for (std::size_t at = 0; at + 4 <= upper.Length; ++at)
    if (((upper.Bytes >> (8 * at)) & 0xFFFFFFFFu) == kJt65) return true;
  return false;
}

std::uint8_t CodeOfUpperMode(const PackedText& upper) {
  return HoldsJt65(upper) ? kJt65Code : kModeTable.Find(upper);
}

// A mode text longer than any in the table is known only by holding JT65.
std::uint8_t CodeOfLongMode(std::string_view text) {
  return UpperCaseStr(text).find("JT65") != std::string::npos ? kJt65Code : 0;
}

}  // namespace

std::uint8_t BandCode(std::string_view Text) {
  PackedText upper;
  return PackUpperCased(Text, upper) ? kBandTable.Find(upper) : 0;
}

std::uint8_t ModeCode(std::string_view Text) {
  PackedText upper;
  return PackUpperCased(Text, upper) ? CodeOfUpperMode(upper) : CodeOfLongMode(Text);
}

std::uint8_t BandChoiceCode(int Index) {
  if (Index < 0 || Index >= static_cast<int>(kBandChoiceCodes.size())) return 0;
  return kBandChoiceCodes[static_cast<std::size_t>(Index)];
}

int FindBandChoice(std::string_view Text) {
  for (std::size_t i = 0; i < kBandChoices.size(); ++i)
    if (SameTextIgnoringCase(Text, kBandChoices[i])) return static_cast<int>(i);
  if (SameTextIgnoringCase(Text, kOtherBandName)) return static_cast<int>(kOtherNamedChoice);
  return -1;
}

std::string BandChoiceList(std::string_view OtherNameAs) {
  std::string list;
  for (std::size_t i = 0; i < kBandChoices.size(); ++i) {
    if (i > 0) list += i + 1 == kBandChoices.size() ? " or " : ", ";
    list += kBandChoices[i];
    if (i != kOtherNamedChoice) continue;
    const std::size_t mark = OtherNameAs.find('%');
    list += OtherNameAs.substr(0, mark);
    if (mark != std::string_view::npos)
      list.append(kOtherBandName).append(OtherNameAs.substr(mark + 1));
  }
  return list;
}

std::uint8_t ModeCodeOfField(std::string_view Text) {
  struct PackedAlias {
    PackedText Alias;
    PackedText Target;
  };
  static constexpr auto kPackedAliases = [] {
    std::array<PackedAlias, internal::kModeAliases.size()> packed{};
    for (std::size_t i = 0; i < internal::kModeAliases.size(); ++i)
      packed[i] = {Pack(internal::kModeAliases[i].first), Pack(internal::kModeAliases[i].second)};
    return packed;
  }();
  PackedText upper;
  if (!PackUpperCased(Text, upper)) return CodeOfLongMode(Text);
  for (const PackedAlias& alias : kPackedAliases)
    if (upper == alias.Alias) return CodeOfUpperMode(alias.Target);
  return CodeOfUpperMode(upper);
}

}  // namespace vorantis
