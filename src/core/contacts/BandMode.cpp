#include "contacts/BandMode.h"

#include <array>
#include <utility>

#include "text/StrFunct.h"

namespace vorantis {
namespace {

struct CodedText {
  std::string_view Text;
  std::uint8_t Code;
};

constexpr std::array<CodedText, 28> kBands{{
    {"160M", kBand160M}, {"80M", kBand80M}, {"60M", 5},    {"40M", kBand40M}, {"30M", 7},
    {"20M", 8},          {"17M", 9},        {"15M", 10},   {"12M", 11},       {"10M", 12},
    {"6M", 13},          {"2M", 14},        {"1.25M", 15}, {"70CM", 16},      {"35CM", 17},
    {"33CM", 17},        {"23CM", 18},      {"13CM", 19},  {"9CM", 20},       {"6CM", 21},
    {"3CM", 22},         {"1.25CM", 23},    {"6MM", 24},   {"4MM", 25},       {"2.5MM", 26},
    {"2MM", 27},         {"1MM", 28},       {"SAT", 29},
}};

constexpr std::array<CodedText, 39> kModes{{
    {"CW", 1},
    {"SSB", kSsbModeCode},
    {"LSB", kSsbModeCode},
    {"USB", kSsbModeCode},
    {"RTY", 3},
    {"RTT", 3},
    {"RTTY", 3},
    {"DIG", 3},
    {"TOR", 3},
    {"PSK", 10},
    {"PKT", 9},
    {"PAC", 3},
    {"CLO", 3},
    {"AM", 7},
    {"SSTV", 12},
    {"FM", 8},
    {"ASCI", 17},
    {"ATV", 18},
    {"FAX", 20},
    {"GTOR", 21},
    {"HELL", 22},
    {"HFSK", 23},
    {"JT44", 24},
    {"FSK441", 25},
    {"MFSK8", 27},
    {"MFSK16", 28},
    {"MTTY", 3},
    {"MT63", 30},
    {"PAC2", 32},
    {"PAC3", 33},
    {"PCW", 34},
    {"PSK31", 35},
    {"PSK63", 37},
    {"PSK125", 37},
    {"Q15", 38},
    {"THRB", 39},
    {"USER1", 41},
    {"USER2", 42},
    {"USER3", 43},
}};

constexpr std::uint8_t kJt65Code = 26;

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kModeAliases{{
    {"FSK", "RTTY"},
    {"BPSK", "PSK31"},
    {"PSK3", "PSK31"},
    {"MFSK", "MFSK8"},
}};

template <std::size_t N>
std::uint8_t LookUp(const std::array<CodedText, N>& table, std::string_view text) {
  for (const CodedText& row : table)
    if (row.Text == text) return row.Code;
  return 0;
}

}  // namespace

std::uint8_t BandCode(std::string_view Text) {
  return LookUp(kBands, UpperCaseStr(Text));
}

std::uint8_t ModeCode(std::string_view Text) {
  const std::string upper = UpperCaseStr(Text);
  if (upper.find("JT65") != std::string::npos) return kJt65Code;
  return LookUp(kModes, upper);
}

std::uint8_t BandChoiceCode(int Index) {
  if (Index < 0 || Index >= static_cast<int>(kBandChoiceCodes.size())) return 0;
  return kBandChoiceCodes[static_cast<std::size_t>(Index)];
}

int FindBandChoice(std::string_view Text) {
  for (std::size_t i = 0; i < kBandChoices.size(); ++i)
    if (SameTextIgnoringCase(Text, kBandChoices[i])) return static_cast<int>(i);
  return -1;
}

std::string ApplyModeAlias(std::string Text) {
  for (const auto& [alias, target] : kModeAliases)
    if (Text == alias) return std::string(target);
  return Text;
}

}  // namespace vorantis
