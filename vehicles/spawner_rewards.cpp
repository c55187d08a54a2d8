#include "vehicles/spawner_rewards.h"

#include "ads/reward_grants.h"
#include "platform/engine/debug.h"
#include "vehicles/car_spawner.h"

namespace game {

namespace {
constexpr int kTankIndex = 40;
constexpr int kMonsterCarIndex = 41;

// The spawner, or null (logged) outside the gameplay scene.
CarSpawner* Spawner() {
  CarSpawner* spawner = CarSpawner::Instance.get();
  if (!spawner) engine::Debug::LogWarning("No vehicle spawner in this scene: its reward is not granted");
  return spawner;
}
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
