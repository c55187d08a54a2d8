/*
 * Turns positions and directions into rotations, steering and forces; the turning and easing
 * helpers cover a fraction of the remaining way per call, so callers scale that fraction by frame
 * time.
 */
#include "multiplayer/bot_steering.h"

#include <algorithm>
#include "platform/core/random.h"

namespace game::BotSteering {

namespace {
// Compared with a squared length, so vectors shorter than 0.00001 count as unset.
constexpr float kUnsetSqr = 1e-10f;
constexpr float kFullLockDegrees = 30;
constexpr float kClimbForce = 55, kHoldForce = 50, kSinkForce = 45, kLeastForce = 48;
constexpr float kHeightBand = 5;
}  // namespace

bool IsUnset(Vector3 p) { return p.SqrMagnitude() < kUnsetSqr; }

Vector3 FlatDirection(Vector3 from, Vector3 to) { return Vector3(to.x - from.x, 0, to.z - from.z).Normalized(); }

void TurnTowards(engine::Transform& transform, Vector3 direction, float t) {
  const engine::Quaternion look = engine::Quaternion::LookRotation(direction, Vector3::up());
  transform.SetRotation(engine::Quaternion::Slerp(transform.rotation(), look, engine::Mathf::Clamp01(t)));
}

float EaseTowards(float a, float b, float t) { return a + (b - a) * engine::Mathf::Clamp01(t); }

Vector2 RingOffset(float radius) {
  const Vector3 q = engine::Random::InsideUnitSphere();
  return {radius * q.x, radius * q.z};
}

float SignedAngleAboutUp(Vector3 from, Vector3 to) {
  const float angle = Vector3::Angle(from, to);
  return Vector3::Cross(from, to).y >= 0 ? angle : -angle;
}

// 15 degrees to the right gives 0.5; 90 degrees to the left gives -3, clamped to -1.
float CarSteering(Vector3 forward, Vector3 direction) {
  return engine::Mathf::Clamp(SignedAngleAboutUp(forward, direction) / kFullLockDegrees, -1.0f, 1.0f);
}

float WantedEngineForce(float dy) {
  // A dy of 8 gives 55 and 0 gives 50; -8 picks 45, which the next line raises to 48.
  const float wanted = dy > kHeightBand ? kClimbForce : (dy < -kHeightBand ? kSinkForce : kHoldForce);
  return std::max(wanted, kLeastForce);
}

}  // namespace game::BotSteering
