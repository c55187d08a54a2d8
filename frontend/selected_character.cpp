/*
 * Dresses the player once on waking, then reacts to helicopter triggers. Awake checks the police
 * flag first; when it is 1 the stored character is not read, otherwise one index picks both the
 * avatar and the model. The trigger callbacks share HeliOf as their filter and Spawner as their
 * target: entering sets the spawner's helicopter and shows the button, leaving undoes both.
 */
#include "frontend/selected_character.h"

#include <string>
#include "frontend/progress/pref_keys.h"
#include "platform/engine/debug.h"
#include "platform/physics/collider.h"
#include "platform/prefs/player_prefs.h"
#include "vehicles/shown.h"

namespace game {

namespace {
constexpr std::string_view kHeliTag = "Heli";
constexpr int kDefaultCharacter = 0;  // always owned

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
  // The sign is tested first because -1 cast to size_t becomes a huge number.
  return index >= 0 && static_cast<size_t>(index) < list.size();
}
}  // namespace

void SelectedCharacter::Describe(TypeBuilder<SelectedCharacter>& t) {
  t.Field("allAvatars", &SelectedCharacter::allAvatars);
  t.Field("animator", &SelectedCharacter::animator);
  t.Field("myCharacter", &SelectedCharacter::myCharacter);
  t.Field("EnterBn", &SelectedCharacter::EnterBn);
  t.Field("policeavatar", &SelectedCharacter::policeavatar);
  t.Field("policeofficer", &SelectedCharacter::policeofficer);
  t.Field("carSpawner", &SelectedCharacter::carSpawner);
}

void SelectedCharacter::Awake() {
  if (PlayerPrefs::GetInt(PrefKeys::kPoliceMode) == 1) {
    PutOn(policeavatar, "the police officer");
    SetShown(policeofficer, true);
    // Only the default model is switched off here; the others keep the state the scene gave them.
    if (HasIndex(myCharacter, kDefaultCharacter)) SetShown(myCharacter[kDefaultCharacter], false);
    return;
  }
  SetShown(policeofficer, false);
  int k = PlayerPrefs::GetInt(PrefKeys::kSelectedCharacter);
  // The index must fit both lists, so that avatar and model belong to the same character. With 5
  // avatars and 3 models, a stored 4 falls back to 0.
  if (!HasIndex(allAvatars, k) || !HasIndex(myCharacter, k)) {
    // The stored choice stays as it is; the player is shown as the default character.
    Debug::LogWarning("The stored character " + std::to_string(k) + " is not on the player; character " +
                          std::to_string(kDefaultCharacter) + " is shown",
                      this);
    k = kDefaultCharacter;
  }
  // Checked again because the fallback index is itself out of range when a list is empty.
  if (HasIndex(allAvatars, k)) PutOn(allAvatars[static_cast<size_t>(k)], "the selected character");
  if (HasIndex(myCharacter, k)) SetShown(myCharacter[static_cast<size_t>(k)], true);
}

void SelectedCharacter::PutOn(const Avatar& avatar, const char* what) const {
  if (Animator* a = animator.get()) a->avatar = avatar;
  else Debug::LogWarning(std::string("No animator to wear the avatar of ") + what, this);
}

CarSpawner* SelectedCharacter::Spawner() const {
  if (CarSpawner* linked = carSpawner.get()) return linked;
  return CarSpawner::Instance.get();
}

HelicopterController* SelectedCharacter::HeliOf(const Collider* other) const {
  // The tag is compared before the component lookup, so ordinary triggers pass without a warning.
  if (!other || other->gameObject()->tag() != kHeliTag) return nullptr;
  auto* heli = other->gameObject()->GetComponent<HelicopterController>();
  if (!heli) Debug::LogWarning("'" + other->gameObject()->name() + "' is tagged Heli but has no helicopter controller", this);
  return heli;
}

void SelectedCharacter::OnTriggerEnter(Collider* other) {
  HelicopterController* heli = HeliOf(other);
  if (!heli) return;
  if (CarSpawner* spawner = Spawner()) spawner->heli = heli;
  SetShown(EnterBn, true);
}

void SelectedCharacter::OnTriggerExit(Collider* other) {
  // The same filter as on entry: leaving some other trigger keeps the button and the spawner's
  // helicopter.
  if (!HeliOf(other)) return;
  if (CarSpawner* spawner = Spawner()) spawner->heli = nullptr;
  SetShown(EnterBn, false);
}

}  // namespace game
