/*
 * Sorts the triggers the player enters by tag: pick-ups reveal a goal point and a companion, and
 * the goal point decides whether the level is complete. Temp links the two steps, written by
 * PickUpCompanion and read by ReachGoal, so from level 4 on the pick-up has to come before the
 * goal.
 */
#include "level/player_collision.h"

#include "frontend/progress/preferences.h"
#include "level/level_result.h"
#include "onfoot/fly_behaviour.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/collider.h"

namespace game {

namespace {
constexpr std::string_view kFlyingMessage = "Flying... Land First";
// Levels whose goal point completes them without a companion.
constexpr int kLastLevelWithoutCompanion = 3;

// An empty reference is skipped, so the rest of a pick-up still runs.
void Show(const Ref<GameObject>& target) {
  if (GameObject* go = target.get()) go->SetActive(true);
}
}  // namespace

// Temp is not listed, as it is filled only during play.
void PlayerCollision::Describe(TypeBuilder<PlayerCollision>& t) {
  t.Field("level2CompPoint", &PlayerCollision::level2CompPoint);
  t.Field("level3CompPoint", &PlayerCollision::level3CompPoint);
  t.Field("level4CompPoint", &PlayerCollision::level4CompPoint);
  t.Field("level5CompPoint", &PlayerCollision::level5CompPoint);
  t.Field("level6CompPoint", &PlayerCollision::level6CompPoint);
  t.Field("level2Medic", &PlayerCollision::level2Medic);
  t.Field("level3Cat", &PlayerCollision::level3Cat);
  t.Field("level4Girl", &PlayerCollision::level4Girl);
  t.Field("level5Boy", &PlayerCollision::level5Boy);
  t.Field("level6Doctor", &PlayerCollision::level6Doctor);
  t.Field("checkCompainonDistance", &PlayerCollision::checkCompainonDistance);
  t.Field("MsgForCompanionDistance", &PlayerCollision::MsgForCompanionDistance);
}

// A player without the flight component counts as being on the ground.
bool PlayerCollision::IsFlying() const {
  const FlyBehaviour* flying = GetComponent<FlyBehaviour>();
  return flying && flying->fly;
}

void PlayerCollision::OnTriggerEnter(Collider* other) {
  // Tested before the tag, so in flight even a trigger with an unrelated tag shows the message.
  // The trigger is left as it was and has to be entered again after landing.
  if (IsFlying()) {
    SetLevelMessage(std::string(kFlyingMessage));
    return;
  }
  const std::string& tag = other->tag();
  if (tag == "Point") ReachGoal();
  else if (tag == "MedicPoint") PickUp(other, level2CompPoint, level2Medic);
  else if (tag == "CatPoint") PickUp(other, level3CompPoint, level3Cat);
  else if (tag == "GirlPoint") PickUpCompanion(other, level4CompPoint, level4Girl);
  else if (tag == "BoyPoint") PickUpCompanion(other, level5CompPoint, level5Boy);
  else if (tag == "DrPoint") PickUpCompanion(other, level6CompPoint, level6Doctor);
  else if (tag == "Vehicle") CompleteLevel();
}

void PlayerCollision::ReachGoal() {
  const int level = Preferences::Instance().Level();
  if (level >= 1 && level <= kLastLevelWithoutCompanion) {
    CompleteLevel();
    return;
  }
  GameObject* companion = Temp.get();
  // Without a recorded companion nothing happens, and the goal can be entered again after a
  // pick-up.
  if (!companion) return;
  const float distance = Vector3::Distance(transform()->position(), companion->transform()->position());
  // The limit itself is close enough: with the default of 10, a distance of 10 completes the level
  // and 10.5 shows the message.
  if (distance <= checkCompainonDistance) CompleteLevel();
  else SetLevelMessage(MsgForCompanionDistance);
}

// Temp stays untouched, because ReachGoal asks for no companion on levels 2 and 3.
void PlayerCollision::PickUp(Collider* trigger, const Ref<GameObject>& goal, const Ref<GameObject>& companion) {
  Show(goal);
  Show(companion);
  Destroy(trigger->gameObject());
}

void PlayerCollision::PickUpCompanion(Collider* trigger, const Ref<GameObject>& goal,
                                      const Ref<GameObject>& companion) {
  Show(goal);
  Show(companion);
  // A pick-up placed at the root has no parent to hide.
  if (Transform* parent = trigger->transform()->parent()) parent->gameObject()->SetActive(false);
  // Keeps the object, not its position, so ReachGoal measures to where the companion is on
  // arrival.
  Temp = companion;
  trigger->gameObject()->SetActive(false);
}

}  // namespace game
