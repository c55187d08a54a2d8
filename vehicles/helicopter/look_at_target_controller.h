#pragma once
// Turns its object (an arrow) toward a target after each frame's updates:
// gradually when smooth, else at once.
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class LookAtTargetController : public Component {
 public:
  static void Describe(TypeBuilder<LookAtTargetController>& t) {
    t.Field("Target", &LookAtTargetController::Target);
    t.Field("smooth", &LookAtTargetController::smooth);
    t.Field("damping", &LookAtTargetController::damping);
  }

  Ref<Transform> Target;
  bool smooth = true;
  float damping = 6;  // turn rate when smooth (per second)

  void LateUpdate() override;
};

}  // namespace game
