/*
 * At Start compares each root's place in the list with the stored level, so level 3 switches entry
 * 2 on and the others off. Empty entries are skipped.
 */
#include "level/level_manager.h"

#include <string>
#include "frontend/progress/preferences.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"

namespace game {

void LevelManager::Start() {
  const int count = static_cast<int>(Levels.size());
  Debug::Log(".........Levels LEngth " + std::to_string(count), this);
  if (isTesting) {
    // Stored so that later readers of the preference, such as the goal check in PlayerCollision,
    // work with the level under test.
    Preferences::Instance().SetLevel(TestLevel);
    // The other roots keep the state the scene gives them.
    if (TestLevel >= 1 && TestLevel <= count) {
      if (GameObject* root = Levels[static_cast<size_t>(TestLevel - 1)].get()) root->SetActive(true);
    }
    return;
  }
  const int level = Preferences::Instance().Level();
  for (int i = 0; i < count; ++i) {
    if (GameObject* root = Levels[static_cast<size_t>(i)].get()) root->SetActive(level == i + 1);
  }
}

}  // namespace game
