#include "onfoot/register_types.h"

#include "onfoot/fly_behaviour.h"

namespace game {

void RegisterOnfootTypes() { TypeRegistry::Register<FlyBehaviour>("FlyBehaviour"); }

}  // namespace game
