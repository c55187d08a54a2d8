#pragma once
// Memory that the arrays and objects of one parsed text share: the parser
// takes it in large blocks instead of one heap allocation per container,
// and nothing is given back piece by piece. Every container allocated from
// it holds a counted reference, so a part of the tree moved elsewhere keeps
// its memory alive; the last reference frees the blocks.
//
// Once the parser seals it, allocations (a parsed array pushed to later,
// perhaps on another thread) take a lock; containers only grow by doubling,
// so what they leave behind stays within their own size.
#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

namespace engine::detail {

class ValueArena {
 public:
  // The first block holds about `expectedBytes`; later ones grow from there.
  static ValueArena* Make(size_t expectedBytes) { return new ValueArena(expectedBytes); }
  void Retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() noexcept {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  void Seal() noexcept { sealed_.store(true, std::memory_order_release); }
  void* Allocate(size_t bytes, size_t align);
  void Deallocate(void* p, size_t bytes, size_t align) noexcept;

 private:
  explicit ValueArena(size_t expectedBytes) : nextBlock_(expectedBytes) {}
  void* Take(size_t bytes, size_t align);

  struct Block {
    std::unique_ptr<std::byte[]> bytes;
    size_t size;
  };
  std::atomic<size_t> refs_{1};
  std::vector<Block> blocks_;
  std::byte* cursor_ = nullptr;
  std::byte* end_ = nullptr;
  size_t nextBlock_;
  std::atomic<bool> sealed_{false};
  std::mutex lock_;  // once sealed
};

// A container allocator that draws from an arena, or from the heap when it
// has none (every container made in code). Copies of a container go to the
// heap; moves and swaps carry the arena along.
template <class T>
class ValueAllocator {
 public:
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using propagate_on_container_copy_assignment = std::false_type;
  using is_always_equal = std::false_type;

  ValueAllocator() noexcept = default;
  explicit ValueAllocator(ValueArena* arena) noexcept : arena_(arena) {
    if (arena_) arena_->Retain();
  }
  template <class U>
  ValueAllocator(const ValueAllocator<U>& other) noexcept : ValueAllocator(other.arena()) {}
  ValueAllocator(const ValueAllocator& other) noexcept : ValueAllocator(other.arena_) {}
  ValueAllocator& operator=(ValueAllocator other) noexcept {
    std::swap(arena_, other.arena_);
    return *this;
  }
  ~ValueAllocator() {
    if (arena_) arena_->Release();
  }

  T* allocate(size_t n) {
    if (!arena_) return std::allocator<T>().allocate(n);
    return static_cast<T*>(arena_->Allocate(n * sizeof(T), alignof(T)));
  }
  void deallocate(T* p, size_t n) noexcept {
    if (!arena_) return std::allocator<T>().deallocate(p, n);
    arena_->Deallocate(p, n * sizeof(T), alignof(T));
  }
  ValueAllocator select_on_container_copy_construction() const noexcept { return {}; }

  ValueArena* arena() const noexcept { return arena_; }
  template <class U>
  bool operator==(const ValueAllocator<U>& other) const noexcept {
    return arena_ == other.arena();
  }

 private:
  ValueArena* arena_ = nullptr;
};

}  // namespace engine::detail
