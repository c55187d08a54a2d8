/*
 * Runs one stage of the course as a small state machine. A step by the player moves it from
 * DISABLED to MINIONS, and Update then polls the targets, going on to BOSS and finally to
 * EndStage, which reveals the next switch. A switch marked levelEnd skips all that: stepping on it
 * stops the timer and ends the stage at once. ToggleState sets the state together with the
 * collider and renderer, so a hidden switch cannot be stepped on.
 */
#include "onfoot/interactive_switch.h"

#include <string>
#include "platform/audio/audio_source.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"

namespace game {

namespace {
TimeTrialManager* FindTimer() {
  GameObject* t = GameObject::Find("Timer");
  return t ? t->GetComponent<TimeTrialManager>() : nullptr;
}
}  // namespace

void InteractiveSwitch::Awake() {
  player = GameObject::FindWithTag("Player");
  ToggleState(false, startVisible);
  timer = FindTimer();
  // Has to follow ToggleState, which would overwrite END with DISABLED.
  currentState = levelEnd ? State::END : State::DISABLED;
}

void InteractiveSwitch::ToggleState(bool active, bool visible) {
  currentState = active ? State::MINIONS : State::DISABLED;
  if (auto* c = GetComponent<BoxCollider>()) c->SetEnabled(visible);
  if (auto* r = GetComponent<MeshRenderer>()) r->SetEnabled(visible);
}

GameObject* InteractiveSwitch::Player() {
  // The player may wake after the switch; then it is found at its first step.
  if (!player) player = GameObject::FindWithTag("Player");
  return player.get();
}

TimeTrialManager* InteractiveSwitch::Timer(const char* action) {
  if (!timer) timer = FindTimer();
  if (!timer) {
    Debug::LogWarning(std::string("InteractiveSwitch: no time trial on an object named Timer to ") + action, this);
  }
  return timer.get();
}

void InteractiveSwitch::OnTriggerEnter(Collider* other) {
  if (!other || other->gameObject() != Player()) return;
  // The flag decides, not currentState: a switch revealed by an earlier stage has been set to
  // DISABLED by ToggleState.
  if (levelEnd) {
    if (TimeTrialManager* t = Timer("end")) t->EndTimer();
    EndStage();
  } else {
    StepOn();
  }
  if (activateSound) AudioSource::PlayClipAtPoint(activateSound, transform()->position() + Vector3::up());
}

void InteractiveSwitch::StepOn() {
  if (timeTrial) {
    if (TimeTrialManager* t = Timer("start")) {
      // A trial already under way keeps its time.
      if (!t->IsRunning()) t->StartTimer();
    }
  }
  ToggleState(true, false);
  int bosses = 0;
  for (const Ref<TargetHealth>& ref : targets) {
    TargetHealth* target = ref.get();
    if (!target) continue;
    if (target->boss) {
      boss = target;
      ++bosses;
      // The boss is put down here so that Update can raise it once the others have fallen.
      target->Kill();
    } else {
      target->Revive();
    }
  }
  if (bosses != 1) Debug::LogWarning("InteractiveSwitch: a stage with " + std::to_string(bosses) + " bosses", this);
}

void InteractiveSwitch::EndStage() {
  ToggleState(false, false);
  if (InteractiveSwitch* next = nextStage.get()) next->ToggleState(false, true);
}

std::vector<TargetHealth*> InteractiveSwitch::Bosses() const {
  std::vector<TargetHealth*> out;
  for (const Ref<TargetHealth>& ref : targets) {
    if (TargetHealth* t = ref.get(); t && t->boss) out.push_back(t);
  }
  return out;
}

void InteractiveSwitch::Update() {
  if (currentState == State::MINIONS) {
    int minions = 0;
    // Counted afresh every frame. Targets that no longer exist are left out of both counts, so
    // they cannot hold up the stage. With three minions and two dead, 2 < 3 waits; with no
    // minions, 0 < 0 is false and the boss rises at once.
    minionsDead = 0;
    for (const Ref<TargetHealth>& ref : targets) {
      TargetHealth* t = ref.get();
      if (!t || t->boss) continue;
      ++minions;
      if (t->IsDead()) ++minionsDead;
    }
    if (minionsDead < minions) return;
    const std::vector<TargetHealth*> bosses = Bosses();
    if (bosses.empty()) {
      EndStage();  // nothing left to rise
      return;
    }
    for (TargetHealth* b : bosses) b->Revive();
    currentState = State::BOSS;
  } else if (currentState == State::BOSS) {
    // If the bosses have all ceased to exist, the loop has nothing to wait for and the stage ends.
    for (TargetHealth* b : Bosses()) {
      if (!b->IsDead()) return;
    }
    EndStage();
  }
}

}  // namespace game
