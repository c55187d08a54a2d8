#pragma once
// The grants behind the reward options. The dispatcher (AdmobManager::Reward)
// lives here, but what it grants belongs to the modules above: each one
// hands its grants in when it registers its types. A grant finds its own
// scene objects and logs when they are not there.
#include <functional>
#include "ads/reward_option.h"

namespace game {

using RewardGrant = std::function<void()>;

// Replaces the grant of `option`.
void SetRewardGrant(RewardOption option, RewardGrant grant);
// Runs the grant of `option`; logged when nothing grants it.
void GrantReward(RewardOption option);

}  // namespace game
