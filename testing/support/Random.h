// SPDX-License-Identifier: GPL-3.0-or-later
// The random source of generated test data: a Mersenne twister started from
// a fixed number, so that every run draws the same data and a failure can be
// repeated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorantis::testing {

class Random {
 public:
  explicit Random(std::uint32_t Stream) : engine_(Stream) {}
  // A number from 0 to N - 1.
  std::size_t Below(std::size_t N) {
    return std::uniform_int_distribution<std::size_t>(0, N - 1)(engine_);
  }
  bool Chance(int Percent) { return Below(100) < static_cast<std::size_t>(Percent); }
  template <typename T>
  const T& Pick(const std::vector<T>& Items) {
    return Items[Below(Items.size())];
  }
  std::string_view Pick(std::initializer_list<std::string_view> Items) {
    return Items.begin()[Below(Items.size())];
  }
  char Letter(char From, char To) { return static_cast<char>(From + Below(To - From + 1)); }
  // Size bytes of any value, the low byte of each draw.
  std::string Bytes(std::size_t Size) {
    std::string bytes(Size, '\0');
    for (char& b : bytes) b = static_cast<char>(engine_() & 0xFF);
    return bytes;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace vorantis::testing
