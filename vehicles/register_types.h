#pragma once

namespace game {
// Registers the vehicles' component types and hands the spawner's grants
// (helicopter, tank, monster car) to the reward dispatcher. Idempotent.
void RegisterVehiclesTypes();
}  // namespace game
