#pragma once
// On the player in the gameplay scene: when the player wakes it puts on the
// stored choice (the police officer in police mode, else the selected
// character's model and avatar), and while the player stands in a
// helicopter's trigger volume it offers the enter button and tells the
// spawner which helicopter that is.
#include <vector>
#include "platform/animation/animator.h"
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "vehicles/car_spawner.h"

namespace game {
using namespace engine;

class SelectedCharacter : public Component {
 public:
  static void Describe(TypeBuilder<SelectedCharacter>& t);

  std::vector<Avatar> allAvatars;  // by character index, like the shop's list
  Ref<Animator> animator;
  std::vector<Ref<GameObject>> myCharacter;  // the models, by character index
  Ref<GameObject> EnterBn;                   // enters a helicopter
  Avatar policeavatar;
  Ref<GameObject> policeofficer;
  Ref<CarSpawner> carSpawner;

  void Awake() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  void PutOn(const Avatar& avatar, const char* what) const;
  // The spawner to tell: the linked one, else the scene's.
  CarSpawner* Spawner() const;
  // The helicopter of a collider tagged "Heli"; null for any other (logged when it has no controller).
  HelicopterController* HeliOf(const Collider* other) const;
};

}  // namespace game
