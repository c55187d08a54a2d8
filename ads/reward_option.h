#pragma once
// What a rewarded ad grants: the value of AdmobManager::Option, set by the
// caller that starts the ad and read when the ad pays out.
namespace game {

enum class RewardOption {
  Nothing = 0,      // the mode buttons of the main menu
  Helicopter = 1,   // the staged helicopter
  Coins = 2,        // 500 coins in the shop
  ShopLoading = 3,  // the shop's loading step
  Tank = 4,
  MonsterCar = 5,
};

}  // namespace game
