#pragma once
// Small value types of the physics API: force modes, body constraints,
// controller collision flags, the trigger rule of queries and the surface
// material of a collider.
#include <type_traits>
#include "platform/engine/type_registry.h"

namespace engine {

// How AddForce and AddTorque values act at the next fixed step.
enum class ForceMode {
  Force,           // mass x length / s^2, applied over the step
  Acceleration,    // length / s^2 over the step, whatever the mass
  Impulse,         // mass x length / s, all at once
  VelocityChange,  // length / s, all at once, whatever the mass
};

// Axes along (position) or about (rotation) which a body may not move. World axes.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

// Which sides of a character controller touched something during its last Move.
enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };

// Whether a query reports trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

template <class E>
struct IsFlagEnum : std::false_type {};
template <>
struct IsFlagEnum<RigidbodyConstraints> : std::true_type {};
template <>
struct IsFlagEnum<CollisionFlags> : std::true_type {};

template <class E>
  requires IsFlagEnum<E>::value
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}
template <class E>
  requires IsFlagEnum<E>::value
constexpr E operator&(E a, E b) {
  return static_cast<E>(static_cast<int>(a) & static_cast<int>(b));
}
template <class E>
  requires IsFlagEnum<E>::value
constexpr E& operator|=(E& a, E b) {
  return a = a | b;
}
// True when `set` holds any of `flags`.
template <class E>
  requires IsFlagEnum<E>::value
constexpr bool HasAny(E set, E flags) {
  return (static_cast<int>(set) & static_cast<int>(flags)) != 0;
}

// Surface of a collider. Touching colliders use the average of their two
// values. The simulation has a single friction coefficient: the dynamic one.
struct PhysicMaterial {
  static void Describe(RecordBuilder<PhysicMaterial>& r) {
    r.Field("dynamicFriction", &PhysicMaterial::dynamicFriction);
    r.Field("staticFriction", &PhysicMaterial::staticFriction);
    r.Field("bounciness", &PhysicMaterial::bounciness);
  }
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0;
};

}  // namespace engine
