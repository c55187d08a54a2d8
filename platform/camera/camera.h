#pragma once
// A camera: what the player sees through. Headless nothing is drawn, but
// the game still points cameras, switches them and sets their field of
// view. The main camera is the first enabled camera on an active object
// tagged "MainCamera".
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace engine {

class Camera : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& t);

  inline static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  // Null when no camera qualifies.
  static Camera* main();
};

}  // namespace engine
