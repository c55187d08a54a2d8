/*
 * Forwards results to the manager that woke last, looking it up at each call, so the triggers need
 * neither a reference of their own nor a null check.
 */
#include "level/level_result.h"

#include "level/game_manager.h"
#include "platform/engine/debug.h"

namespace game {

void CompleteLevel() {
  if (GameManager* manager = GameManager::instance.get()) manager->LevelComplete();
  else engine::Debug::LogWarning("No gameplay manager in the scene: the level is not completed");
}

void SetLevelMessage(const std::string& text) {
  if (GameManager* manager = GameManager::instance.get()) manager->SetLevelMessage(text);
  else engine::Debug::LogWarning("No gameplay manager in the scene: message not shown: " + text);
}

}  // namespace game
