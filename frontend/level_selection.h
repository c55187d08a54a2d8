#pragma once
// The main menu's level grid: buttons open up to the stored unlocked level,
// the newest open one marked; a press stores the level and loads "Loading".
#include <vector>
#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/button.h"

namespace game {
using namespace engine;

class LevelSelection : public Component {
 public:
  static void Describe(TypeBuilder<LevelSelection>& t) {
    t.Field("Levels", &LevelSelection::Levels);
    t.Field("disabletrophy", &LevelSelection::disabletrophy);
    t.Method("PressLevel", &LevelSelection::PressLevel);
  }

  // Button i is level i + 1; each has children "_lock" and "Image".
  std::vector<Ref<Button>> Levels;
  Sprite disabletrophy;  // marks the newest open level

  void Start() override;
  // The scene binds each button with its 1-based level number.
  void PressLevel(int levelNo);
};

}  // namespace game
