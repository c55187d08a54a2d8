#pragma once
// Base of every collider. A collider takes part in the physics world while
// it is enabled on an active object. Colliders below a Rigidbody (on its
// object or its children, up to the next Rigidbody) move with that body;
// the others are static. Sizes follow the object's lossy scale.
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/shape_field.h"

namespace engine {

class Rigidbody;
namespace physics {
class PhysicsWorld;
struct ColliderRecord;
}  // namespace physics

enum class ColliderShapeKind : uint8_t { Box, Sphere, Capsule };

// A collider's shape as its fields give it: in the object's own frame,
// before the object's scale.
struct ColliderShape {
  ColliderShapeKind kind = ColliderShapeKind::Box;
  Vector3 center;
  Vector3 size = Vector3::one();  // box
  float radius = 0.5f;            // sphere, capsule
  float height = 2;               // capsule, end to end
  int direction = 1;              // capsule axis: 0 x, 1 y, 2 z
};

// Exact comparison (the engine's Vector3 == is approximate).
inline bool SameShape(const ColliderShape& a, const ColliderShape& b) {
  return a.kind == b.kind && a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
         a.size.x == b.size.x && a.size.y == b.size.y && a.size.z == b.size.z && a.radius == b.radius &&
         a.height == b.height && a.direction == b.direction;
}

// A collider's solid in the world as the simulation builds it: sizes after
// the object's scale, centre and axes from its placement.
struct ColliderWorldShape {
  ColliderShapeKind kind = ColliderShapeKind::Box;
  Vector3 center;
  Quaternion rotation;
  Vector3 halfExtents;     // box, along its own axes
  float radius = 0;        // sphere, capsule
  float halfSegment = 0;   // capsule: half the length of its inner segment
  Vector3 axis = Vector3::up();  // capsule: the segment's direction in the world
  bool finite = true;      // false when a size, scale or placement is not a finite number
};

class Collider : public Component {
 public:
  static void Describe(TypeBuilder<Collider>& t);
  ~Collider() override;

  ShapeField<bool> isTrigger = false;
  PhysicMaterial material;

  // World axis-aligned box around the collider, from its current fields and
  // placement (also while it is disabled).
  Bounds bounds() const;
  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The point of the collider nearest to `position`; `position` itself when inside.
  Vector3 ClosestPoint(Vector3 position) const;
  // Its solid as of its current fields and placement (also while it is disabled).
  ColliderWorldShape worldShape() const;

  virtual ColliderShape LocalShape() const = 0;

  void OnEnable() final;
  void OnDisable() final;

 protected:
  // The world this collider is registered with; null while it is not.
  physics::PhysicsWorld* physicsWorld() const;

 private:
  friend class physics::PhysicsWorld;
  physics::ColliderRecord* record_ = nullptr;
};

}  // namespace engine
