#include "platform/engine/object.h"

namespace engine {

namespace detail {
// The table outlives every object: objects still alive at exit are freed by
// the world's destructor during static destruction, in no fixed order with
// other statics, so the table is never destroyed.
namespace {
std::vector<uint32_t>& FreeSlots() {
  static auto* free = new std::vector<uint32_t>();
  return *free;
}
size_t& Live() {
  static size_t live = 0;
  return live;
}
}  // namespace

std::vector<ObjectSlot>& ObjectTable::Slots() {
  static auto* slots = new std::vector<ObjectSlot>(1);  // slot 0 is the empty handle
  return *slots;
}

uint32_t ObjectTable::Register(Object* object, uint32_t& generation) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t slot;
  if (!free.empty()) {
    slot = free.back();
    free.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[slot].ptr = object;
  generation = slots[slot].generation;
  ++Live();
  return slot;
}

void ObjectTable::Unregister(uint32_t slot) {
  auto& slots = Slots();
  slots[slot].ptr = nullptr;
  ++slots[slot].generation;
  FreeSlots().push_back(slot);
  --Live();
}

size_t ObjectTable::LiveCount() { return Live(); }
}  // namespace detail

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() {
  instanceId_ = nextInstanceId++;
  slot_ = detail::ObjectTable::Register(this, generation_);
}

Object::~Object() { detail::ObjectTable::Unregister(slot_); }

}  // namespace engine
