/*
 * Registers Transform and then the types of the platform modules, once per process however often
 * it is called. The work sits in the initializer of a function-local static, which C++ runs a
 * single time even when several threads arrive together.
 */
#include "platform/engine/platform_types.h"

#include "platform/animation/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/input/register_types.h"
#include "platform/navigation/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/render/register_types.h"
#include "platform/traffic/register_types.h"
#include "platform/ui/register_types.h"

namespace engine {

void RegisterPlatformTypes() {
  static const bool done = [] {
    TypeRegistry::Register<Transform>("Transform");
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterRenderTypes();
    RegisterTrafficTypes();
    RegisterAnimationTypes();
    RegisterInputTypes();
    RegisterNavigationTypes();
    return true;
  }();
  (void)done;
}

}  // namespace engine
