/*
 * Makes the on-foot components known to the type registry by name and then declares the input
 * names their code reads. The order of the calls carries meaning: a base has to be registered
 * ahead of its derived types, so a new type goes after its base.
 */
#include "onfoot/register_types.h"

#include "onfoot/aim_behaviour.h"
#include "onfoot/aim_behaviour_basic.h"
#include "onfoot/basic_behaviour.h"
#include "onfoot/controls_tutorial.h"
#include "onfoot/cover_behaviour.h"
#include "onfoot/fly_behaviour.h"
#include "onfoot/footsteps.h"
#include "onfoot/generic_behaviour.h"
#include "onfoot/health_manager.h"
#include "onfoot/hint_management.h"
#include "onfoot/interactive_switch.h"
#include "onfoot/interactive_weapon.h"
#include "onfoot/move_behaviour.h"
#include "onfoot/onfoot_inputs.h"
#include "onfoot/orbit_cam_base.h"
#include "onfoot/particle_system_auto_destroy.h"
#include "onfoot/shoot_behaviour.h"
#include "onfoot/target_health.h"
#include "onfoot/third_person_orbit_cam.h"
#include "onfoot/third_person_orbit_cam_basic.h"
#include "onfoot/time_trial_manager.h"
#include "onfoot/weapon_ui_manager.h"
#include "platform/input/input_names.h"

namespace game {

void RegisterOnfootTypes() {
  // The names are literals and do not follow a renamed class.
  TypeRegistry::Register<BasicBehaviour>("BasicBehaviour");
  // Bases before the types that inherit from them.
  TypeRegistry::Register<GenericBehaviour>("GenericBehaviour");
  // Its description inherits GenericBehaviour's, which therefore has to be registered by now.
  TypeRegistry::Register<MoveBehaviour>("MoveBehaviour");
  TypeRegistry::Register<FlyBehaviour>("FlyBehaviour");
  TypeRegistry::Register<CoverBehaviour>("CoverBehaviour");
  // Has pure virtual methods and cannot be created itself; it is registered for the fields it
  // describes for the orbit cameras.
  TypeRegistry::Register<OrbitCamBase>("OrbitCamBase");
  TypeRegistry::Register<ThirdPersonOrbitCam>("ThirdPersonOrbitCam");
  TypeRegistry::Register<ThirdPersonOrbitCamBasic>("ThirdPersonOrbitCamBasic");
  TypeRegistry::Register<HealthManager>("HealthManager");
  TypeRegistry::Register<TargetHealth>("TargetHealth");
  TypeRegistry::Register<TimeTrialManager>("TimeTrialManager");
  TypeRegistry::Register<InteractiveSwitch>("InteractiveSwitch");
  TypeRegistry::Register<ParticleSystemAutoDestroy>("ParticleSystemAutoDestroy");
  TypeRegistry::Register<Footsteps>("Footsteps");
  TypeRegistry::Register<ControlsTutorial>("ControlsTutorial");
  TypeRegistry::Register<HintManagement>("HintManagement");
  // ShootBehaviour finds its aim component through this base type.
  TypeRegistry::Register<AimBehaviourBase>("AimBehaviourBase");
  TypeRegistry::Register<AimBehaviour>("AimBehaviour");
  TypeRegistry::Register<AimBehaviourBasic>("AimBehaviourBasic");
  // Builds on GenericBehaviour's description too, like MoveBehaviour.
  TypeRegistry::Register<ShootBehaviour>("ShootBehaviour");
  TypeRegistry::Register<InteractiveWeapon>("InteractiveWeapon");
  TypeRegistry::Register<WeaponUIManager>("WeaponUIManager");
  // Holds names read as axes, such as "Mouse ScrollWheel" in MoveBehaviour, while names read as
  // button presses go in the second list.
  engine::InputNames::Declare(kOnFootAxes);
  engine::InputNames::Declare(kOnFootButtons);
}

}  // namespace game
