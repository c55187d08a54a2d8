#pragma once
// Base of every engine object (scene objects and components) and the handle
// through which all stored references to them go. A handle names a slot of
// the object table together with the slot's generation, so it reads as
// empty as soon as its target has been destroyed: a late call through a
// stale handle finds nothing instead of freed memory.
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Thrown when code goes through an empty handle; the engine catches it around
// every callback and logs it, so the frame goes on.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {
struct ObjectSlot {
  Object* ptr = nullptr;
  uint32_t generation = 1;
};
// Main thread only.
struct ObjectTable {
  static std::vector<ObjectSlot>& Slots();
  static uint32_t Register(Object* object, uint32_t& generation);
  static void Unregister(uint32_t slot);
  static Object* Lookup(uint32_t slot, uint32_t generation) {
    auto& slots = Slots();
    if (slot == 0 || slot >= slots.size()) return nullptr;
    const ObjectSlot& s = slots[slot];
    return s.generation == generation ? s.ptr : nullptr;
  }
  static size_t LiveCount();
};
}  // namespace detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const = 0;
  // Unique for the process; never reused.
  uint64_t InstanceId() const { return instanceId_; }
  uint32_t Slot() const { return slot_; }
  uint32_t Generation() const { return generation_; }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  uint64_t instanceId_ = 0;
};

// Untyped handle; Ref<T> adds the type.
class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* o) {
    if (o) {
      slot_ = o->Slot();
      generation_ = o->Generation();
    }
  }
  Object* GetObject() const { return detail::ObjectTable::Lookup(slot_, generation_); }
  bool IsSet() const { return slot_ != 0; }  // was ever given a target, alive or not
  void Reset() { slot_ = 0; generation_ = 0; }
  friend bool operator==(const RefBase& a, const RefBase& b) {
    // Two handles to destroyed targets are equal, as both read as empty.
    const bool aLive = a.GetObject() != nullptr, bLive = b.GetObject() != nullptr;
    if (!aLive || !bLive) return aLive == bLive;
    return a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 protected:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <class T>
class Ref : public RefBase {
 public:
  using element_type = T;
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : RefBase(p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : RefBase(other.get()) {}

  // The target, or null once it has been destroyed.
  T* get() const { return static_cast<T*>(GetObject()); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw MissingReferenceError("access through an empty reference");
    return p;
  }
  T& operator*() const { return *operator->(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  friend bool operator==(const Ref& a, const Ref& b) {
    return static_cast<const RefBase&>(a) == static_cast<const RefBase&>(b);
  }
};

}  // namespace engine
