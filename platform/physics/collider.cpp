/*
 * Ties a collider component to the physics world and answers questions about its geometry.
 * Enabling adds it to the world, disabling or destroying removes it, and a set record_ marks it as
 * registered. The shape queries do not use the record: they compute from the current fields and
 * transform, so they also work while the collider is disabled.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/internal/shape_geometry.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void Collider::Describe(TypeBuilder<Collider>& t) {
  t.Field("isTrigger", &Collider::isTrigger);
  t.Field("material", &Collider::material);
}

Collider::~Collider() {
  if (record_) record_->world->Remove(*this);
}

void Collider::OnEnable() { World::Get().System<PhysicsSystem>().world().Add(*this); }

void Collider::OnDisable() {
  if (record_) record_->world->Remove(*this);
}

physics::PhysicsWorld* Collider::physicsWorld() const { return record_ ? record_->world : nullptr; }

Bounds Collider::bounds() const { return physics::WorldBounds(physics::CurrentWorldShape(LocalShape(), *transform())); }

Vector3 Collider::ClosestPoint(Vector3 position) const {
  return physics::ClosestPoint(physics::CurrentWorldShape(LocalShape(), *transform()), position);
}

ColliderWorldShape Collider::worldShape() const {
  std::string problem;
  const physics::WorldShape w = physics::CurrentWorldShape(LocalShape(), *transform(), &problem);
  ColliderWorldShape out;
  out.kind = w.size.kind;
  out.center = w.center;
  out.rotation = w.rotation;
  out.halfExtents = w.size.halfExtents;
  out.radius = w.size.radius;
  out.halfSegment = w.size.halfSegment;
  out.axis = w.AxisDirection();
  const auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  // Only centre, axis and rotation are tested number by number; any other fault counts through the
  // problem text.
  out.finite = problem.empty() && finite(out.center) && finite(out.axis) && std::isfinite(w.rotation.x) &&
               std::isfinite(w.rotation.y) && std::isfinite(w.rotation.z) && std::isfinite(w.rotation.w);
  return out;
}

Rigidbody* Collider::attachedRigidbody() const {
  if (record_) {
    // Syncs first, so that the body read from the record reflects pending changes.
    record_->world->SyncIfNeeded();
    return record_->body ? record_->body->rb : nullptr;
  }
  // Not in the simulation: the body it would join.
  if (dynamic_cast<const CharacterController*>(this)) return nullptr;
  // The walk starts at the collider's own object, so a body there wins over one on a parent.
  // Disabled or inactive bodies are passed over.
  for (const Transform* t = transform(); t; t = t->parent()) {
    Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
    if (rb && rb->isActiveAndEnabled()) return rb;
  }
  return nullptr;
}

}  // namespace engine
