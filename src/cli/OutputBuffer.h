// SPDX-License-Identifier: GPL-3.0-or-later
// Text gathered into large blocks before it is written: a search's output
// of a hundred million lines goes out in blocks, never held whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CheckedStream.h"

namespace vorantis::cli {

// The size of the blocks every output is written in: a write per line would
// cost more than the lines of a long list themselves.
inline constexpr std::size_t kOutputBlock = std::size_t{1} << 16;

class OutputBuffer {
 public:
  explicit OutputBuffer(CheckedStream& Out) : out_(Out) { buffer_.reserve(kOutputBlock + 256); }
  ~OutputBuffer() { Flush(); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void Append(std::string_view Text) {
    buffer_.append(Text);
    if (buffer_.size() >= kOutputBlock) Flush();
  }
  void Flush() {
    out_.Write(buffer_);
    buffer_.clear();
  }
  // Once a write failed, what is appended is lost anyway.
  bool Failed() const { return out_.Failed(); }

 private:
  CheckedStream& out_;
  std::string buffer_;
};

}  // namespace vorantis::cli
