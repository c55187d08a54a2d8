#pragma once
// Bullet shapes of the collider primitives, from their scaled sizes.
#include <memory>
#include "platform/physics/internal/bullet.h"
#include "platform/physics/internal/shape_geometry.h"

namespace engine::physics {

std::unique_ptr<btCollisionShape> MakeBulletShape(const ShapeSize& size);
std::unique_ptr<btConvexShape> MakeCapsuleShape(float radius, float halfSegment, int axis);

}  // namespace engine::physics
