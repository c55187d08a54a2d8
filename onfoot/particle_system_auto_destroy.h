#pragma once
// On a short-lived effect (a tracer, sparks): its object goes once the
// particle system on it has stopped emitting and its last particle is gone.
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/render/particle_system.h"

namespace game {
using namespace engine;

class ParticleSystemAutoDestroy : public Component {
 public:
  static void Describe(TypeBuilder<ParticleSystemAutoDestroy>&) {}

  Ref<ParticleSystem> ps;

  void Start() override { ps = GetComponent<ParticleSystem>(); }
  void Update() override;
};

}  // namespace game
