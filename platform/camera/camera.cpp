/*
 * Searches the tagged objects at each lookup of the main camera and caches nothing, so enabling or
 * disabling a camera shows at the next call.
 */
#include "platform/camera/camera.h"

#include "platform/engine/game_object.h"

namespace engine {

void Camera::Describe(TypeBuilder<Camera>& t) {
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
}

Camera* Camera::main() {
  for (GameObject* go : GameObject::FindGameObjectsWithTag(kMainCameraTag)) {
    for (Camera* c : go->GetComponents<Camera>()) {
      if (c->enabled()) return c;
    }
  }
  return nullptr;
}

}  // namespace engine
