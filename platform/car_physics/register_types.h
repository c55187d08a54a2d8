#pragma once

namespace engine {
// Registers the car-physics package's components. Idempotent.
void RegisterCarPhysicsTypes();
}  // namespace engine
