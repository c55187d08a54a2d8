/*
 * Faces the target from LateUpdate, so moves made in the same frame's Update calls are already
 * counted.
 */
#include "vehicles/helicopter/look_at_target_controller.h"

#include "platform/engine/time.h"

namespace game {

void LookAtTargetController::LateUpdate() {
  const Transform* target = Target.get();
  if (!target) return;
  Transform* t = transform();
  const Vector3 toward = target->position() - t->position();
  if (toward.Normalized() == Vector3::zero()) return;  // on the target: no way to face
  const Quaternion facing = Quaternion::LookRotation(toward);
  // With damping 6, a 0.02 s frame turns through 12 percent of the remaining angle.
  t->SetRotation(smooth ? Quaternion::Slerp(t->rotation(), facing, Time::deltaTime() * damping) : facing);
}

}  // namespace game
