/*
 * Walks through CheckpointsList by listening to one checkpoint at a time. Start hides them all and
 * shows the first; its event calls CheckpointActivated, which steps CheckpointId and hands the
 * next one to SetCurrentCheckpoint. token_ belongs to CurrentCheckpoint, so Detach must run before
 * CurrentCheckpoint changes.
 */
#include "vehicles/helicopter/checkpoint_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace game {

void CheckpointController::Describe(TypeBuilder<CheckpointController>& t) {
  t.Field("CheckpointsList", &CheckpointController::CheckpointsList);
  t.Field("Arrow", &CheckpointController::Arrow);
  t.Method("CheckpointActivated", &CheckpointController::CheckpointActivated);
}

void CheckpointController::Start() {
  if (CheckpointsList.empty()) return;
  for (const Ref<Checkpoint>& c : CheckpointsList) {
    if (Checkpoint* checkpoint = c.get()) checkpoint->gameObject()->SetActive(false);
  }
  CheckpointId = 0;
  SetCurrentCheckpoint(CheckpointsList.front().get());
}

void CheckpointController::OnDestroy() { Detach(); }

void CheckpointController::Detach() {
  if (Checkpoint* current = CurrentCheckpoint.get()) current->CheckpointActivated.Remove(token_);
  token_ = 0;
}

void CheckpointController::SetCurrentCheckpoint(Checkpoint* checkpoint) {
  if (Checkpoint* current = CurrentCheckpoint.get()) {
    current->gameObject()->SetActive(false);
    Detach();
  }
  CurrentCheckpoint = checkpoint;
  if (!checkpoint) return;
  const Ref<CheckpointController> self(this);
  token_ = checkpoint->CheckpointActivated.Add([self] {
    if (CheckpointController* c = self.get()) c->CheckpointActivated();
  });
  if (LookAtTargetController* arrow = Arrow.get()) arrow->Target = checkpoint->transform();
  checkpoint->gameObject()->SetActive(true);
}

void CheckpointController::CheckpointActivated() {
  // With three checkpoints, passing them gives 1, 2 and 3; 3 is past the end, so the course
  // finishes. An empty entry in the list finishes it too.
  ++CheckpointId;
  Checkpoint* next = CheckpointId >= 0 && CheckpointId < static_cast<int>(CheckpointsList.size())
                         ? CheckpointsList[static_cast<size_t>(CheckpointId)].get()
                         : nullptr;
  if (next) {
    // When a checkpoint's event leads here, its handler is removed during its own call.
    SetCurrentCheckpoint(next);
    return;
  }
  // The course is done.
  if (Checkpoint* last = CurrentCheckpoint.get()) last->gameObject()->SetActive(false);
  Detach();
  if (LookAtTargetController* arrow = Arrow.get()) arrow->gameObject()->SetActive(false);
}

}  // namespace game
