#pragma once
// Target matching: over a window of a state's normalised time, the
// character is pulled so that one body part arrives at a given position and
// rotation exactly when the window ends (as far as the weights ask).
#include "platform/core/math.h"

namespace engine {

enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

struct MatchTargetWeightMask {
  Vector3 positionXYZWeight = Vector3::one();
  float rotationWeight = 1;
  MatchTargetWeightMask() = default;
  MatchTargetWeightMask(Vector3 position, float rotation) : positionXYZWeight(position), rotationWeight(rotation) {}
};

struct TargetMatch {
  bool active = false;
  int state = -1;         // the layer-0 state it belongs to
  double loopBase = 0;    // whole loops of that state before the window
  Vector3 position;
  Quaternion rotation;
  AvatarTarget part = AvatarTarget::Root;
  MatchTargetWeightMask mask;
  float start = 0, end = 1;
  bool begun = false;     // the window has opened: the start pose below is taken
  Vector3 startRoot;
  Quaternion startRotation;
  Vector3 partOffset;     // from the root to the part, at the window's start

  struct Pose {
    Vector3 position;
    Quaternion rotation;
  };
  // Where the root should be at normalised time `time` of the state, given
  // where it is and where the part is; ends the match at the window's end.
  Pose Follow(double time, Vector3 rootPosition, Quaternion rootRotation, Vector3 partPosition);
};

}  // namespace engine
