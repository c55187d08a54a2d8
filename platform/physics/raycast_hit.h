#pragma once
// What a ray or sphere cast found. Safe to keep: the handles read empty once
// their targets are destroyed.
#include "platform/core/math.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {

struct RaycastHit {
  Vector3 point;   // on the collider's surface
  Vector3 normal;  // of that surface, facing the cast
  float distance = 0;  // how far the ray (or the sphere's centre) travelled
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body; empty for a static collider

  // The body's transform when the collider has a body, else the collider's.
  Transform* transform() const {
    if (Rigidbody* rb = rigidbody.get()) return rb->transform();
    if (Collider* c = collider.get()) return c->transform();
    return nullptr;
  }
};

}  // namespace engine
