#pragma once
// On the player: turns the trigger volumes it meets into results. Goal
// points ("Point") complete levels 1 to 3 at once and later levels only
// with the companion picked up in this visit close enough; companion
// pick-ups show the level's goal point and companion; "Vehicle" triggers
// complete the level. While the player flies, none of them counts.
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class PlayerCollision : public Component {
 public:
  static void Describe(TypeBuilder<PlayerCollision>& t);

  Ref<GameObject> level2CompPoint;
  Ref<GameObject> level3CompPoint;
  Ref<GameObject> level4CompPoint;
  Ref<GameObject> level5CompPoint;
  Ref<GameObject> level6CompPoint;
  Ref<GameObject> level2Medic;
  Ref<GameObject> level3Cat;
  Ref<GameObject> level4Girl;
  Ref<GameObject> level5Boy;
  Ref<GameObject> level6Doctor;
  float checkCompainonDistance = 10;
  std::string MsgForCompanionDistance = "Your Companion(s) is Far From you, Come with your Companion(s)";

  void OnTriggerEnter(Collider* other) override;

 private:
  void ReachGoal();
  // Levels 2 and 3: shown, never recorded; the trigger goes for good.
  void PickUp(Collider* trigger, const Ref<GameObject>& goal, const Ref<GameObject>& companion);
  // Levels 4 to 6: shown and recorded; the trigger and its parent are hidden.
  void PickUpCompanion(Collider* trigger, const Ref<GameObject>& goal, const Ref<GameObject>& companion);
  bool IsFlying() const;

  Ref<GameObject> Temp;  // the companion picked up in this visit; the last pick-up wins
};

}  // namespace game
