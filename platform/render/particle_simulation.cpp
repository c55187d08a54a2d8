/*
 * Keeps the list of enabled particle systems and advances each on scaled or unscaled frame time.
 * Entries whose Ref has become null are skipped and then swept out.
 */
#include "platform/render/particle_simulation.h"

#include <algorithm>
#include "platform/engine/time.h"
#include "platform/render/particle_system.h"

namespace engine {

// Removing first keeps a system from being listed twice, and so advanced twice a frame.
void ParticleSimulation::Add(ParticleSystem* system) {
  Remove(system);
  systems_.emplace_back(system);
}

void ParticleSimulation::Remove(const ParticleSystem* system) {
  std::erase_if(systems_, [system](const Ref<ParticleSystem>& r) { return r.get() == system || !r.get(); });
}

void ParticleSimulation::Run(FrameSlot) {
  for (const Ref<ParticleSystem>& r : systems_) {
    if (ParticleSystem* p = r.get()) p->Advance(p->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
  }
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return !r.get(); });
}

}  // namespace engine
