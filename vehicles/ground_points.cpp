/*
 * Finds places to put things down: a ray to the ground sets only the height, and without a hit
 * each function falls back to a height it already knows.
 */
#include "vehicles/ground_points.h"

#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kSpawnRayLength = 50;
constexpr float kExitRight = 2;
constexpr float kExitAhead = 1;
constexpr float kExitRayRaise = 2;
constexpr float kExitRayLength = 10;
constexpr float kExitAboveGround = 1.5f;
}  // namespace

engine::Vector3 SpawnPointAhead(const engine::Transform& player, float distance, float height) {
  engine::Vector3 point = player.position() + player.forward() * distance;
  point.y += height;
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(point, engine::Vector3::down(), hit, kSpawnRayLength)) point.y = hit.point.y + height;
  return point;
}

engine::Vector3 ExitPointBeside(const engine::Transform& vehicle) {
  const engine::Vector3 beside = vehicle.position() + vehicle.right() * kExitRight + vehicle.forward() * kExitAhead;
  engine::RaycastHit hit;
  // The raise lets ground up to 2 units above the point count, as on a slope. For a level vehicle
  // at height 5 the ray runs from 7 to -3; ground at 4 gives 5.5, no ground 6.5.
  const bool ground = engine::Physics::Raycast(beside + engine::Vector3::up() * kExitRayRaise, engine::Vector3::down(),
                                               hit, kExitRayLength);
  return {beside.x, (ground ? hit.point.y : vehicle.position().y) + kExitAboveGround, beside.z};
}

}  // namespace game
