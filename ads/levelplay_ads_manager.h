#pragma once
// The mediation ad manager, beside the primary one on its persistent object
// and reached through AdmobManager::levelPlayAdsManager (it keeps no static
// instance). It does not start the mediation SDK yet: its ad objects stay
// none, so interstitial requests take the primary network's path. What it
// already answers: the primary manager's interstitial request when it holds
// an interstitial object, and the adaptive banners' hiding of its banner.
#include <memory>
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/levelplay_sdk/banner_ad.h"
#include "platform/levelplay_sdk/levelplay_ad.h"

namespace game {
using namespace engine;

class LevelPlayAdsManager : public Component {
 public:
  static void Describe(TypeBuilder<LevelPlayAdsManager>& t);

  // Empty or at its placeholder, each of these selects the built-in value.
  std::string appKey = "YOUR_APP_KEY";
  std::string bannerAdId = "YOUR_BANNER_AD_UNIT_ID";
  std::string interstitialAdId = "YOUR_INTERSTITIAL_AD_UNIT_ID";
  std::string rewardedAdId = "YOUR_REWARDED_AD_UNIT_ID";
  std::shared_ptr<levelplay::InterstitialAd> interstitialAd;  // tested for presence by the primary manager
  bool isAdsEnabled = false;
  bool isInitialized = false;
  static constexpr int maxRetryAttempts = 3;
  static constexpr float retryDelay = 5;  // game seconds
  int currentRetryAttempt = 0;
  bool enableBannerAutoRefresh = true;
  float bannerRefreshInterval = 30;  // game seconds
  float bannerRefreshTimer = 0;
  bool isBannerVisible = false;  // the mediation banner is on screen, as far as this manager knows
  bool isBannerLoaded = false;

  // Shows the interstitial when it is ready, else asks it to load.
  void ShowInterstitialAd();
  // Hides the banner, if there is one; the refresh interval starts again.
  void HideBannerAd();
  bool IsBannerVisible() const { return isBannerVisible; }

 private:
  std::shared_ptr<levelplay::BannerAd> bannerAd;
  std::shared_ptr<levelplay::RewardedAd> rewardedVideoAd;
};

}  // namespace game
