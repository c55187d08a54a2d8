#pragma once
// A trigger volume that completes the level when the player enters it; its
// goal marker (the first animator and mesh renderer on it or its parents)
// stops and is no longer drawn.
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class LevelComplete : public Component {
 public:
  static void Describe(TypeBuilder<LevelComplete>&) {}
  void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
