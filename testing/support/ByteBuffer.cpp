// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ByteBuffer.h"

#include <cstring>
#include <new>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace vorantis {
namespace {

// Memory straight from the system, zero-filled, with huge pages where they
// are offered. Windows grants them only with a privilege that programs of
// ordinary users lack.
char* AllocateLarge(std::size_t size) {
#ifdef _WIN32
  void* memory = ::VirtualAlloc(nullptr, size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
  if (memory == nullptr) throw std::bad_alloc();
#else
  void* memory = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // mmap reports failure as MAP_FAILED, which is not null, so a null test here would let a failed
  // mapping through.
  if (memory == MAP_FAILED) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  ::madvise(memory, size, MADV_HUGEPAGE);  // a hint: without it, ordinary pages
#endif
#endif
  return static_cast<char*>(memory);
}

// The size must be the one given to AllocateLarge, since munmap needs the length. VirtualFree with
// MEM_RELEASE requires 0 instead and frees the whole reservation.
void FreeLarge(char* memory, std::size_t size) {
#ifdef _WIN32
  (void)size;
  ::VirtualFree(memory, 0, MEM_RELEASE);
#else
  ::munmap(memory, size);
#endif
}

}  // namespace

ByteBuffer::ByteBuffer(std::string Text) : text_(std::move(Text)) {}

ByteBuffer::~ByteBuffer() {
  Release();
}

// Exchanging the pointer for null leaves the mapping with one owner, so the destructor of Other
// frees nothing.
ByteBuffer::ByteBuffer(ByteBuffer&& Other) noexcept
    : text_(std::move(Other.text_)),
      mapped_(std::exchange(Other.mapped_, nullptr)),
      size_(std::exchange(Other.size_, 0)),
      capacity_(std::exchange(Other.capacity_, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer&& Other) noexcept {
  // Without this test a self-move would release the very memory it is about to take.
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
  // A string-backed buffer reports its length as its capacity, so a 5-byte text asked for 8 moves
  // into mapped memory.
  if (Capacity <= this->Capacity() || Capacity == 0) return;
  char* grown = AllocateLarge(Capacity);
  // Size and content are taken before Release resets them. The new block is allocated earlier
  // still, so bad_alloc leaves the buffer as it was.
  const std::size_t size = Size();
  if (size != 0) std::memcpy(grown, Data(), size);
  Release();
  mapped_ = grown;
  size_ = size;
  capacity_ = Capacity;
}

// Leaves an empty, string-backed buffer, so a second call frees nothing.
void ByteBuffer::Release() {
  if (mapped_ != nullptr) FreeLarge(mapped_, capacity_);
  mapped_ = nullptr;
  size_ = 0;
  capacity_ = 0;
  text_.clear();
}

}  // namespace vorantis
