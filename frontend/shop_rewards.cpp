#include "frontend/shop_rewards.h"

#include "ads/reward_grants.h"
#include "frontend/character_shop.h"
#include "platform/engine/debug.h"

namespace game {

namespace {
// The shop, or null (logged) outside the shop scene.
character* Shop() {
  character* shop = character::Instance.get();
  if (!shop) engine::Debug::LogWarning("No character shop in this scene: its reward is not granted");
  return shop;
}
}  // namespace

void RegisterShopRewardGrants() {
  SetRewardGrant(RewardOption::Coins, [] {
    if (character* shop = Shop()) shop->GiveCoins();
  });
  SetRewardGrant(RewardOption::ShopLoading, [] {
    if (character* shop = Shop()) shop->Reward();
  });
}

}  // namespace game
