#pragma once
// The rays by which a bot finds the ground: straight down, the nearest solid
// collider on the given layers that is not part of the bot itself. A bot's
// own capsule or body would otherwise stop its rays (a ray that starts at the
// top of its own capsule finds the capsule, and the walker climbs onto
// itself every step), and a trigger volume is no ground to stand on.
#include "platform/core/math.h"
#include "platform/engine/transform.h"
#include "platform/physics/raycast_hit.h"

namespace game {

bool BotGroundRay(const engine::Transform& bot, engine::Vector3 origin, float maxDistance, int layerMask,
                  engine::RaycastHit& hit);

}  // namespace game
