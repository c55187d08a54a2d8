/*
 * Turns collider sizes into Bullet shapes owned by the caller, raising degenerate sizes to a small
 * minimum so that a usable shape always comes back.
 */
#include "platform/physics/internal/bullet_shapes.h"

#include <algorithm>

namespace engine::physics {

namespace {
// Bullet needs some thickness; flat or zero-sized colliders get this much.
constexpr float kMinSize = 1e-3f;
constexpr float kBoxMargin = 0.04f;
}  // namespace

std::unique_ptr<btConvexShape> MakeCapsuleShape(float radius, float halfSegment, int axis) {
  const float r = std::max(radius, kMinSize);
  // Bullet wants the full distance between the cap centres, without the caps: radius 0.5 and half
  // segment 0.5 give length 1, a capsule 2 tall. A negative half segment becomes 0, leaving a
  // sphere.
  const float length = 2 * std::max(halfSegment, 0.0f);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, length);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
  return std::make_unique<btCapsuleShape>(r, length);
}

std::unique_ptr<btCollisionShape> MakeBulletShape(const ShapeSize& size) {
  switch (size.kind) {
    case ColliderShapeKind::Box: {
      const btVector3 half(std::max(size.halfExtents.x, kMinSize), std::max(size.halfExtents.y, kMinSize),
                           std::max(size.halfExtents.z, kMinSize));
      auto box = std::make_unique<btBoxShape>(half);
      // The margin rounds the corners; keep it well inside thin boxes.
      const float thinnest = std::min({half.x(), half.y(), half.z()});
      // The full margin applies from a half extent of 0.08 up; at 0.05 it is 0.025.
      box->setMargin(std::min(kBoxMargin, 0.5f * thinnest));
      return box;
    }
    case ColliderShapeKind::Sphere: return std::make_unique<btSphereShape>(std::max(size.radius, kMinSize));
    case ColliderShapeKind::Capsule: return MakeCapsuleShape(size.radius, size.halfSegment, size.axis);
  }
  // Reached only by a kind outside the cases above; ReplaceShape uses the result without a null
  // check.
  return std::make_unique<btSphereShape>(kMinSize);
}

}  // namespace engine::physics
