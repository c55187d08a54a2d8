#include "platform/core/value_arena.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace engine::detail {

namespace {
constexpr size_t kMinBlock = 4096;
constexpr size_t kMaxBlock = 64u << 20;
}  // namespace

void* ValueArena::Allocate(size_t bytes, size_t align) {
  static_assert(alignof(std::max_align_t) >= 8);
  if (sealed_ || align > alignof(std::max_align_t)) return ::operator new(bytes);
  auto fits = [&] {
    const auto at = reinterpret_cast<uintptr_t>(cursor_);
    const uintptr_t aligned = (at + align - 1) & ~(uintptr_t{align} - 1);
    return cursor_ && aligned + bytes <= reinterpret_cast<uintptr_t>(end_);
  };
  if (!fits()) {
    const size_t size = std::max({kMinBlock, nextBlock_, bytes + align});
    nextBlock_ = std::min(kMaxBlock, size * 2);
    blocks_.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
    cursor_ = blocks_.back().bytes.get();
    end_ = cursor_ + size;
  }
  const auto at = reinterpret_cast<uintptr_t>(cursor_);
  const uintptr_t aligned = (at + align - 1) & ~(uintptr_t{align} - 1);
  std::byte* p = cursor_ + (aligned - at);
  cursor_ = p + bytes;
  return p;
}

bool ValueArena::Owns(const void* p) const noexcept {
  const auto at = reinterpret_cast<uintptr_t>(p);
  return std::any_of(blocks_.begin(), blocks_.end(), [at](const Block& block) {
    const auto start = reinterpret_cast<uintptr_t>(block.bytes.get());
    return at >= start && at < start + block.size;
  });
}

void ValueArena::Deallocate(void* p, size_t, size_t align) noexcept {
  // Arena memory goes back with the whole arena; only what was taken after
  // the seal (or too strictly aligned for the blocks) is the heap's.
  if (align <= alignof(std::max_align_t) && (!sealed_ || Owns(p))) return;
  ::operator delete(p);
}

}  // namespace engine::detail
