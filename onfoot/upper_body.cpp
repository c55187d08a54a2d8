/*
 * Stores the hip and spine bones with their rest angles once, then chains those angles onto a yaw.
 */
#include "onfoot/upper_body.h"

#include "platform/animation/animator.h"

namespace game {
using namespace engine;

bool UpperBody::Find(Animator& anim, const Transform& self) {
  Transform* h = anim.GetBoneTransform(HumanBodyBones::Hips);
  Transform* s = anim.GetBoneTransform(HumanBodyBones::Spine);
  if (!h || !s) {
    hips = nullptr;
    spine = nullptr;
    return false;
  }
  Transform* root = h->parent();
  if (s->parent() != h) {
    // Hips > X > Spine gives root Hips and h X.
    root = h;
    h = s->parent();
  }
  hips = h;
  spine = s;
  // The character's own heading is left out of the rest pose.
  initialRootRotation = root == &self || !root ? Vector3::zero() : root->localEulerAngles();
  initialHipsRotation = h->localEulerAngles();
  initialSpineRotation = s->localEulerAngles();
  return true;
}

Quaternion UpperBody::SpineFacing(Quaternion yaw) const {
  // Parent before child, as local rotations combine.
  return yaw * Quaternion::Euler(initialRootRotation) * Quaternion::Euler(initialHipsRotation) *
         Quaternion::Euler(initialSpineRotation);
}

}  // namespace game
