#pragma once
// Showing and hiding the scene objects that the scene wires into a
// component's fields; a field left unset is skipped.
#include "platform/engine/game_object.h"

namespace game {

inline void SetShown(const engine::Ref<engine::GameObject>& target, bool shown) {
  if (engine::GameObject* go = target.get()) go->SetActive(shown);
}

}  // namespace game
