/*
 * Turns a rotor in one of two ways, chosen anew each frame by autoRotate. The driven way keeps its
 * own angle and writes it over the pose stored by Start; SetRotarSpeed only stores the speed for
 * the next Update.
 */
#include "vehicles/helicopter/heli_rotor_controller.h"

#include <cmath>
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game {

namespace {
constexpr float kMaxRotarSpeed = 3000;
}  // namespace

void HeliRotorController::Describe(TypeBuilder<HeliRotorController>& t) {
  t.Field("RotateAxis", &HeliRotorController::RotateAxis);
  t.Field("autoRotate", &HeliRotorController::autoRotate);
  t.Field("autospeed", &HeliRotorController::autospeed);
}

void HeliRotorController::SetRotarSpeed(float degreesPerSecond) {
  // A NaN would get into angle_ and stay there, since each frame adds to the last angle.
  if (std::isnan(degreesPerSecond)) {
    Debug::LogWarning("Rotor speed is not a number; kept at " + ToString(rotarSpeed_), this);
    return;
  }
  rotarSpeed_ = Mathf::Clamp(degreesPerSecond, 0.0f, kMaxRotarSpeed);
}

void HeliRotorController::Start() { restEuler_ = transform()->localEulerAngles(); }

void HeliRotorController::Update() {
  if (autoRotate) {
    transform()->Rotate(Vector3(0, autospeed, 0), Space::Self);
    return;
  }
  // At 3000 degrees per second a 0.02 s frame adds 60: from 350 that makes 410, wrapped to 50. The
  // result replaces the start angle on the chosen axis; the other two keep theirs.
  angle_ = std::fmod(angle_ + rotarSpeed_ * Time::deltaTime(), 360.0f);
  Vector3 euler = restEuler_;
  switch (RotateAxis) {
    case Axis::X: euler.x = angle_; break;
    case Axis::Y: euler.y = angle_; break;
    case Axis::Z: euler.z = angle_; break;
  }
  transform()->SetLocalEulerAngles(euler);
}

}  // namespace game
