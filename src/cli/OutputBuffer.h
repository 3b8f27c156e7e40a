// SPDX-License-Identifier: GPL-3.0-or-later
// Text gathered into large blocks before it is written: a search's output
// of a hundred million lines goes out in blocks, never held whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "CheckedStream.h"

namespace vorantis::cli {

class OutputBuffer {
 public:
  explicit OutputBuffer(CheckedStream& Out) : out_(Out) { buffer_.reserve(kBlock + 256); }
  ~OutputBuffer() { Flush(); }
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  void Append(std::string_view Text) {
    buffer_.append(Text);
    if (buffer_.size() >= kBlock) Flush();
  }
  void Flush() {
    out_.Write(buffer_);
    buffer_.clear();
  }
  // Once a write failed, what is appended is lost anyway.
  bool Failed() const { return out_.Failed(); }

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  CheckedStream& out_;
  std::string buffer_;
};

}  // namespace vorantis::cli
