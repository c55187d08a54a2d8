/*
 * Registers the Animator component under the name "Animator" with the type registry.
 */
#include "platform/animation/register_types.h"

#include "platform/animation/animator.h"

namespace engine {

void RegisterAnimationTypes() { TypeRegistry::Register<Animator>("Animator"); }

}  // namespace engine
