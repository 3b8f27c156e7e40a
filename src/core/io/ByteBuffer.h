// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of a whole log file, held once. A large file is read into memory
// backed by huge pages where the system offers them: on a log of hundreds of
// megabytes this saves tens of thousands of page faults. A buffer can also
// adopt a std::string, for text that is already in memory.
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
