#pragma once

namespace game {
// Hands the spawner's grants to the reward dispatcher: the staged
// helicopter, the tank (car 40) and the monster car (car 41).
void RegisterSpawnerRewardGrants();
}  // namespace game
