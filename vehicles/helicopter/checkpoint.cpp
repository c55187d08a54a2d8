/*
 * Passes a trigger entry on to the event's listeners, whichever collider caused it.
 */
#include "vehicles/helicopter/checkpoint.h"

#include "platform/engine/debug.h"

namespace game {

void Checkpoint::OnTriggerEnter(Collider*) {
  Debug::Log("Activate", this);
  CheckpointActivated.Raise();
}

}  // namespace game
