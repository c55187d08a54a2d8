/*
 * Gives the type registry the two navigation components, each under a string equal to its class
 * name.
 */
#include "platform/navigation/register_types.h"

#include "platform/engine/type_registry.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_area.h"

namespace engine {

void RegisterNavigationTypes() {
  TypeRegistry::Register<NavMeshAgent>("NavMeshAgent");
  TypeRegistry::Register<NavMeshArea>("NavMeshArea");
}

}  // namespace engine
