#pragma once
// The helicopter camera: every physics step it glides onto its target and
// turns to the target's level heading. The scene places the actual camera as
// an offset child of this object.
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class FollowTargetCamera : public Component {
 public:
  static void Describe(TypeBuilder<FollowTargetCamera>& t) {
    t.Field("Target", &FollowTargetCamera::Target);
    t.Field("PositionFolowForce", &FollowTargetCamera::PositionFolowForce);
    t.Field("RotationFolowForce", &FollowTargetCamera::RotationFolowForce);
  }

  Ref<Transform> Target;
  float PositionFolowForce = 5;  // share of the distance closed per second
  float RotationFolowForce = 5;  // likewise for the turn

  void FixedUpdate() override;
};

}  // namespace game
