/*
 * Enters Camera in the type registry under its class name.
 */
#include "platform/camera/register_types.h"

#include "platform/camera/camera.h"

namespace engine {

void RegisterCameraTypes() { TypeRegistry::Register<Camera>("Camera"); }

}  // namespace engine
