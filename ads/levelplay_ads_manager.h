#pragma once
// The mediation ad manager, beside the primary one on its persistent object
// and reached through AdmobManager::levelPlayAdsManager (it keeps no static
// instance; tools find it in the loaded scenes). On its first frame it starts
// the mediation SDK; once started it makes one rewarded, one banner and one
// interstitial ad object and answers their events: logs, reloads, retries on
// one shared counter, the primary manager's interstitial flag and counter,
// and the reward of a watched rewarded ad. Every frame it times the banner
// refresh that switches between its banner and the primary network's
// adaptive banners. Everything runs on the main thread: the SDK raises its
// events there. Every line it logs starts with "[LevelPlaySample] ".
//
// Files: levelplay_ads_manager.cpp (start-up, ad objects, loads, retries,
// show operations), levelplay_ad_events.cpp (the SDK event handlers),
// levelplay_banner_refresh.cpp (refresh cycle and banner switch),
// levelplay_rewarded_fallback.cpp (the rewarded fallback between networks).
#include <memory>
#include <string>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/levelplay_sdk/banner_ad.h"
#include "platform/levelplay_sdk/levelplay_ad.h"
#include "platform/levelplay_sdk/levelplay_types.h"

namespace game {
using namespace engine;

class LevelPlayAdsManager : public Component {
 public:
  static void Describe(TypeBuilder<LevelPlayAdsManager>& t);

  // Empty or at its placeholder, each of these selects the AdConfig value.
  std::string appKey = "YOUR_APP_KEY";
  std::string bannerAdId = "YOUR_BANNER_AD_UNIT_ID";
  std::string interstitialAdId = "YOUR_INTERSTITIAL_AD_UNIT_ID";
  std::string rewardedAdId = "YOUR_REWARDED_AD_UNIT_ID";
  std::shared_ptr<levelplay::InterstitialAd> interstitialAd;  // tested for presence by the primary manager
  bool isAdsEnabled = false;   // the ad objects have been made; they are made once
  bool isInitialized = false;  // the SDK reported a successful start
  static constexpr int maxRetryAttempts = 3;
  static constexpr float retryDelay = 5;  // game seconds
  int currentRetryAttempt = 0;            // shared by start retries and load retries
  bool enableBannerAutoRefresh = true;
  float bannerRefreshInterval = 30;  // game seconds
  float bannerRefreshTimer = 0;
  bool isBannerVisible = false;  // the mediation banner is on screen, as far as this manager knows
  bool isBannerLoaded = false;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Show operations: the primary manager asks here first; tools test ads.
  void ShowInterstitialAd();  // shows it when ready, else asks it to load
  void ShowRewardedAd();      // the rewarded fallback: this network's ad, else the primary's
  void ShowBannerAd();
  void HideBannerAd();  // hides the banner, if there is one; the refresh interval starts again

  bool IsRewardedAdReady() const;
  bool IsInterstitialAdReady() const;
  bool IsBannerAdReady() const;
  bool IsBannerLoaded() const { return isBannerLoaded; }
  bool IsBannerVisible() const { return isBannerVisible; }

  // Banner refresh: the next show of the switch between the networks.
  void SafeRefreshBannerAd();
  void RefreshBannerAd() { SafeRefreshBannerAd(); }
  void EnableBannerAutoRefresh(bool enable);
  void SetBannerRefreshInterval(float interval);  // at least 5 seconds
  float GetBannerRefreshInterval() const { return bannerRefreshInterval; }
  float GetBannerRefreshTimer() const { return bannerRefreshTimer; }
  bool IsBannerAutoRefreshEnabled() const { return enableBannerAutoRefresh; }

 private:
  // Reached by name as delayed calls.
  void LoadAllAds();
  void RetryInitialization();
  void ShowNewBannerAd();

  void EnableAds();
  void StartSdk();
  void RetryLoadAds();
  void ShowLevelPlayRewardedAd();
  // Shows the primary network's rewarded ad when it has one loaded, else asks it to load; whether it showed.
  bool ShowAdMobRewardedIfReady();
  void RegisterStartHandlers();
  void RegisterRewardedHandlers();
  void RegisterBannerHandlers();
  void RegisterInterstitialHandlers();

  // SDK event handlers (levelplay_ad_events.cpp).
  void SdkInitializationCompletedEvent(const levelplay::Configuration& config);
  void SdkInitializationFailedEvent(const levelplay::InitError& error);
  void ImpressionDataReadyEvent(const levelplay::ImpressionData& impression);
  void RewardedVideoOnLoadedEvent(const levelplay::AdInfo& info);
  void RewardedVideoOnAdLoadFailedEvent(const levelplay::AdError& error);
  void RewardedVideoOnAdDisplayedEvent(const levelplay::AdInfo& info);
  void RewardedVideoOnAdDisplayedFailedEvent(const levelplay::AdInfo& info, const levelplay::AdError& error);
  void RewardedVideoOnAdRewardedEvent(const levelplay::AdInfo& info, const levelplay::Reward& reward);
  void RewardedVideoOnAdClickedEvent(const levelplay::AdInfo& info);
  void RewardedVideoOnAdClosedEvent(const levelplay::AdInfo& info);
  void RewardedVideoOnAdInfoChangedEvent(const levelplay::AdInfo& info);
  void InterstitialOnAdLoadedEvent(const levelplay::AdInfo& info);
  void InterstitialOnAdLoadFailedEvent(const levelplay::AdError& error);
  void InterstitialOnAdDisplayedEvent(const levelplay::AdInfo& info);
  void InterstitialOnAdDisplayFailedEvent(const levelplay::AdInfo& info, const levelplay::AdError& error);
  void InterstitialOnAdClickedEvent(const levelplay::AdInfo& info);
  void InterstitialOnAdClosedEvent(const levelplay::AdInfo& info);
  void InterstitialOnAdInfoChangedEvent(const levelplay::AdInfo& info);
  void BannerOnAdLoadedEvent(const levelplay::AdInfo& info);
  void BannerOnAdLoadFailedEvent(const levelplay::AdError& error);
  void BannerOnAdDisplayedEvent(const levelplay::AdInfo& info);
  void BannerOnAdDisplayFailedEvent(const levelplay::AdInfo& info, const levelplay::AdError& error);
  void BannerOnAdClickedEvent(const levelplay::AdInfo& info);
  void BannerOnAdCollapsedEvent(const levelplay::AdInfo& info);
  void BannerOnAdLeftApplicationEvent(const levelplay::AdInfo& info);
  void BannerOnAdExpandedEvent(const levelplay::AdInfo& info);

  std::shared_ptr<levelplay::BannerAd> bannerAd;
  std::shared_ptr<levelplay::RewardedAd> rewardedVideoAd;
};

}  // namespace game
