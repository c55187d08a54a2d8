/*
 * Start only launches a coroutine, so the wait does not block the engine.
 */
#include "frontend/splash_screen.h"

#include "frontend/scene_names.h"
#include "platform/engine/scene_manager.h"

namespace game {

void SplashScreen::Start() { StartCoroutine(LoadMenu()); }

Routine SplashScreen::LoadMenu() {
  co_await WaitForSeconds(1);
  SceneManager::LoadScene(SceneNames::kMainMenu);
}

}  // namespace game
