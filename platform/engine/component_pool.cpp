#include "platform/engine/component_pool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace engine::detail {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

void* AllocateComponent(std::size_t size) { return ::operator new(size); }
void FreeComponent(void* p, std::size_t size) noexcept { ::operator delete(p, size); }

#else

namespace {

constexpr std::size_t kGrain = 16;      // the default new alignment, kept
constexpr std::size_t kLargest = 1024;  // larger components are plain allocations
constexpr std::size_t kChunk = 64 * 1024;

struct FreeSlot {
  FreeSlot* next;
};

// One pool per size class. Chunks are never given back: a freed slot waits
// for the next component of its size.
class Pools {
 public:
  void* Take(std::size_t size) {
    std::lock_guard lock(mutex_);
    Pool& pool = pools_[Class(size)];
    if (!pool.free) Grow(pool, (Class(size) + 1) * kGrain);
    FreeSlot* slot = pool.free;
    pool.free = slot->next;
    return slot;
  }
  void Give(void* p, std::size_t size) noexcept {
    std::lock_guard lock(mutex_);
    Pool& pool = pools_[Class(size)];
    auto* slot = static_cast<FreeSlot*>(p);
    slot->next = pool.free;
    pool.free = slot;
  }

 private:
  struct Pool {
    FreeSlot* free = nullptr;
  };
  static std::size_t Class(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
  // Slots in address order, so that components made one after another lie one after another.
  static void Grow(Pool& pool, std::size_t slotSize) {
    char* chunk = static_cast<char*>(::operator new(kChunk));
    const std::size_t count = kChunk / slotSize;
    for (std::size_t i = count; i-- > 0;) {
      auto* slot = reinterpret_cast<FreeSlot*>(chunk + i * slotSize);
      slot->next = pool.free;
      pool.free = slot;
    }
  }
  std::mutex mutex_;
  std::array<Pool, kLargest / kGrain> pools_{};
};

// Never destroyed: components freed during static destruction still return here.
Pools& ThePools() {
  static auto* pools = new Pools();
  return *pools;
}

}  // namespace

void* AllocateComponent(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  return ThePools().Take(size);
}

void FreeComponent(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size == 0 || size > kLargest) return ::operator delete(p, size);
  ThePools().Give(p, size);
}

#endif

}  // namespace engine::detail
