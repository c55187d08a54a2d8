#pragma once
// The mediation network's fallback credentials: the app key and the three ad
// unit identifiers that the mediation manager uses when its own are empty or
// at their placeholders. They are build settings ("ad_config.*" in
// content/settings.json, or --set), never built into the code; a missing one
// reads as empty. The app key is never written to the log.
#include <string>

namespace game::AdConfig {

std::string AppKey();
std::string RewardedVideoAdUnitId();
std::string InterstitalAdUnitId();
std::string BannerAdUnitId();

// The settings keys, for tools that name where a value comes from.
inline constexpr const char* kAppKeySetting = "ad_config.app_key";
inline constexpr const char* kRewardedSetting = "ad_config.rewarded_video_ad_unit_id";
inline constexpr const char* kInterstitialSetting = "ad_config.interstitial_ad_unit_id";
inline constexpr const char* kBannerSetting = "ad_config.banner_ad_unit_id";
// The app key a configuration holds until a real one is put in; the manager
// refuses to start with it.
inline constexpr const char* kUnconfiguredAppKey = "YOUR_IRONSOURCE_APP_KEY";

}  // namespace game::AdConfig
