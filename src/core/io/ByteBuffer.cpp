// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/ByteBuffer.h"

#include <cstring>
#include <new>
#include <utility>

#include "io/Platform.h"

namespace vorantis {

// Keeps the bytes either in a string or in a block from the platform layer; a non-null mapped_
// says that the block counts. Reserve moves the content from string to block or to a larger block,
// and Release goes back to an empty string. Moves null the source's pointer, so that only one
// buffer frees a block.
ByteBuffer::ByteBuffer(std::string Text) : text_(std::move(Text)) {}

ByteBuffer::~ByteBuffer() {
  Release();
}

ByteBuffer::ByteBuffer(ByteBuffer&& Other) noexcept
    : text_(std::move(Other.text_)),
      mapped_(std::exchange(Other.mapped_, nullptr)),
      size_(std::exchange(Other.size_, 0)),
      capacity_(std::exchange(Other.capacity_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& Other) noexcept {
  if (this != &Other) {
    Release();
    text_ = std::move(Other.text_);
    mapped_ = std::exchange(Other.mapped_, nullptr);
    size_ = std::exchange(Other.size_, 0);
    capacity_ = std::exchange(Other.capacity_, 0);
  }
  return *this;
}

ByteBuffer ByteBuffer::WithCapacity(std::size_t Capacity) {
  ByteBuffer buffer;
  buffer.Reserve(Capacity);
  return buffer;
}

void ByteBuffer::Resize(std::size_t Size) {
  if (mapped_ != nullptr)
    size_ = Size;
  else
    text_.resize(Size);
}

void ByteBuffer::Reserve(std::size_t Capacity) {
  if (Capacity <= this->Capacity() || Capacity == 0) return;
  char* grown = platform::AllocateLarge(Capacity);
  // Size and bytes are taken before Release, which zeroes the one and frees or clears the other.
  const std::size_t size = Size();
  if (size != 0) std::memcpy(grown, Data(), size);
  Release();
  mapped_ = grown;
  size_ = size;
  // Must stay the size that was allocated, because Release hands it to FreeLarge.
  capacity_ = Capacity;
}

void ByteBuffer::Release() {
  if (mapped_ != nullptr) platform::FreeLarge(mapped_, capacity_);
  mapped_ = nullptr;
  size_ = 0;
  capacity_ = 0;
  text_.clear();
}

}  // namespace vorantis
