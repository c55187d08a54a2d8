#pragma once
// The small player-selection step: a press swaps its dialog for its loading object.
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class PlayerSelection : public Component {
 public:
  static void Describe(TypeBuilder<PlayerSelection>& t) {
    t.Field("dailPlayerSelection", &PlayerSelection::dailPlayerSelection);
    t.Field("loading", &PlayerSelection::loading);
    t.Method("PressPlayer", &PlayerSelection::PressPlayer);
  }

  Ref<GameObject> dailPlayerSelection;
  Ref<GameObject> loading;

  // The player number is not used.
  void PressPlayer(int n);
};

}  // namespace game
