#pragma once
// An avatar: how a character's skeleton maps onto the humanoid bones, as
// content (content/avatars/<name>.json):
//
//   { "humanoid": true,
//     "bones": { "Hips": "Body/Hips", "Spine": "Body/Hips/Spine", "LeftFoot": "Body/Hips/LeftLeg/LeftFoot" } }
//
// Each bone names the path of its object below the Animator's object;
// bones not listed are absent (their lookups give null).
#include <array>
#include <string>
#include "platform/animation/human_bones.h"
#include "platform/core/value.h"

namespace engine {

struct AvatarDef {
  std::string name;
  bool humanoid = true;
  std::array<std::string, kHumanBoneCount> bonePaths;  // empty: not mapped
};

// Throws AnimationContentError naming `file` and the place of the first fault.
AvatarDef ReadAvatar(const Value& doc, const std::string& file);

}  // namespace engine
