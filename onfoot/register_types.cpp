#include "onfoot/register_types.h"

#include "onfoot/controls_tutorial.h"
#include "onfoot/fly_behaviour.h"
#include "onfoot/footsteps.h"
#include "onfoot/health_manager.h"
#include "onfoot/hint_management.h"
#include "onfoot/interactive_switch.h"
#include "onfoot/particle_system_auto_destroy.h"
#include "onfoot/target_health.h"
#include "onfoot/time_trial_manager.h"

namespace game {

void RegisterOnfootTypes() {
  TypeRegistry::Register<FlyBehaviour>("FlyBehaviour");
  // Receivers before what derives from them.
  TypeRegistry::Register<HealthManager>("HealthManager");
  TypeRegistry::Register<TargetHealth>("TargetHealth");
  TypeRegistry::Register<TimeTrialManager>("TimeTrialManager");
  TypeRegistry::Register<InteractiveSwitch>("InteractiveSwitch");
  TypeRegistry::Register<ParticleSystemAutoDestroy>("ParticleSystemAutoDestroy");
  TypeRegistry::Register<Footsteps>("Footsteps");
  TypeRegistry::Register<ControlsTutorial>("ControlsTutorial");
  TypeRegistry::Register<HintManagement>("HintManagement");
}

}  // namespace game
