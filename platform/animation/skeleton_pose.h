#pragma once
// The humanoid bones an avatar finds below an Animator's object, their rest
// pose, and the poses the stand-in animation gives them: the walk cycle of
// the feet and the head turned to look at a point.
#include <array>
#include <string>
#include "platform/animation/avatar_definition.h"
#include "platform/core/math.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {

class SkeletonPose {
 public:
  // Puts the bones bound so far back at rest, then finds `avatar`'s bones
  // below `root` and takes their current local placement as their rest pose.
  // A bone whose object is missing is logged (with `context`) and left out.
  void Bind(const Transform* root, const AvatarDef* avatar, const std::string& context);
  void Unbind();

  bool humanoid() const { return humanoid_; }
  Transform* Bone(HumanBodyBones bone) const;
  void RestoreRest() const;

  // Feet through the walk cycle at `phase` (cycles; the left foot swings in
  // the first half): raised up to `lift` and reaching `stride` forward and
  // back along the character's own axes.
  void PoseFeet(const Transform& root, double phase, float lift, float stride) const;
  // Turns the head (and with bodyWeight the spine) toward `target`, by at
  // most `maxDegrees`.
  void LookAt(const Transform& root, Vector3 target, float headWeight, float bodyWeight, float maxDegrees) const;

 private:
  struct Slot {
    Ref<Transform> bone;
    Vector3 restPosition;
    Quaternion restRotation;
  };
  std::array<Slot, kHumanBoneCount> bones_;
  bool humanoid_ = false;
};

}  // namespace engine
