#include "onfoot/register_types.h"

#include "onfoot/fly_behaviour.h"
#include "onfoot/onfoot_inputs.h"
#include "platform/input/input_names.h"

namespace game {

void RegisterOnfootTypes() {
  TypeRegistry::Register<FlyBehaviour>("FlyBehaviour");
  engine::InputNames::Declare(kOnFootAxes);
  engine::InputNames::Declare(kOnFootButtons);
}

}  // namespace game
