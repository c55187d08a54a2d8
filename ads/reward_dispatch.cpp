// The single reward dispatcher: whichever network pays out calls
// AdmobManager::Reward, which grants by the reward option.
#include <map>
#include <string>
#include "ads/admob_manager.h"
#include "ads/reward_grants.h"
#include "analytics/analytics_calls.h"
#include "platform/engine/debug.h"
#include "platform/engine/world.h"

namespace game {

namespace {
// Filled once when the types are registered; read on the main thread.
std::map<RewardOption, RewardGrant>& Grants() {
  static std::map<RewardOption, RewardGrant> grants;
  return grants;
}
}  // namespace

void SetRewardGrant(RewardOption option, RewardGrant grant) { Grants()[option] = std::move(grant); }

void GrantReward(RewardOption option) {
  auto it = Grants().find(option);
  if (it == Grants().end() || !it->second) {
    Debug::LogWarning("Nothing grants reward option " + std::to_string(static_cast<int>(option)));
    return;
  }
  // A grant that fails is logged; the dispatch goes on.
  engine::World::Guard("reward grant", nullptr, it->second);
}

void AdmobManager::Reward() {
  const auto option = static_cast<RewardOption>(Option);
  const bool beforeEvent =
      option == RewardOption::Helicopter || option == RewardOption::Coins || option == RewardOption::ShopLoading;
  const bool afterEvent = option == RewardOption::Tank || option == RewardOption::MonsterCar;
  if (beforeEvent) GrantReward(option);
  SendEvent("rewarded_reward");
  if (afterEvent) GrantReward(option);
  Debug::Log("done", this);
}

}  // namespace game
