#include "platform/engine/platform_types.h"

#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"

namespace engine {

void RegisterPlatformTypes() {
  static const bool done = [] {
    TypeRegistry::Register<Transform>("Transform");
    return true;
  }();
  (void)done;
}

}  // namespace engine
