#pragma once
// A checkpoint course: one checkpoint at a time is shown, the arrow points
// at it, and passing it shows the next; after the last one the course and
// the arrow are hidden for good.
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/type_registry.h"
#include "vehicles/helicopter/checkpoint.h"
#include "vehicles/helicopter/look_at_target_controller.h"

namespace game {
using namespace engine;

class CheckpointController : public Component {
 public:
  static void Describe(TypeBuilder<CheckpointController>& t);

  std::vector<Ref<Checkpoint>> CheckpointsList;  // the course, in order
  Ref<LookAtTargetController> Arrow;
  Ref<Checkpoint> CurrentCheckpoint;
  int CheckpointId = 0;

  void Start() override;
  void OnDestroy() override;
  // Hides the current checkpoint and shows `checkpoint`, which the arrow then points at.
  void SetCurrentCheckpoint(Checkpoint* checkpoint);
  // The current checkpoint was passed.
  void CheckpointActivated();

 private:
  void Detach();
  Event<>::Token token_ = 0;
};

}  // namespace game
