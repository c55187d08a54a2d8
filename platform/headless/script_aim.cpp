#include "platform/headless/script_aim.h"

#include <cmath>
#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/headless/script_lookup.h"
#include "platform/input/input_feed.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {
constexpr const char* kAxes[2] = {"Mouse X", "Mouse Y"};
constexpr float kLearnFromValue = 0.05f;  // smaller values say too little about the view's answer
constexpr float kSmallestGain = 0.01f;    // degrees a unit: below it the view is taken as not answering

// Yaw (from +z toward +x) and pitch (up), in degrees.
struct Angles {
  float v[2];
};
Angles Of(Vector3 d) {
  return {{std::atan2(d.x, d.z) * Mathf::Rad2Deg,
           std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * Mathf::Rad2Deg}};
}
float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

void LetGo() {
  for (const char* axis : kAxes) InputFeed::Release(axis);
}
}  // namespace

Vector3 AimPoint(const GameObject& target) {
  bool any = false;
  Bounds box;
  for (const Renderer* r : target.GetComponentsInChildren<Renderer>()) {
    if (!r->isVisible()) continue;
    if (any) box.Encapsulate(r->bounds());
    else box = r->bounds();
    any = true;
  }
  return any ? box.center : target.transform()->position();
}

bool AimView(const std::string& targetName, long long maxFrames, const std::function<bool()>& frame,
             std::string& error) {
  float gain[2] = {1, 1};  // degrees a frame for a unit fed; learnt as the view answers
  float fed[2] = {0, 0};
  Angles last{};
  for (long long i = 0;; ++i) {
    // Looked up every frame: the target may be destroyed under the aim.
    const GameObject* target = FindScriptObject(targetName);
    const Camera* camera = Camera::main();
    if (!target) error = "no object '" + targetName + "'";
    else if (!camera) error = "no main camera to aim with";
    else if (World::Get().Suspended()) error = "a full-screen ad covers the game";
    if (!error.empty()) break;
    const Transform* view = camera->transform();
    const Vector3 toTarget = AimPoint(*target) - view->position();
    const float distance = toTarget.SqrMagnitude();
    if (!std::isfinite(distance) || !std::isfinite(view->forward().SqrMagnitude())) {
      error = "the view or '" + targetName + "' is at no finite place";
      break;
    }
    if (distance < 1e-8f) {
      error = "the camera sits on the aim point";
      break;
    }
    const Angles now = Of(view->forward()), wanted = Of(toTarget);
    float off[2];
    for (int k = 0; k < 2; ++k) {
      if (i > 0 && std::fabs(fed[k]) >= kLearnFromValue) {
        const float g = Wrap(now.v[k] - last.v[k]) / fed[k];
        if (g > kSmallestGain) gain[k] = g;
      }
      off[k] = Wrap(wanted.v[k] - now.v[k]);
    }
    if (std::fabs(off[0]) <= kAimToleranceDegrees && std::fabs(off[1]) <= kAimToleranceDegrees) {
      LetGo();
      return true;
    }
    if (i >= maxFrames) {
      error = "the view stayed " + ToString(std::hypot(off[0], off[1])) + " degrees off '" + targetName + "'";
      break;
    }
    for (int k = 0; k < 2; ++k) {
      fed[k] = Mathf::Clamp(off[k] / gain[k], -1.0f, 1.0f);
      InputFeed::Hold(kAxes[k], fed[k]);
    }
    last = now;
    if (!frame()) break;  // the run is stopping: the step ends here
  }
  LetGo();
  return error.empty();
}

}  // namespace engine
