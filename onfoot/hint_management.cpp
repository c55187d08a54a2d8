/*
 * Trigger callbacks drive a tutorial object that lives elsewhere in the scene. Each callback first
 * filters for the player, then fetches the tutorial through Manager, which repeats a failed
 * lookup. Entering shows the first message, staying can swap it, and leaving hides it and destroys
 * the zone's object.
 */
#include "onfoot/hint_management.h"

#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"
#include "platform/input/touch_input.h"
#include "platform/physics/collider.h"

namespace game {

namespace {
ControlsTutorial* FindManager() {
  GameObject* controller = GameObject::FindWithTag("GameController");
  return controller ? controller->GetComponent<ControlsTutorial>() : nullptr;
}
}  // namespace

void HintManagement::Awake() {
  player = GameObject::FindWithTag("Player");
  manager = FindManager();
}

// The collider must sit on the tagged object itself; one on a child object does not match.
bool HintManagement::IsPlayer(const Collider* other) {
  // The player and the tutorial may wake after the zone; then they are found when it is entered.
  if (!player) player = GameObject::FindWithTag("Player");
  return other && player && other->gameObject() == player.get();
}

ControlsTutorial* HintManagement::Manager() {
  if (!manager) manager = FindManager();
  if (!manager) {
    Debug::LogWarning("HintManagement: no tutorial on an object tagged GameController to show the hint", this);
  }
  return manager.get();
}

void HintManagement::OnTriggerEnter(Collider* other) {
  // With used already set in the scene data, entering shows nothing, but the change key and the
  // exit still work.
  if (!IsPlayer(other) || used) return;
  if (ControlsTutorial* m = Manager()) {
    m->SetShowMsg(true);
    m->SetMessage(message);
  }
  used = true;
}

void HintManagement::OnTriggerStay(Collider* other) {
  if (message2.empty() || !IsPlayer(other) || !TouchInput::GetButtonDown(changeMessageKey)) return;
  if (ControlsTutorial* m = Manager()) m->SetMessage(message2);
}

void HintManagement::OnTriggerExit(Collider* other) {
  if (!IsPlayer(other)) return;
  if (ControlsTutorial* m = Manager()) m->SetShowMsg(false);
  // Happens with or without a tutorial, so a zone works for one visit only.
  Destroy(gameObject());
}

}  // namespace game
