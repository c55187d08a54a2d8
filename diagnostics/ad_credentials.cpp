#include "diagnostics/ad_credentials.h"

#include <sstream>
#include "ads/ad_config.h"
#include "platform/core/settings.h"

namespace game {
namespace {

// The settings that list a credential's test values, blank-separated: the
// build's default first, then a second set the network also hands out for
// development. Kept out of the code, as every credential is.
const char* TestValuesSetting(Credential which) {
  switch (which) {
    case Credential::AppKey: return "diagnostics.test_credentials.app_key";
    case Credential::RewardedVideo: return "diagnostics.test_credentials.rewarded_video_ad_unit_id";
    case Credential::Interstitial: return "diagnostics.test_credentials.interstitial_ad_unit_id";
    case Credential::Banner: return "diagnostics.test_credentials.banner_ad_unit_id";
  }
  return "";
}

}  // namespace

AdCredentials AdCredentials::Current() {
  return {AdConfig::AppKey(), AdConfig::RewardedVideoAdUnitId(), AdConfig::InterstitalAdUnitId(),
          AdConfig::BannerAdUnitId()};
}

const std::string& ValueOf(const AdCredentials& c, Credential which) {
  switch (which) {
    case Credential::AppKey: return c.appKey;
    case Credential::RewardedVideo: return c.rewardedVideoAdUnitId;
    case Credential::Interstitial: return c.interstitialAdUnitId;
    case Credential::Banner: return c.bannerAdUnitId;
  }
  return c.appKey;
}

bool IsTestValue(Credential which, std::string_view value) {
  if (value.empty()) return false;
  const std::string list = engine::Settings::GetString(TestValuesSetting(which));
  std::istringstream words(list);
  for (std::string word; words >> word;) {
    if (word == value) return true;
  }
  return false;
}

}  // namespace game
