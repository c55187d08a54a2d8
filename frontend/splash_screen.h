#pragma once
// The first scene's splash step: one second of game time, then the main menu.
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class SplashScreen : public Component {
 public:
  static void Describe(TypeBuilder<SplashScreen>&) {}
  void Start() override;

 private:
  Routine LoadMenu();
};

}  // namespace game
