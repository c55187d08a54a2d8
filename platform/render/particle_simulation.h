#pragma once
// Advances the enabled particle systems of the world once a frame, in the
// late step (frame_order.h), each on its own clock.
#include <vector>
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::Late}; }
  // After the cameras that follow: particles move as things are drawn.
  static int Order() { return 100; }

  void Add(ParticleSystem* system);
  void Remove(const ParticleSystem* system);
  void Run(FrameSlot slot) override;

 private:
  std::vector<Ref<ParticleSystem>> systems_;
};

}  // namespace engine
