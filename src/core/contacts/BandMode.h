// SPDX-License-Identifier: GPL-3.0-or-later
// Band and mode texts of ADIF records as one-byte codes; 0 means "not
// recognised". Mode code 2 is single sideband.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace vorantis {

inline constexpr std::uint8_t kSsbModeCode = 2;

// The codes of the bands an operator can choose.
inline constexpr std::uint8_t kBand160M = 3;
inline constexpr std::uint8_t kBand80M = 4;
inline constexpr std::uint8_t kBand40M = 6;

// The bands an operator can choose, in the order they are offered, and the
// band code each keeps. "75M" keeps the contacts logged as 80M: ADIF has no
// 75 m band of its own.
inline constexpr std::array<std::string_view, 3> kBandChoices{"40M", "75M", "160M"};
inline constexpr std::array<std::uint8_t, 3> kBandChoiceCodes{kBand40M, kBand80M, kBand160M};

// "80M", the band's name in ADIF and in loggers, is another name of the
// choice "75M".
inline constexpr std::string_view kOtherBandName = "80M";
inline constexpr std::size_t kOtherNamedChoice = 1;

// The choices as a sentence lists them: "40M, 75M or 160M"; with
// OtherNameAs " (also called %)", "40M, 75M (also called 80M) or 160M",
// where % stands for kOtherBandName.
std::string BandChoiceList(std::string_view OtherNameAs = {});

// The band code kept for choice Index of kBandChoices; 0 for no choice (-1).
std::uint8_t BandChoiceCode(int Index);
// The choice whose text equals Text in any letter case, or -1; also
// kOtherBandName.
int FindBandChoice(std::string_view Text);

// The band text in any letter case, compared whole: "40m" gives 6, "75M" 0.
std::uint8_t BandCode(std::string_view Text);

// The mode text in any letter case, compared whole, except that any text
// holding "JT65" gives 26.
std::uint8_t ModeCode(std::string_view Text);

namespace internal {
// The four mode aliases of ADIF logs and the modes they stand for.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kModeAliases{{
    {"FSK", "RTTY"},
    {"BPSK", "PSK31"},
    {"PSK3", "PSK31"},
    {"MFSK", "MFSK8"},
}};
}  // namespace internal

// The code of a contact's MODE field: the text upper-cased, an alias of
// internal::kModeAliases replaced by its mode, then coded as ModeCode does.
std::uint8_t ModeCodeOfField(std::string_view Text);

}  // namespace vorantis
