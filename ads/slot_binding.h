#pragma once
// Where one of the ad manager's slot records sits: the manager that owns it
// and its place in one of the manager's lists. The SDK's callbacks find the
// slot again through it, and find nothing once the manager is gone.
#include <cstddef>
#include <vector>
#include "platform/engine/object.h"

namespace game {

struct SlotBinding {
  engine::RefBase owner;
  size_t index = 0;

  template <class Manager, class Slot>
  Slot* Find(std::vector<Slot> Manager::*list) const {
    auto* manager = static_cast<Manager*>(owner.GetObject());
    if (!manager || index >= (manager->*list).size()) return nullptr;
    return &(manager->*list)[index];
  }
};

}  // namespace game
