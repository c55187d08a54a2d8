/*
 * Enters the physics components in the type registry under the names of their classes.
 * RegisterPlatformTypes calls this after Transform is registered. SphereCollider's Describe
 * inherits Collider's description, so the base has to be known by then.
 */
#include "platform/physics/register_types.h"

#include "platform/engine/type_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace engine {

void RegisterPhysicsTypes() {
  TypeRegistry::Register<Rigidbody>("Rigidbody");
  TypeRegistry::Register<Collider>("Collider");  // before the types that inherit from it
  TypeRegistry::Register<BoxCollider>("BoxCollider");
  TypeRegistry::Register<SphereCollider>("SphereCollider");
  TypeRegistry::Register<CapsuleCollider>("CapsuleCollider");
  TypeRegistry::Register<CharacterController>("CharacterController");
}

}  // namespace engine
