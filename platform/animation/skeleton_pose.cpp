/*
 * Finds an avatar's bones below a root, remembers their local rest placement and poses them.
 * PoseFeet and LookAt build on the bones' present placement, so without a RestoreRest before each
 * new pose the offsets would pile up from frame to frame. Unmapped or unfound bones leave empty
 * slots, which the poses skip.
 */
#include "platform/animation/skeleton_pose.h"

#include <cmath>
#include "platform/core/log.h"

namespace engine {

void SkeletonPose::Bind(const Transform* root, const AvatarDef* avatar, const std::string& context) {
  // Unbind returns the old bones to rest first; otherwise rebinding the same skeleton in mid-pose
  // would record that pose as its rest.
  Unbind();
  if (!root || !avatar) return;
  humanoid_ = avatar->humanoid;
  for (int i = 0; i < kHumanBoneCount; ++i) {
    const std::string& path = avatar->bonePaths[i];
    if (path.empty()) continue;
    Transform* t = root->Find(path);
    if (!t) {
      Log::Error("avatar '" + avatar->name + "': no object '" + path + "' for the bone " +
                     std::string(HumanBoneName(static_cast<HumanBodyBones>(i))),
                 context);
      continue;
    }
    bones_[i] = {Ref<Transform>(t), t->localPosition(), t->localRotation()};
  }
}

void SkeletonPose::Unbind() {
  RestoreRest();
  bones_ = {};
  humanoid_ = false;
}

Transform* SkeletonPose::Bone(HumanBodyBones bone) const {
  const int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? bones_[i].bone.get() : nullptr;
}

void SkeletonPose::RestoreRest() const {
  for (const Slot& s : bones_) {
    if (Transform* t = s.bone.get()) {
      t->SetLocalPosition(s.restPosition);
      t->SetLocalRotation(s.restRotation);
    }
  }
}

void SkeletonPose::PoseFeet(const Transform& root, double phase, float lift, float stride) const {
  // Keeps the fraction of the phase: 3.25 gives a quarter turn, where the left foot is at full
  // lift and both reaches are 0.
  const double angle = 2 * Mathf::PI * (phase - std::floor(phase));
  const float s = static_cast<float>(std::sin(angle)), c = static_cast<float>(std::cos(angle));
  struct Foot {
    HumanBodyBones bone;
    float height, reach;
  };
  // Each foot swings forward while raised and slides back while planted.
  const Foot feet[] = {
      {HumanBodyBones::LeftFoot, lift * std::max(0.0f, s), -stride * c},
      {HumanBodyBones::RightFoot, lift * std::max(0.0f, -s), stride * c},
  };
  for (const Foot& f : feet) {
    if (Transform* t = Bone(f.bone)) t->SetPosition(t->position() + root.up() * f.height + root.forward() * f.reach);
  }
}

void SkeletonPose::LookAt(const Transform& root, Vector3 target, float headWeight, float bodyWeight,
                          float maxDegrees) const {
  // The spine takes its share first; the head turns the rest of the way
  // from where the spine left it. The limit counts from the body's facing.
  Quaternion turned = Quaternion::identity();
  auto turn = [&](HumanBodyBones bone, float weight) {
    Transform* t = Bone(bone);
    if (!t || !(weight > 0)) return;
    const Vector3 to = (target - t->position()).Normalized();
    if (to == Vector3::zero()) return;
    // With a limit of 40, a distant target 60 degrees to the side, body weight 0.5 and head weight
    // 1, the aim is at 40: the spine turns 20 and the head the other 20.
    const Vector3 aim = Vector3::RotateTowards(root.forward(), to, maxDegrees * Mathf::Deg2Rad, 0);
    const Quaternion full = Quaternion::FromToRotation(turned * root.forward(), aim);
    const Quaternion q = Quaternion::Slerp(Quaternion::identity(), full, weight);
    // Multiplying on the left turns the bone about world axes, on top of the rotation it already
    // has.
    t->SetRotation(q * t->rotation());
    turned = q * turned;
  };
  turn(HumanBodyBones::Spine, bodyWeight);
  turn(HumanBodyBones::Head, headWeight);
}

}  // namespace engine
