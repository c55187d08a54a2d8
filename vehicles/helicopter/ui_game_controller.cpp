/*
 * Swaps a game screen between its info panel and its normal controls, and restarts the game.
 * ShowInfoPanel drives both sides from one flag, so they change together.
 */
#include "vehicles/helicopter/ui_game_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "vehicles/shown.h"

namespace game {

void UIGameController::Describe(TypeBuilder<UIGameController>& t) {
  t.Field("EngineForceView", &UIGameController::EngineForceView);
  t.Field("RestartButton", &UIGameController::RestartButton);
  t.Field("InfoButton", &UIGameController::InfoButton);
  t.Field("InfoPanel", &UIGameController::InfoPanel);
  t.Method("ShowInfo", &UIGameController::ShowInfo);
  t.Method("HideInfo", &UIGameController::HideInfo);
  t.Method("ShowInfoPanel", &UIGameController::ShowInfoPanel);
  t.Method("RestartGame", &UIGameController::RestartGame);
}

void UIGameController::ShowInfoPanel(bool isShow) {
  SetShown(InfoPanel, isShow);
  // The view is a Text component, so it is its game object that is switched, after a null check.
  if (Text* view = EngineForceView.get()) view->gameObject()->SetActive(!isShow);
  SetShown(RestartButton, !isShow);
  SetShown(InfoButton, !isShow);
}

// The scene is found by name, so this string must follow a renaming of the scene.
void UIGameController::RestartGame() { SceneManager::LoadScene("Main"); }

}  // namespace game
