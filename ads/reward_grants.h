#pragma once
// The grants behind the reward options. The dispatcher (AdmobManager::Reward)
// lives here, but what it grants belongs to the modules above: each one
// hands its grants in when it registers its types. A grant finds its own
// scene objects and logs when they are not there.
#include <functional>
#include <string>
#include <string_view>
#include "ads/reward_option.h"
#include "platform/engine/debug.h"
#include "platform/engine/object.h"

namespace game {

using RewardGrant = std::function<void()>;

// Replaces the grant of `option`.
void SetRewardGrant(RewardOption option, RewardGrant grant);
// Runs the grant of `option`; logged when nothing grants it.
void GrantReward(RewardOption option);

// The scene object a grant acts on, or null (logged) when this scene has
// none: `what` names it ("vehicle spawner").
template <class T>
T* GrantTarget(const engine::Ref<T>& instance, std::string_view what) {
  T* target = instance.get();
  if (!target) engine::Debug::LogWarning("No " + std::string(what) + " in this scene: its reward is not granted");
  return target;
}

}  // namespace game
