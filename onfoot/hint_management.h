#pragma once
// A hint zone: a trigger volume that shows its hint through the tutorial
// the first time the player walks in, switches to a second hint when the
// change key is pressed inside, and fades the hint out and goes for good
// when the player walks out.
#include <string>
#include "onfoot/controls_tutorial.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {

class HintManagement : public Component {
 public:
  static void Describe(TypeBuilder<HintManagement>& t) {
    t.Field("message", &HintManagement::message);
    t.Field("message2", &HintManagement::message2);
    t.Field("changeMessageKey", &HintManagement::changeMessageKey);
    t.Field("used", &HintManagement::used);
  }

  std::string message;
  std::string message2;          // shown instead once the change key is pressed inside
  std::string changeMessageKey;  // a key (or touch button) by name
  Ref<GameObject> player;        // the object tagged "Player"
  bool used = false;             // the first hint has been shown
  Ref<ControlsTutorial> manager;  // on the object tagged "GameController"

  void Awake() override;
  void OnTriggerEnter(Collider* other) override;
  void OnTriggerStay(Collider* other) override;
  void OnTriggerExit(Collider* other) override;

 private:
  bool IsPlayer(const Collider* other);
  ControlsTutorial* Manager();
};

}  // namespace game
