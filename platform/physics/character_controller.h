#pragma once
// A character moved by code rather than by the simulation: an upright
// capsule that collides and slides against the non-trigger colliders around
// it, climbs steps up to `stepOffset` and walkable slopes up to
// `slopeLimit`, and keeps `skinWidth` away from what it touches. It counts as
// a collider for triggers and casts, blocks rigid bodies like a kinematic
// body, and is never pushed by the simulation: Move places it at once.
#include "platform/physics/collider.h"

namespace engine {

class CharacterController : public Collider {
 public:
  static void Describe(TypeBuilder<CharacterController>& t) {
    t.Inherit<Collider>();
    t.Field("height", &CharacterController::height);
    t.Field("radius", &CharacterController::radius);
    t.Field("center", &CharacterController::center);
    t.Field("slopeLimit", &CharacterController::slopeLimit);
    t.Field("stepOffset", &CharacterController::stepOffset);
    t.Field("skinWidth", &CharacterController::skinWidth);
  }
  ShapeField<float> height = 2.0f;
  ShapeField<float> radius = 0.5f;
  ShapeField<Vector3> center;
  float slopeLimit = 45;  // degrees
  float stepOffset = 0.3f;
  float skinWidth = 0.08f;

  // Moves by `motion` (world units) as far as the colliders around allow,
  // sliding along what it hits. Returns the sides that touched something.
  CollisionFlags Move(Vector3 motion);
  // Moves at `speed` (units per second; its y is ignored) for this frame's
  // delta time, falling under gravity. Returns isGrounded().
  bool SimpleMove(Vector3 speed);
  // The last Move ended on the ground.
  bool isGrounded() const { return HasAny(collisionFlags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return collisionFlags_; }
  // Distance actually moved by the last Move, per second of that frame.
  Vector3 velocity() const { return velocity_; }

  ColliderShape LocalShape() const override {
    ColliderShape s;
    s.kind = ColliderShapeKind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = 1;
    return s;
  }

 private:
  CollisionFlags collisionFlags_ = CollisionFlags::None;
  Vector3 velocity_;
  float fallSpeed_ = 0;  // SimpleMove's vertical speed
};

}  // namespace engine
