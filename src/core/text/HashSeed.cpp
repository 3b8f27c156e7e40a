// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/HashSeed.h"

#include <chrono>
#include <random>

namespace vorantis {
namespace {

std::uint64_t DrawSeed() {
  try {
    std::random_device source;
    return (std::uint64_t{source()} << 32) ^ source();
  } catch (const std::exception&) {
    // No random source: the clock still differs from run to run.
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
  }
}

}  // namespace

std::uint64_t HashSeed() {
  static const std::uint64_t seed = DrawSeed();
  return seed;
}

}  // namespace vorantis
