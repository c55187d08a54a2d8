#pragma once
// Where vehicles are put down in front of the player and where the player
// is put down beside a vehicle, both found by a ray down to the ground.
#include "platform/core/math.h"
#include "platform/engine/transform.h"

namespace game {

// `distance` ahead of `player` and `height` above it; once the ground is found
// within 50 units below that point, `height` above the ground instead.
engine::Vector3 SpawnPointAhead(const engine::Transform& player, float distance, float height);

// 2 units to the vehicle's right and 1 ahead of its centre, 1.5 above the
// ground found within 8 units below the vehicle's height there (a ray from
// 2 units above, 10 long), else 1.5 above the vehicle's own height.
engine::Vector3 ExitPointBeside(const engine::Transform& vehicle);

}  // namespace game
