#pragma once
// The bones between the hips and the chest that aiming and shooting turn
// toward the camera, and the rest rotations they are turned from. Some
// skeletons have an extra bone between the hips and the spine; the bone
// right under the spine then plays the hips, and the hips the root.
#include "platform/core/math.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {
class Animator;
}

namespace game {

struct UpperBody {
  engine::Ref<engine::Transform> hips, spine;
  engine::Vector3 initialRootRotation, initialHipsRotation, initialSpineRotation;

  // False when the avatar maps no hips or no spine (nothing is changed then).
  bool Find(engine::Animator& anim, const engine::Transform& self);
  bool found() const { return hips.get() && spine.get(); }
  // The spine's world rotation that faces `yaw` from the rest pose.
  engine::Quaternion SpineFacing(engine::Quaternion yaw) const;
};

}  // namespace game
