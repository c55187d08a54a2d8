#include "platform/car_physics/car_input_manager.h"

#include "platform/car_physics/car_controller.h"
#include "platform/input/touch_input.h"

namespace engine {

void CarInputManager::Update() {
  CarController* car = GetComponent<CarController>();
  if (!car || !car->canControl) return;
  car->SetInputs(TouchInput::GetAxis(throttleInput), TouchInput::GetAxis(steeringInput),
                 TouchInput::GetButton(handbrakeInput));
}

}  // namespace engine
