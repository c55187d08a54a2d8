#pragma once
// The car-physics package's scene manager: which car the player drives and
// which vehicle camera shows it. One per scene; the last one woken is the
// instance.
#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/vehicle_camera.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace engine {

class VehicleSceneManager : public Component {
 public:
  static void Describe(TypeBuilder<VehicleSceneManager>& t) {
    t.Field("activePlayerVehicle", &VehicleSceneManager::activePlayerVehicle);
    t.Field("activePlayerCamera", &VehicleSceneManager::activePlayerCamera);
  }

  static inline Ref<VehicleSceneManager> Instance;

  Ref<CarController> activePlayerVehicle;
  Ref<VehicleCamera> activePlayerCamera;

  void Awake() override { Instance = this; }
};

}  // namespace engine
