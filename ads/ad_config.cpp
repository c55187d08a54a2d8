/*
 * Each getter looks its setting up at the time of the call and keeps nothing, so no order of calls
 * is needed.
 */
#include "ads/ad_config.h"

#include "platform/core/settings.h"

namespace game::AdConfig {

std::string AppKey() { return engine::Settings::GetString(kAppKeySetting); }
std::string RewardedVideoAdUnitId() { return engine::Settings::GetString(kRewardedSetting); }
std::string InterstitalAdUnitId() { return engine::Settings::GetString(kInterstitialSetting); }
std::string BannerAdUnitId() { return engine::Settings::GetString(kBannerSetting); }

}  // namespace game::AdConfig
