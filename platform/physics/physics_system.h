#pragma once
// The frame's physics step: at every fixed step (FrameSlot::FixedStep, after
// the components' FixedUpdate) it takes in transform writes, applies the
// frame's forces, advances the simulation by the fixed delta, writes the
// bodies' transforms and then sends the trigger and collision callbacks.
// Reached through World::Get().System<PhysicsSystem>(); one per world.
#include <memory>
#include <vector>
#include "platform/engine/world.h"

namespace engine {

namespace physics {
class PhysicsWorld;
}

class PhysicsSystem final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::FixedStep}; }
  static int Order() { return 0; }

  PhysicsSystem();
  ~PhysicsSystem() override;
  void Run(FrameSlot slot) override;

  physics::PhysicsWorld& world() { return *world_; }

 private:
  std::unique_ptr<physics::PhysicsWorld> world_;
};

}  // namespace engine
