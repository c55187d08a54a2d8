#pragma once
// The car-physics package's input manager: while its car is under control,
// it feeds the car's controller from the touch-input package's named
// throttle and steering axes and handbrake button, every frame. An axis that
// no on-screen control provides reads 0 (logged once).
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace engine {

class CarInputManager : public Component {
 public:
  static void Describe(TypeBuilder<CarInputManager>& t) {
    t.Field("throttleInput", &CarInputManager::throttleInput);
    t.Field("steeringInput", &CarInputManager::steeringInput);
    t.Field("handbrakeInput", &CarInputManager::handbrakeInput);
  }

  std::string throttleInput = "Vertical";
  std::string steeringInput = "Horizontal";
  std::string handbrakeInput = "Handbrake";

  void Update() override;

 private:
  float ReadAxis(const std::string& axis);
  bool warnedMissingAxis_ = false;
};

}  // namespace engine
