#pragma once
// Outline effect drawn around a text or image.
#include "platform/core/math.h"
#include "platform/engine/type_registry.h"

namespace engine {

class Outline : public Component {
 public:
  static void Describe(TypeBuilder<Outline>& t) {
    t.Field("effectColor", &Outline::effectColor);
    t.Field("effectDistance", &Outline::effectDistance);
  }
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
};

}  // namespace engine
