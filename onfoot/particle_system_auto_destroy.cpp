/*
 * Destroys its object when the particle system is no longer alive.
 */
#include "onfoot/particle_system_auto_destroy.h"

#include "platform/engine/world.h"

namespace game {

void ParticleSystemAutoDestroy::Update() {
  if (ParticleSystem* p = ps.get(); p && !p->IsAlive()) Destroy(gameObject());
}

}  // namespace game
