/*
 * Moves a root over a time window from where it stood at the window's first call to where a body
 * part meets its target.
 */
#include "platform/animation/target_match.h"

#include <algorithm>

namespace engine {

TargetMatch::Pose TargetMatch::Follow(double time, Vector3 rootPosition, Quaternion rootRotation,
                                      Vector3 partPosition) {
  const double local = time - loopBase;
  if (local < start) return {rootPosition, rootRotation};
  if (!begun) {
    begun = true;
    startRoot = rootPosition;
    startRotation = rootRotation;
    // The offset turns the part's target into one for the root: with root x 2, part x 3 and target
    // x 10, the root ends at 9.
    partOffset = partPosition - rootPosition;
  }
  const double span = static_cast<double>(end) - start;
  const float t = span > 0 ? static_cast<float>(std::clamp((local - start) / span, 0.0, 1.0)) : 1.0f;
  const Vector3 wanted = Vector3::LerpUnclamped(startRoot, position - partOffset, t);
  // A weight of 0 on an axis keeps the incoming root position there.
  const Vector3 moved = rootPosition + Vector3::Scale(wanted - rootPosition, mask.positionXYZWeight);
  const Quaternion turned =
      Quaternion::Slerp(rootRotation, Quaternion::Slerp(startRotation, rotation, t), mask.rotationWeight);
  if (t >= 1) active = false;
  return {moved, turned};
}

}  // namespace engine
