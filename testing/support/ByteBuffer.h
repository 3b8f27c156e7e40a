// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a log held in memory, as ImportAdifBytes takes them: a buffer
// adopts a std::string, or grows (WithCapacity, Reserve) in memory straight
// from the system, backed by huge pages where it offers them, which saves
// tens of thousands of page faults on a log of hundreds of megabytes read
// whole, as the tests and benchmarks read them (the import reads in blocks).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorantis {

class ByteBuffer {
 public:
  ByteBuffer() = default;
  ByteBuffer(std::string Text);  // NOLINT(google-explicit-constructor): adopts the text
  ~ByteBuffer();
  ByteBuffer(ByteBuffer&& Other) noexcept;
  ByteBuffer& operator=(ByteBuffer&& Other) noexcept;
  ByteBuffer(const ByteBuffer&) = delete;
  ByteBuffer& operator=(const ByteBuffer&) = delete;

  // An empty buffer with room for Capacity bytes.
  static ByteBuffer WithCapacity(std::size_t Capacity);

  char* Data() { return mapped_ != nullptr ? mapped_ : text_.data(); }
  const char* Data() const { return mapped_ != nullptr ? mapped_ : text_.data(); }
  std::size_t Size() const { return mapped_ != nullptr ? size_ : text_.size(); }
  std::size_t Capacity() const { return mapped_ != nullptr ? capacity_ : text_.size(); }
  std::string_view View() const { return {Data(), Size()}; }

  // Sets the size; it may not exceed the capacity.
  void Resize(std::size_t Size);
  // Makes room for Capacity bytes, keeping the content.
  void Reserve(std::size_t Capacity);

 private:
  void Release();
  std::string text_;
  char* mapped_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace vorantis
