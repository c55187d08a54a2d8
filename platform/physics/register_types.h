#pragma once

namespace engine {
// Registers the physics components (Rigidbody, the colliders, CharacterController).
void RegisterPhysicsTypes();
}  // namespace engine
