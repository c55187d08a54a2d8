#include "multiplayer/bot_ground_ray.h"

#include "platform/physics/physics.h"

namespace game {

bool BotGroundRay(const engine::Transform& bot, engine::Vector3 origin, float maxDistance, int layerMask,
                  engine::RaycastHit& hit) {
  using namespace engine;
  for (const RaycastHit& h : Physics::RaycastAll(origin, Vector3::down(), maxDistance, layerMask,
                                                 QueryTriggerInteraction::Ignore)) {
    const Collider* c = h.collider.get();
    if (!c || c->transform()->IsChildOf(&bot)) continue;
    hit = h;
    return true;
  }
  return false;
}

}  // namespace game
