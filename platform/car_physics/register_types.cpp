/*
 * Enters the controller, input manager, camera and scene manager in the type registry, each under
 * a string equal to its class name.
 */
#include "platform/car_physics/register_types.h"

#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/car_input_manager.h"
#include "platform/car_physics/vehicle_camera.h"
#include "platform/car_physics/vehicle_scene_manager.h"

namespace engine {

void RegisterCarPhysicsTypes() {
  TypeRegistry::Register<CarController>("CarController");
  TypeRegistry::Register<CarInputManager>("CarInputManager");
  TypeRegistry::Register<VehicleCamera>("VehicleCamera");
  TypeRegistry::Register<VehicleSceneManager>("VehicleSceneManager");
}

}  // namespace engine
