#pragma once

namespace game {
// Hands the shop's grants to the reward dispatcher: coins and the loading step.
void RegisterShopRewardGrants();
}  // namespace game
