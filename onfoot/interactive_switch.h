#pragma once
// A floor switch of the target course. Stepping on it raises its stage's
// targets (the boss stays down) and hides it; once every other target is
// down the boss rises, and once the boss falls the next stage's switch is
// shown. A switch may start the time trial, and the last one ends it.
#include <vector>
#include "onfoot/target_health.h"
#include "onfoot/time_trial_manager.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {

class InteractiveSwitch : public Component {
 public:
  enum class State { DISABLED = 0, MINIONS = 1, BOSS = 2, END = 3 };

  static void Describe(TypeBuilder<InteractiveSwitch>& t) {
    t.Field("targets", &InteractiveSwitch::targets);
    t.Field("startVisible", &InteractiveSwitch::startVisible);
    t.Field("nextStage", &InteractiveSwitch::nextStage);
    t.Field("levelEnd", &InteractiveSwitch::levelEnd);
    t.Field("timeTrial", &InteractiveSwitch::timeTrial);
    t.Field("activateSound", &InteractiveSwitch::activateSound);
    t.Field("currentState", &InteractiveSwitch::currentState);
    t.Field("minionsDead", &InteractiveSwitch::minionsDead);
  }

  // Scene data. A stage is meant to hold exactly one boss; one without a
  // boss ends when its other targets are down, and one with several raises
  // them all and ends when all of them are down.
  std::vector<Ref<TargetHealth>> targets;
  bool startVisible = false;
  Ref<InteractiveSwitch> nextStage;  // shown when this stage ends; may be empty
  bool levelEnd = false;             // this switch ends the course
  bool timeTrial = false;            // this switch starts the time trial
  AudioClip activateSound;

  Ref<GameObject> player;  // the object tagged "Player"
  Ref<TargetHealth> boss;  // the boss of this stage, found when stepped on (the last, with several)
  int minionsDead = 0;
  State currentState = State::DISABLED;
  Ref<TimeTrialManager> timer;  // the one on the object named "Timer"

  // MINIONS when active, else DISABLED; the switch is seen and can be
  // stepped on as `visible` says.
  void ToggleState(bool active, bool visible);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(Collider* other) override;

 private:
  GameObject* Player();
  // The timer, or null with a warning naming what the switch could not do.
  TimeTrialManager* Timer(const char* action);
  void StepOn();
  void EndStage();
  // The stage's bosses that still exist.
  std::vector<TargetHealth*> Bosses() const;
};

}  // namespace game
