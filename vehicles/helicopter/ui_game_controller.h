#pragma once
// The information panel of a helicopter demonstration scene: it opens on the
// panel; its buttons switch between the panel and the flight display, and
// restart loads the scene "Main".
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class UIGameController : public Component {
 public:
  static void Describe(TypeBuilder<UIGameController>& t);

  static inline Ref<UIGameController> runtime;

  Ref<Text> EngineForceView;
  Ref<GameObject> RestartButton;
  Ref<GameObject> InfoButton;
  Ref<GameObject> InfoPanel;

  void Awake() override { runtime = this; }
  void Start() override { ShowInfoPanel(true); }

  void ShowInfo() { ShowInfoPanel(true); }
  void HideInfo() { ShowInfoPanel(false); }
  // The panel when `isShow`, else the engine-force display and the two buttons.
  void ShowInfoPanel(bool isShow);
  void RestartGame();
};

}  // namespace game
