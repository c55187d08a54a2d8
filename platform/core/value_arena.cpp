#include "platform/core/value_arena.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

namespace engine::detail {

namespace {
constexpr size_t kMinBlock = 4096;
// Below the size from which the C library maps each allocation afresh: a
// block that large would be faulted in again at every parse.
constexpr size_t kMaxBlock = 16u << 20;
}  // namespace

void* ValueArena::Allocate(size_t bytes, size_t align) {
  if (align > alignof(std::max_align_t)) return ::operator new(bytes);
  if (!sealed_.load(std::memory_order_acquire)) return Take(bytes, align);  // the parse's own thread
  std::lock_guard<std::mutex> hold(lock_);
  return Take(bytes, align);
}

void* ValueArena::Take(size_t bytes, size_t align) {
  auto aligned = [align](std::byte* p) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    return p + (((at + align - 1) & ~(uintptr_t{align} - 1)) - at);
  };
  const auto room = [&] {
    std::byte* p = aligned(cursor_);
    return p > end_ ? 0 : static_cast<size_t>(end_ - p);
  };
  if (!cursor_ || bytes > room()) {
    const size_t size = std::max({kMinBlock, std::min(nextBlock_, kMaxBlock), bytes + align});
    nextBlock_ = std::min(kMaxBlock, size * 2);
    blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    cursor_ = blocks_.back().bytes.get();
    end_ = cursor_ + size;
  }
  std::byte* p = aligned(cursor_);
  cursor_ = p + bytes;
  return p;
}

void ValueArena::Deallocate(void* p, size_t, size_t align) noexcept {
  // Arena memory goes back with the whole arena.
  if (align > alignof(std::max_align_t)) ::operator delete(p);
}

}  // namespace engine::detail
