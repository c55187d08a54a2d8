/*
 * Copies the touch axes and the handbrake button into the controller on the same object at each
 * update. While canControl is off it writes nothing, which leaves the inputs to other code or to
 * the parked rule.
 */
#include "platform/car_physics/car_input_manager.h"

#include "platform/car_physics/car_controller.h"
#include "platform/engine/debug.h"
#include "platform/input/touch_input.h"

namespace engine {

float CarInputManager::ReadAxis(const std::string& axis) {
  if (TouchInput::AxisExists(axis)) return TouchInput::GetAxis(axis);
  // No on-screen control provides it (the driving controls are not up): at rest.
  if (!warnedMissingAxis_) {
    Debug::LogWarning("CarInputManager: no touch control provides the axis '" + axis + "'; it reads 0", this);
    // One flag serves both axes, so the component warns once in all.
    warnedMissingAxis_ = true;
  }
  return 0;
}

void CarInputManager::Update() {
  CarController* car = GetComponent<CarController>();
  if (!car || !car->canControl) return;
  const float throttle = ReadAxis(throttleInput);
  const float steering = ReadAxis(steeringInput);
  car->SetInputs(throttle, steering, TouchInput::GetButton(handbrakeInput));
}

}  // namespace engine
