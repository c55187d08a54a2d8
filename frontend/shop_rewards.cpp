#include "frontend/shop_rewards.h"

#include "ads/reward_grants.h"
#include "frontend/character_shop.h"
#include "platform/engine/debug.h"
#include "platform/prefs/player_prefs.h"

namespace game {

void RegisterShopRewardGrants() {
  SetRewardGrant(RewardOption::Coins, [] {
    if (character* shop = character::Instance.get()) {
      shop->GiveCoins();
      return;
    }
    // The player watched the ad: the coins are theirs even when the shop has gone meanwhile.
    character::StoreRewardedCoins();
    PlayerPrefs::Save();
    Debug::Log("No character shop in this scene: the 500 rewarded coins are stored");
  });
  SetRewardGrant(RewardOption::ShopLoading, [] {
    if (character* shop = GrantTarget(character::Instance, "character shop")) shop->Reward();
  });
}

}  // namespace game
