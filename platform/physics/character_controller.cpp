/*
 * Moves a character through the physics world and keeps the outcome. SimpleMove() adds a fall
 * speed of its own and goes through Move(), whose stored flags tell the next call whether to
 * restart the fall.
 */
#include "platform/physics/character_controller.h"

#include "platform/core/log.h"
#include "platform/engine/time.h"
#include "platform/physics/internal/physics_world.h"

namespace engine {

CollisionFlags CharacterController::Move(Vector3 motion) {
  physics::PhysicsWorld* world = physicsWorld();
  if (!world) {
    Log::Warning("CharacterController.Move on '" + name() + "', which is disabled or inactive", name());
    return CollisionFlags::None;
  }
  Vector3 moved;
  collisionFlags_ = world->MoveController(*this, motion, moved);
  const float dt = Time::deltaTime();
  velocity_ = dt > 0 ? moved / dt : Vector3::zero();
  return collisionFlags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
  const float dt = Time::deltaTime();
  physics::PhysicsWorld* world = physicsWorld();
  if (isGrounded()) fallSpeed_ = 0;
  // With gravity -9.81 and dt 0.02, a grounded character still gets -0.196, which presses it down
  // again.
  if (world) fallSpeed_ += world->gravity.y * dt;
  Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  return isGrounded();
}

}  // namespace engine
