#pragma once
// The physics parts a bot's object may be given, shaped as a standing
// figure: 2 units tall, 0.5 round, its feet at the object's origin.
#include "platform/engine/game_object.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"

namespace game::BotBody {

inline constexpr float kHeight = 2;
inline constexpr float kRadius = 0.5f;
inline constexpr engine::Vector3 kCentre{0, 1, 0};

// Any collider, a character controller included.
bool HasCollider(const engine::GameObject& go);
engine::CapsuleCollider* AddCapsule(engine::GameObject& go, engine::Vector3 centre = kCentre);
void Shape(engine::CharacterController& controller);
// A physics walker's body: upright (no turning by the simulation) and slowed by drag 5.
void ShapeWalker(engine::Rigidbody& body);

}  // namespace game::BotBody
