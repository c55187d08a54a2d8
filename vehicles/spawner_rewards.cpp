/*
 * Ties three reward options to calls on the car spawner, which each callback fetches when it runs,
 * not at registration.
 */
#include "vehicles/spawner_rewards.h"

#include "ads/reward_grants.h"
#include "vehicles/car_spawner.h"

namespace game {

namespace {
constexpr int kTankIndex = 40;
constexpr int kMonsterCarIndex = 41;

// The result can be null; callers test it and then skip the spawn.
CarSpawner* Spawner() { return GrantTarget(CarSpawner::Instance, "vehicle spawner"); }
}  // namespace

void RegisterSpawnerRewardGrants() {
  SetRewardGrant(RewardOption::Helicopter, [] {
    if (CarSpawner* spawner = Spawner()) spawner->Helireward();
  });
  SetRewardGrant(RewardOption::Tank, [] {
    if (CarSpawner* spawner = Spawner()) spawner->SpawnSpecificCarTaank(kTankIndex);
  });
  SetRewardGrant(RewardOption::MonsterCar, [] {
    if (CarSpawner* spawner = Spawner()) spawner->SpawnSpecificCarTaank(kMonsterCarIndex);
  });
}

}  // namespace game
