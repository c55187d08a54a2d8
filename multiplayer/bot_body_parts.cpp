/*
 * Gives bot objects their physics shape; the capsule and the character controller take the same
 * height, radius and, by default, centre, so a bot fills the same space with either.
 */
#include "multiplayer/bot_body_parts.h"

namespace game::BotBody {

bool HasCollider(const engine::GameObject& go) { return go.GetComponent<engine::Collider>() != nullptr; }

// Each call adds another capsule, so a caller that wants just one must ask HasCollider first.
engine::CapsuleCollider* AddCapsule(engine::GameObject& go, engine::Vector3 centre) {
  auto* capsule = go.AddComponent<engine::CapsuleCollider>();
  capsule->height = kHeight;
  capsule->radius = kRadius;
  capsule->center = centre;
  return capsule;
}

void Shape(engine::CharacterController& controller) {
  controller.height = kHeight;
  controller.radius = kRadius;
  controller.center = kCentre;
}

void ShapeWalker(engine::Rigidbody& body) {
  constexpr float kWalkerDrag = 5;
  body.constraints = engine::RigidbodyConstraints::FreezeRotation;
  body.drag = kWalkerDrag;
}

}  // namespace game::BotBody
