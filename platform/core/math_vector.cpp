/*
 * Blends, steps, turns, projects and measures vectors. The turning functions split each input into
 * a length and a unit direction, turn the direction in the plane the two share, and blend or step
 * the length on its own. Inputs too short to have a direction fall back to straight-line movement.
 * The helpers work in radians, while Angle and SignedAngle return degrees.
 */
#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace engine {

namespace {
// Squared length below which an angle between vectors is meaningless.
constexpr float kAngleSqrMin = 1e-15f;

// Any unit vector at right angles to the unit vector `n`.
Vector3 AnyPerpendicular(Vector3 n) {
  // A helper axis nearly parallel to `n` would make the cross product almost zero, so `right`
  // gives way to `up` once |n.x| reaches 0.9.
  const Vector3 other = std::fabs(n.x) < 0.9f ? Vector3::right() : Vector3::up();
  return Vector3::Cross(n, other).Normalized();
}

// Turns unit vector `from` by `radians` in the plane it shares with unit vector `to`.
Vector3 TurnTowards(Vector3 from, Vector3 to, float radians) {
  // Taking away the part of `to` that lies along `from` leaves the sideways direction. Nothing is
  // left when the two are parallel or opposite, and then any perpendicular has to serve.
  Vector3 perp = to - from * Vector3::Dot(from, to);
  perp = perp.SqrMagnitude() > 1e-12f ? perp.Normalized() : AnyPerpendicular(from);
  return from * std::cos(radians) + perp * std::sin(radians);
}

// Angle in radians between two unit vectors; atan2 keeps small angles precise.
float UnitAngle(Vector3 a, Vector3 b) {
  return std::atan2(Vector3::Cross(a, b).Magnitude(), Vector3::Dot(a, b));
}
}  // namespace

// --- Vector2 ---

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  const Vector2 diff = target - current;
  const float dist = diff.Magnitude();
  // With a negative maxDelta a distance of 0 passes the first test, so the second one prevents a
  // division by zero.
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + diff / dist * maxDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
  maxLength = std::max(0.0f, maxLength);
  if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
  return v;
}

// --- Vector3 ---


Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }


Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = Mathf::Clamp01(t);
  const float ma = a.Magnitude();
  const float mb = b.Magnitude();
  if (ma <= detail::kNormalizeMin || mb <= detail::kNormalizeMin) return LerpUnclamped(a, b, t);
  const Vector3 da = a / ma;
  const Vector3 db = b / mb;
  // Halfway from (2,0,0) to (0,4,0) the direction has turned 45 degrees and the length is 3.
  const Vector3 dir = TurnTowards(da, db, UnitAngle(da, db) * t);
  return dir * Mathf::LerpUnclamped(ma, mb, t);
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  const Vector3 diff = target - current;
  const float dist = diff.Magnitude();
  if (dist <= maxDelta || dist == 0.0f) return target;
  return current + diff / dist * maxDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float mc = current.Magnitude();
  const float mt = target.Magnitude();
  if (mc <= detail::kNormalizeMin || mt <= detail::kNormalizeMin) return MoveTowards(current, target, maxMagnitudeDelta);
  const Vector3 dc = current / mc;
  const Vector3 dt = target / mt;
  const float angle = UnitAngle(dc, dt);
  const float turn = std::clamp(maxRadiansDelta, 0.0f, angle);
  // A full turn returns the target direction itself, without the rounding of sine and cosine.
  const Vector3 dir = turn >= angle ? dt : TurnTowards(dc, dt, turn);
  return dir * Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
  const float sqr = onNormal.SqrMagnitude();
  if (sqr < kAngleSqrMin) return zero();
  // Dividing by the squared length means `onNormal` need not be a unit vector: (3,4,0) on (2,0,0)
  // gives 6 / 4 * 2, so (3,0,0).
  return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
  // This needs a unit normal: (1,-1,0) off (0,1,0) has dot product -1 and becomes (1,1,0).
  return direction - normal * (2.0f * Dot(normal, direction));
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  if (from.SqrMagnitude() < kAngleSqrMin || to.SqrMagnitude() < kAngleSqrMin) return 0.0f;
  return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // Parallel or opposite vectors have a zero cross product, which Sign counts as positive, so a
  // half turn reads as +180.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
  maxLength = std::max(0.0f, maxLength);
  if (v.SqrMagnitude() > maxLength * maxLength) return v.Normalized() * maxLength;
  return v;
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }

Vector3 Vector3::Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }


}  // namespace engine
