#pragma once
// The root of a UI tree and how it is drawn. A world-space canvas is placed
// by its transform and drawn for its world camera.
#include "platform/camera/camera.h"
#include "platform/engine/type_registry.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  static void Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode);
    t.Field("sortingOrder", &Canvas::sortingOrder);
    t.Field("worldCamera", &Canvas::worldCamera);
  }
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  Ref<Camera> worldCamera;  // world space and camera space: the camera it is drawn for
};

}  // namespace engine
