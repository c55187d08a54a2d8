#pragma once
// Alpha and interaction switches for a UI subtree: a group that is not
// interactable makes every button below it non-interactable.
#include "platform/engine/type_registry.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace engine
