/*
 * Reacts only to a collider tagged Player: switches off the marker's animator and mesh renderer,
 * then reports the result. A part that is not found is skipped, and the level still completes.
 */
#include "level/level_complete.h"

#include "level/level_result.h"
#include "level/named_components.h"
#include "platform/physics/collider.h"

namespace game {

namespace {
void DisableFirstInParents(const GameObject* go, std::string_view typeName) {
  if (Component* c = FindComponentInParentsByTypeName(go, typeName)) c->SetEnabled(false);
}
}  // namespace

void LevelComplete::OnTriggerEnter(Collider* other) {
  if (!other->CompareTag("Player")) return;
  DisableFirstInParents(gameObject(), "Animator");
  DisableFirstInParents(gameObject(), "MeshRenderer");
  CompleteLevel();
}

}  // namespace game
