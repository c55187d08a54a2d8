#pragma once
// Exact geometry of the collider primitives in world space: scaled sizes,
// closest points, signed distances, bounds, mass properties and the first
// contact of a moving sphere (a ray is a sphere of radius 0). Queries use it
// directly; the simulation gets the same sizes as Bullet shapes.
#include <string>
#include "platform/core/math.h"
#include "platform/physics/collider.h"

namespace engine {
class Transform;
}

namespace engine::physics {

// Sizes of a primitive once the object's scale is applied.
struct ShapeSize {
  ColliderShapeKind kind = ColliderShapeKind::Box;
  Vector3 halfExtents;    // box
  float radius = 0;       // sphere, capsule
  float halfSegment = 0;  // capsule: half the length of its inner segment
  int axis = 1;           // capsule, in the object's frame
};
bool SameSize(const ShapeSize& a, const ShapeSize& b);

// Applies `scale` (magnitudes). Unusable field values (not finite, a capsule
// direction outside 0..2) are replaced (by 0 and by 1) and `problem`, when
// given, names them.
ShapeSize ScaledSize(const ColliderShape& local, Vector3 scale, std::string* problem = nullptr);

struct WorldShape {
  ShapeSize size;
  Vector3 center;
  Quaternion rotation;

  Vector3 AxisDirection() const;  // capsule axis, world
  Vector3 SegmentStart() const { return center - AxisDirection() * size.halfSegment; }
  Vector3 SegmentEnd() const { return center + AxisDirection() * size.halfSegment; }
};

// The collider's current shape in the world, read from its fields and transform.
WorldShape CurrentWorldShape(const ColliderShape& local, const Transform& t, std::string* problem = nullptr);

Vector3 ClosestPoint(const WorldShape& s, Vector3 p);  // p itself when inside
float SignedDistance(const WorldShape& s, Vector3 p);  // negative inside
Bounds WorldBounds(const WorldShape& s);
float Volume(const ShapeSize& s);
// Principal moments of inertia for `mass`, in the shape's own axes.
Vector3 PrincipalInertia(const ShapeSize& s, float mass);

struct SweepHit {
  float distance = 0;
  Vector3 point;   // on the shape's surface
  Vector3 normal;  // of the surface, towards the sphere
};
// First contact of a sphere of `radius` moving from `origin` along the unit
// vector `dir`, within `maxDistance`. A start that already overlaps is the
// caller's to exclude (see SignedDistance).
bool SweepSphere(const WorldShape& s, Vector3 origin, Vector3 dir, float radius, float maxDistance, SweepHit& hit);

}  // namespace engine::physics
