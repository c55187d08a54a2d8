#pragma once
// The player's flying. For now only its flag: level play reads it (by its
// name, "fly") so that nothing counts while the player is in the air.
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class FlyBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<FlyBehaviour>& t) { t.Field("fly", &FlyBehaviour::fly); }

  bool fly = false;  // the player flies
};

}  // namespace game
