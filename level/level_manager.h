#pragma once
// Switches on the root of the stored level; every level of the scene is one
// root object, and the list's length is the number of levels.
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class LevelManager : public Component {
 public:
  static void Describe(TypeBuilder<LevelManager>& t) {
    t.Field("Levels", &LevelManager::Levels);
    t.Field("isTesting", &LevelManager::isTesting);
    t.Field("TestLevel", &LevelManager::TestLevel);
  }

  std::vector<Ref<GameObject>> Levels;  // entry n - 1 is level n
  bool isTesting = false;               // play TestLevel whatever is stored
  int TestLevel = 1;                    // 1-based

  void Start() override;
};

}  // namespace game
