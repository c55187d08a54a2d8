#include "frontend/shop_rewards.h"

#include "ads/reward_grants.h"
#include "frontend/character_shop.h"

namespace game {

void RegisterShopRewardGrants() {
  SetRewardGrant(RewardOption::Coins, [] {
    if (character* shop = GrantTarget(character::Instance, "character shop")) shop->GiveCoins();
  });
  SetRewardGrant(RewardOption::ShopLoading, [] {
    if (character* shop = GrantTarget(character::Instance, "character shop")) shop->Reward();
  });
}

}  // namespace game
