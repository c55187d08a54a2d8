#pragma once
// How the objective triggers report to the scene's gameplay manager. A scene
// without one logs the result and goes on.
#include <string>

namespace game {

// Completes the level through GameManager::instance.
void CompleteLevel();
// Writes the current level's message entry through GameManager::instance.
void SetLevelMessage(const std::string& text);

}  // namespace game
