#pragma once
// The car-physics package's vehicle camera: follows the car it targets from
// behind and above, after each frame's updates. It sits on the camera rig
// (or on a car); the rig's Camera is what the player looks through.
#include "platform/engine/component.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"

namespace engine {

class CarController;

class VehicleCamera : public Component {
 public:
  static void Describe(TypeBuilder<VehicleCamera>& t);

  Ref<CarController> target;  // the followed car (the player vehicle)
  float distance = 6;         // behind the car
  float height = 2.5f;        // above the car
  float followRate = 5;       // share of the way closed per second
  float lookHeight = 1;       // the point looked at, above the car's origin

  // The package's own target operation.
  void SetTarget(CarController* car) { target = car; }
  // Follows the car whose transform this is; null stops following. A
  // transform without a car controller is refused (logged) and the camera
  // keeps its target.
  void SetTarget(Transform* car);

  void LateUpdate() override;
};

}  // namespace engine
