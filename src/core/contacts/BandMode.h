// Band and mode texts of ADIF records as one-byte codes; 0 means "not
// recognised". Mode code 2 is single sideband.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorantis {

inline constexpr std::uint8_t kSsbModeCode = 2;

// The band text in any letter case, compared whole: "40m" gives 6, "75M" 0.
std::uint8_t BandCode(std::string_view Text);

// The mode text in any letter case, compared whole, except that any text
// holding "JT65" gives 26.
std::uint8_t ModeCode(std::string_view Text);

// Replaces the four mode aliases of ADIF logs by the modes they stand for
// ("FSK" by "RTTY", "BPSK" and "PSK3" by "PSK31", "MFSK" by "MFSK8"); other
// texts are returned unchanged.
std::string ApplyModeAlias(std::string Text);

}  // namespace vorantis
