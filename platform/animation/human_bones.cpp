/*
 * Translates between humanoid bones and their names through one table, indexed by the enumerator's
 * value.
 */
#include "platform/animation/human_bones.h"

#include <array>

namespace engine {

namespace {
// The order must match HumanBodyBones: index 5 is LeftFoot in both. A name left out at the end
// would still compile and leave an empty entry.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "Hips",          "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot",
    "RightFoot",     "Spine",         "Chest",         "UpperChest",   "Neck",          "Head",
    "LeftShoulder",  "RightShoulder", "LeftUpperArm",  "RightUpperArm", "LeftLowerArm", "RightLowerArm",
    "LeftHand",      "RightHand",     "LeftToes",      "RightToes",
};
}  // namespace

std::string_view HumanBoneName(HumanBodyBones bone) {
  const int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? kNames[i] : std::string_view("?");
}

std::optional<HumanBodyBones> HumanBoneByName(std::string_view name) {
  for (int i = 0; i < kHumanBoneCount; ++i) {
    // The match is exact, case included: "leftFoot" finds nothing.
    if (kNames[i] == name) return static_cast<HumanBodyBones>(i);
  }
  return std::nullopt;
}

}  // namespace engine
