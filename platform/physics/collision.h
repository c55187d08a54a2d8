#pragma once
// What a collision callback is told. Each touching pair of colliders is one
// collision; its contacts are seen from the receiving side: `thisCollider`
// is the receiver's own collider, normals point from the other collider
// towards it, and `impulse` is what the contact pushed it with.
#include <vector>
#include "platform/core/math.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
  float separation = 0;  // negative while the two overlap
};

struct Collision {
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body; empty when it is static
  // The other body's object (or the other collider's when it has no body).
  Ref<GameObject> gameObject;
  Ref<Transform> transform;
  std::vector<ContactPoint> contacts;  // empty in OnCollisionExit
  Vector3 relativeVelocity;            // the other's velocity minus this one's, before the step
  Vector3 impulse;

  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
