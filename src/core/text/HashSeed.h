// SPDX-License-Identifier: GPL-3.0-or-later
// The seed of the look-up tables' hashing, drawn once per run from the
// system's random source.
#pragma once

#include <cstdint>

namespace vorantis {

std::uint64_t HashSeed();

}  // namespace vorantis
