// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of the import's read buffer (import/RecordBuffer.h, which keeps
// them and the record scanner's positions in step): a block read from the
// file behind the unfinished record that earlier blocks began.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vorantis::internal {

// The file is read in blocks of this size: small enough to stay in the
// processor's caches, large enough that the system calls cost nothing. (The
// fuzzing build reads in much smaller blocks, to reach their edges often.)
#ifdef VORANTIS_READ_BLOCK_SIZE
inline constexpr std::size_t kBlockSize = VORANTIS_READ_BLOCK_SIZE;
#else
inline constexpr std::size_t kBlockSize = std::size_t{256} << 10;
#endif

// A block buffer that keeps the unfinished record at its front. It grows only
// for a record longer than a block, by half again, which on Linux moves no
// bytes (realloc remaps large blocks).
class BlockBuffer {
 public:
  BlockBuffer() { Reserve(kBlockSize); }
  ~BlockBuffer() { std::free(data_); }
  BlockBuffer(const BlockBuffer&) = delete;
  BlockBuffer& operator=(const BlockBuffer&) = delete;

  char* Data() { return data_; }
  std::size_t Filled() const { return filled_; }
  // Room for a block behind what is filled.
  char* Room() {
    Reserve(filled_ + kBlockSize);
    return data_ + filled_;
  }
  void Added(std::size_t bytes) { filled_ += bytes; }
  void DropFront(std::size_t bytes) {
    std::memmove(data_, data_ + bytes, filled_ - bytes);
    filled_ -= bytes;
  }

 private:
  void Reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    const std::size_t capacity = std::max(bytes, capacity_ + capacity_ / 2);
    char* grown = static_cast<char*>(std::realloc(data_, capacity));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = grown;
    capacity_ = capacity;
  }

  char* data_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace vorantis::internal
