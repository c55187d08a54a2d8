#include "multiplayer/bot_ground_ray.h"

#include "platform/physics/physics.h"

namespace game {

namespace {
bool OwnCollider(const engine::RaycastHit& hit, const engine::Transform& bot) {
  const engine::Collider* c = hit.collider.get();
  return !c || c->transform()->IsChildOf(&bot);
}
}  // namespace

bool BotGroundRay(const engine::Transform& bot, engine::Vector3 origin, float maxDistance, int layerMask,
                  engine::RaycastHit& hit) {
  using namespace engine;
  constexpr auto kSolidOnly = QueryTriggerInteraction::Ignore;
  // The nearest hit is nearly always the ground; only when it is the bot itself are the others looked at.
  RaycastHit nearest;
  if (!Physics::Raycast(origin, Vector3::down(), nearest, maxDistance, layerMask, kSolidOnly)) return false;
  if (!OwnCollider(nearest, bot)) {
    hit = nearest;
    return true;
  }
  for (const RaycastHit& h : Physics::RaycastAll(origin, Vector3::down(), maxDistance, layerMask, kSolidOnly)) {
    if (OwnCollider(h, bot)) continue;
    hit = h;
    return true;
  }
  return false;
}

}  // namespace game
