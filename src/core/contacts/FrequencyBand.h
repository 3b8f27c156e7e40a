// SPDX-License-Identifier: GPL-3.0-or-later
// The band of a contact logged with a frequency (ADIF's FREQ, in MHz) and no
// band text.
#pragma once

#include <string_view>

namespace vorantis {

// The ADIF band text ("40M", "80M", "2190M", "SUBMM", ...) whose range holds
// the frequency Freq, edges included, or an empty text when Freq is not an
// ADIF number (an optional "-", digits, at most one ".") or lies in no band.
// The frequency is compared in whole hertz: digits after the sixth decimal
// are dropped, so 7.3000009 is 7.300000 MHz, inside 40M.
std::string_view BandOfFrequency(std::string_view Freq);

}  // namespace vorantis
