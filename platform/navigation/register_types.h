#pragma once

namespace engine {
// Registers the navigation components (NavMeshAgent, NavMeshArea).
void RegisterNavigationTypes();
}  // namespace engine
