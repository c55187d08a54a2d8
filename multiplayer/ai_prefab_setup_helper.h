#pragma once
// An authoring aid for the bot templates: makes sure a template carries a
// bot component and the physics parts its kind of bot needs, and logs what
// it did. Run by name ("SetupPrefab", the editor's "Setup This Prefab for
// AI") and, when autoSetupOnStart is set, on the object's first frame. It
// adds what is missing and never changes what is there, but for turning the
// car's player control off.
#include "multiplayer/player_type.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class AIPrefabSetupHelper : public Component {
 public:
  static void Describe(TypeBuilder<AIPrefabSetupHelper>& t);

  static constexpr const char* kEditorCommand = "Setup This Prefab for AI";

  PlayerType prefabType = PlayerType::Walking;
  MovementMethod movementMethod = MovementMethod::SimplePhysics;
  bool autoSetupOnStart = true;
  bool addNameTag = true;  // read by nothing

  void SetupPrefab();
  void Start() override;

 private:
  void SetupWalkingPrefab(GameObject& go);
  void SetupDrivingPrefab(GameObject& go);
  void SetupHelicopterPrefab(GameObject& go);
  void SetupFlyingPrefab(GameObject& go);
};

}  // namespace game
