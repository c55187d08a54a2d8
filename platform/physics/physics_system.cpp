/*
 * Drives the physics world once per fixed step: the world advances first and sends its events
 * after, so callbacks see the finished step.
 */
#include "platform/physics/physics_system.h"

#include "platform/engine/time.h"
#include "platform/physics/internal/physics_world.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics::PhysicsWorld>()) {}
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Run(FrameSlot slot) {
  if (slot != FrameSlot::FixedStep) return;
  world_->Step(Time::fixedDeltaTime());
  world_->DispatchEvents();
}

}  // namespace engine
