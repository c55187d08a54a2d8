/*
 * Binds the vehicle component classes to string names in the engine's type registry, then runs the
 * spawner's reward setup, so one call covers both. The list is kept by hand, one line per class.
 */
#include "vehicles/register_types.h"

#include "vehicles/car_spawner.h"
#include "vehicles/enter_exit_manager.h"
#include "vehicles/helicopter/checkpoint.h"
#include "vehicles/helicopter/checkpoint_controller.h"
#include "vehicles/helicopter/control_panel.h"
#include "vehicles/helicopter/follow_target_camera.h"
#include "vehicles/helicopter/heli_rotor_controller.h"
#include "vehicles/helicopter/helicopter_controller.h"
#include "vehicles/helicopter/look_at_target_controller.h"
#include "vehicles/helicopter/ui_game_controller.h"
#include "vehicles/spawner_rewards.h"

namespace game {

void RegisterVehiclesTypes() {
  using engine::TypeRegistry;
  // The name is a separate literal, so renaming the class leaves it unchanged, and any lookup by
  // string depends on this exact spelling.
  TypeRegistry::Register<HeliRotorController>("HeliRotorController");
  TypeRegistry::Register<ControlPanel>("ControlPanel");
  TypeRegistry::Register<HelicopterController>("HelicopterController");
  TypeRegistry::Register<FollowTargetCamera>("FollowTargetCamera");
  TypeRegistry::Register<LookAtTargetController>("LookAtTargetController");
  TypeRegistry::Register<Checkpoint>("Checkpoint");
  TypeRegistry::Register<CheckpointController>("CheckpointController");
  TypeRegistry::Register<UIGameController>("UIGameController");
  TypeRegistry::Register<EnterExitManager>("EnterExitManager");
  TypeRegistry::Register<CarSpawner>("CarSpawner");
  // This stores callbacks, not a component type, and no CarSpawner has to exist yet.
  RegisterSpawnerRewardGrants();
}

}  // namespace game
