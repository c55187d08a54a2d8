/*
 * Closes a share of the remaining gap to the target in each step, so it slows as it gets near.
 */
#include "vehicles/helicopter/follow_target_camera.h"

#include "platform/engine/time.h"

namespace game {

void FollowTargetCamera::FixedUpdate() {
  const Transform* target = Target.get();
  if (!target) return;
  const float dt = Time::deltaTime();
  Vector3 heading = target->forward();
  // Dropping the height keeps the camera level when the target pitches; a target pointing straight
  // up or down has no level heading, and world forward stands in.
  heading.y = 0;
  heading = heading.Normalized();
  if (heading == Vector3::zero()) heading = Vector3::forward();
  Transform* t = transform();
  // A step of 0.02 s closes 5 * 0.02 = 10 percent of the gap; the clamp keeps a long step from
  // overshooting.
  t->SetPosition(Vector3::Lerp(t->position(), target->position(), Mathf::Clamp01(PositionFolowForce * dt)));
  t->SetRotation(
      Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(heading), Mathf::Clamp01(RotationFolowForce * dt)));
}

}  // namespace game
