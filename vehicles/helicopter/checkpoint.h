#pragma once
// One gate of a checkpoint course: anything entering its trigger volume
// raises CheckpointActivated.
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class Checkpoint : public Component {
 public:
  static void Describe(TypeBuilder<Checkpoint>&) {}

  Event<> CheckpointActivated;

  void OnTriggerEnter(Collider* other) override;
};

}  // namespace game
