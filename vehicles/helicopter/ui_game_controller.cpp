#include "vehicles/helicopter/ui_game_controller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace game {

namespace {
void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
}  // namespace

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
  SetShown(InfoPanel.get(), isShow);
  Text* view = EngineForceView.get();
  SetShown(view ? view->gameObject() : nullptr, !isShow);
  SetShown(RestartButton.get(), !isShow);
  SetShown(InfoButton.get(), !isShow);
}

void UIGameController::RestartGame() { SceneManager::LoadScene("Main"); }

}  // namespace game
