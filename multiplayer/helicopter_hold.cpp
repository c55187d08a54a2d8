/*
 * Stateless helpers that write straight to a helicopter's body or controller; when and in what
 * order to use them is up to the caller.
 */
#include "multiplayer/helicopter_hold.h"

#include <algorithm>
#include "platform/engine/transform.h"

namespace game::HelicopterHold {

namespace {
constexpr float kDrag = 2;
constexpr float kAngularDrag = 5;
constexpr float kEngineForce = 50;
}  // namespace

void Steady(engine::Rigidbody& model) {
  model.useGravity = false;
  model.drag = kDrag;
  model.angularDrag = kAngularDrag;
}

void Hover(HelicopterController& heli) {
  heli.IsOnGround = false;
  heli.SetEngineForce(kEngineForce);
}

void PlaceAtRest(engine::Rigidbody& model, engine::Vector3 at) {
  model.transform()->SetPosition(at);
  model.SetVelocity(engine::Vector3::zero());
  model.SetAngularVelocity(engine::Vector3::zero());
}

// Sideways motion goes on: a velocity of (3, -4, 1) becomes (3, 0, 1), while (3, 2, 1) stays
// whole. The height is set without comparing it to the present one.
void LiftTo(engine::Rigidbody& model, float height) {
  engine::Transform& t = *model.transform();
  const engine::Vector3 at = t.position();
  t.SetPosition({at.x, height, at.z});
  const engine::Vector3 v = model.velocity();
  model.SetVelocity({v.x, std::max(v.y, 0.0f), v.z});
  model.SetAngularVelocity(engine::Vector3::zero());
}

}  // namespace game::HelicopterHold
