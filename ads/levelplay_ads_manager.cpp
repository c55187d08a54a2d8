// The mediation manager's start-up, its ad objects, loads, retries and show
// operations.
#include "ads/levelplay_ads_manager.h"

#include <string>
#include "ads/ad_config.h"
#include "ads/levelplay_log.h"
#include "platform/levelplay_sdk/levelplay.h"

namespace game {
namespace {

// The editor value unless it is empty or its placeholder, else the built-in one.
std::string Resolve(const std::string& editorValue, const char* placeholder, std::string (*builtIn)()) {
  // The comparison is exact, so only an untouched placeholder is replaced. builtIn is a function
  // pointer, called only when its value is needed.
  if (editorValue.empty() || editorValue == placeholder) return builtIn();
  return editorValue;
}

std::string ResolvedAppKey(const std::string& appKey) { return Resolve(appKey, "YOUR_APP_KEY", AdConfig::AppKey); }

}  // namespace

void LevelPlayAdsManager::Describe(TypeBuilder<LevelPlayAdsManager>& t) {
  t.Field("appKey", &LevelPlayAdsManager::appKey);
  t.Field("bannerAdId", &LevelPlayAdsManager::bannerAdId);
  t.Field("interstitialAdId", &LevelPlayAdsManager::interstitialAdId);
  t.Field("rewardedAdId", &LevelPlayAdsManager::rewardedAdId);
  t.Field("enableBannerAutoRefresh", &LevelPlayAdsManager::enableBannerAutoRefresh);
  t.Field("bannerRefreshInterval", &LevelPlayAdsManager::bannerRefreshInterval);
  t.Field("isBannerVisible", &LevelPlayAdsManager::isBannerVisible);
  t.CodeField("isAdsEnabled", &LevelPlayAdsManager::isAdsEnabled);
  t.CodeField("isInitialized", &LevelPlayAdsManager::isInitialized);
  t.CodeField("currentRetryAttempt", &LevelPlayAdsManager::currentRetryAttempt);
  t.CodeField("bannerRefreshTimer", &LevelPlayAdsManager::bannerRefreshTimer);
  t.CodeField("isBannerLoaded", &LevelPlayAdsManager::isBannerLoaded);
  t.Method("ShowInterstitialAd", &LevelPlayAdsManager::ShowInterstitialAd);
  t.Method("ShowRewardedAd", &LevelPlayAdsManager::ShowRewardedAd);
  t.Method("ShowBannerAd", &LevelPlayAdsManager::ShowBannerAd);
  t.Method("HideBannerAd", &LevelPlayAdsManager::HideBannerAd);
  t.Method("SafeRefreshBannerAd", &LevelPlayAdsManager::SafeRefreshBannerAd);
  t.Method("RefreshBannerAd", &LevelPlayAdsManager::RefreshBannerAd);
  t.Method("EnableBannerAutoRefresh", &LevelPlayAdsManager::EnableBannerAutoRefresh);
  t.Method("SetBannerRefreshInterval", &LevelPlayAdsManager::SetBannerRefreshInterval);
  // LoadAllAds, RetryInitialization and ShowNewBannerAd are passed to Invoke as strings, so these
  // names must change together with those calls.
  t.Method("LoadAllAds", &LevelPlayAdsManager::LoadAllAds);
  t.Method("RetryInitialization", &LevelPlayAdsManager::RetryInitialization);
  t.Method("ShowNewBannerAd", &LevelPlayAdsManager::ShowNewBannerAd);
}

void LevelPlayAdsManager::Start() {
  LevelPlayLog::Info("LevelPlay.ValidateIntegration");
  levelplay::LevelPlay::ValidateIntegration();
  LevelPlayLog::Info("Engine version: " + levelplay::LevelPlay::EngineVersion());
  LevelPlayLog::Info("Register initialization callbacks");
  // Registered before Init so that its outcome finds a handler, and here instead of in StartSdk
  // because a retry calls StartSdk again and would add the handlers a second time.
  RegisterStartHandlers();
  LevelPlayLog::Info("LevelPlay SDK initialization");
  // Tests the resolved key, so an empty or placeholder appKey passes when AdConfig supplies a
  // configured one. Returning here means Init is not called, so no failure event starts the
  // retries.
  if (const std::string key = ResolvedAppKey(appKey); key.empty() || key == AdConfig::kUnconfiguredAppKey) {
    LevelPlayLog::Error(
        "App Key is not configured! Please set your IronSource App Key in AdConfig or the inspector.");
    return;
  }
  StartSdk();
}

void LevelPlayAdsManager::RegisterStartHandlers() {
  const Ref<LevelPlayAdsManager> self(this);
  levelplay::LevelPlay::OnInitSuccess().Add([self](const levelplay::Configuration& config) {
    if (LevelPlayAdsManager* m = self.get()) m->SdkInitializationCompletedEvent(config);
  });
  levelplay::LevelPlay::OnInitFailed().Add([self](const levelplay::InitError& error) {
    if (LevelPlayAdsManager* m = self.get()) m->SdkInitializationFailedEvent(error);
  });
}

void LevelPlayAdsManager::RetryInitialization() {
  // The SDK may have started, or the shared count may have run out, during the delay. With a limit
  // of 3, calls entering at 0, 1 and 2 go on; one entering at 3 stops.
  if (isInitialized || currentRetryAttempt >= maxRetryAttempts) return;
  ++currentRetryAttempt;
  LevelPlayLog::Info("Retrying SDK initialization attempt " + std::to_string(currentRetryAttempt) + "/" +
                     std::to_string(maxRetryAttempts));
  StartSdk();
}

void LevelPlayAdsManager::StartSdk() {
  // No user identifier and no list of formats: the SDK takes every format.
  levelplay::LevelPlay::Init(ResolvedAppKey(appKey));
}

void LevelPlayAdsManager::EnableAds() {
  // Entered from the SDK's success event and from the show operations when their ad is null, so it
  // must do its work only once. A second pass would add another impression handler and replace the
  // ad objects.
  if (isAdsEnabled) return;
  LevelPlayLog::Info("Enabling ads...");
  const Ref<LevelPlayAdsManager> self(this);
  levelplay::LevelPlay::OnImpressionDataReady().Add([self](const levelplay::ImpressionData& impression) {
    if (LevelPlayAdsManager* m = self.get()) m->ImpressionDataReadyEvent(impression);
  });

  const std::string rewardedId = Resolve(rewardedAdId, "YOUR_REWARDED_AD_UNIT_ID", AdConfig::RewardedVideoAdUnitId);
  LevelPlayLog::Info("Using Rewarded Video Ad Unit ID: " + rewardedId);
  rewardedVideoAd = levelplay::RewardedAd::Create(rewardedId);
  RegisterRewardedHandlers();

  const std::string bannerId = Resolve(bannerAdId, "YOUR_BANNER_AD_UNIT_ID", AdConfig::BannerAdUnitId);
  LevelPlayLog::Info("Using Banner Ad Unit ID: " + bannerId);
  levelplay::BannerConfig config;  // the SDK's size and place, shown once loaded, no safe area
  // The banner comes on screen by itself once loaded, without ShowBannerAd;
  // BannerOnAdDisplayedEvent is then what sets isBannerVisible.
  config.displayOnLoad = true;
  config.respectSafeArea = false;
  bannerAd = levelplay::BannerAd::Create(bannerId, config);
  RegisterBannerHandlers();

  const std::string interstitialId =
      Resolve(interstitialAdId, "YOUR_INTERSTITIAL_AD_UNIT_ID", AdConfig::InterstitalAdUnitId);
  LevelPlayLog::Info("Using Interstitial Ad Unit ID: " + interstitialId);
  interstitialAd = levelplay::InterstitialAd::Create(interstitialId);
  RegisterInterstitialHandlers();

  // Comes after all three ads exist with their handlers attached: a load that ended before that
  // would reset no counter and schedule no retry.
  LoadAllAds();
  isAdsEnabled = true;
}

// Serves the first load and each retry. It asks every format again, including one that has already
// loaded.
void LevelPlayAdsManager::LoadAllAds() {
  LevelPlayLog::Info("Loading all ads...");
  if (interstitialAd) interstitialAd->LoadAd();
  if (bannerAd) bannerAd->LoadAd();
  if (rewardedVideoAd) rewardedVideoAd->LoadAd();
}

void LevelPlayAdsManager::RetryLoadAds() {
  // Failures of all formats add to one count. From 0, the first three failures log 1/3, 2/3 and
  // 3/3 and each schedule a reload 5 game seconds later; the fourth stops here unless a load
  // succeeded in between.
  if (currentRetryAttempt >= maxRetryAttempts) {
    LevelPlayLog::Error("Max retry attempts reached. Ads failed to load.");
    return;
  }
  ++currentRetryAttempt;
  LevelPlayLog::Info("Retrying ad load attempt " + std::to_string(currentRetryAttempt) + "/" +
                     std::to_string(maxRetryAttempts));
  Invoke("LoadAllAds", retryDelay);
}

void LevelPlayAdsManager::OnDisable() {
  // The references stay and isAdsEnabled stays set: a destroyed ad is not made again.
  if (bannerAd && !bannerAd->IsDestroyed()) bannerAd->DestroyAd();
  // The destroyed test lets the manager be disabled more than once. Because the pointers stay set,
  // later show calls meet the Destroyed warning instead of the null branch that calls EnableAds.
  if (interstitialAd && !interstitialAd->IsDestroyed()) interstitialAd->DestroyAd();
  if (rewardedVideoAd && !rewardedVideoAd->IsDestroyed()) rewardedVideoAd->DestroyAd();
}

void LevelPlayAdsManager::ShowInterstitialAd() {
  LevelPlayLog::Info("ShowInterstitialButtonClicked");
  if (!interstitialAd) {
    LevelPlayLog::Warning("Interstitial ad is null, attempting to reload...");
    // This request shows nothing: EnableAds only starts the loads, and the request is not
    // remembered, so a later call has to ask again.
    EnableAds();
    return;
  }
  if (LevelPlayLog::Destroyed(interstitialAd.get(), "Interstitial", "show")) return;
  if (interstitialAd->IsAdReady()) {
    LevelPlayLog::Info("Showing Interstitial Ad");
    interstitialAd->ShowAd();
    return;
  }
  LevelPlayLog::Info("LevelPlay Interstitial Ad is not ready, loading...");
  // The ad is not shown when this load ends; a later call can find it ready.
  interstitialAd->LoadAd();
}

void LevelPlayAdsManager::ShowRewardedAd() {
  LevelPlayLog::Info("ShowRewardedVideoButtonClicked");
  ShowLevelPlayRewardedAd();
}

void LevelPlayAdsManager::ShowBannerAd() {
  if (!bannerAd) {
    LevelPlayLog::Warning("Banner ad is null, attempting to reload...");
    EnableAds();
    return;
  }
  LevelPlayLog::Info("Showing Banner Ad");
  if (LevelPlayLog::Destroyed(bannerAd.get(), "Banner", "show")) return;
  bannerAd->ShowAd();
  // ShowAd is passed on even before a load has succeeded, but the banner is marked visible here
  // only if one has; otherwise the displayed event sets the flag later.
  if (isBannerLoaded) {
    isBannerVisible = true;
    bannerRefreshTimer = 0;
  }
}

void LevelPlayAdsManager::HideBannerAd() {
  if (bannerAd && !LevelPlayLog::Destroyed(bannerAd.get(), "Banner", "hide")) bannerAd->HideAd();
  isBannerVisible = false;
  bannerRefreshTimer = 0;
}

bool LevelPlayAdsManager::IsRewardedAdReady() const {
  // Asks IsDestroyed directly, not through LevelPlayLog::Destroyed, so a mere query logs no
  // warning.
  return rewardedVideoAd && !rewardedVideoAd->IsDestroyed() && rewardedVideoAd->IsAdReady();
}

bool LevelPlayAdsManager::IsInterstitialAdReady() const {
  return interstitialAd && !interstitialAd->IsDestroyed() && interstitialAd->IsAdReady();
}

// Relies on the flag kept by the load events, which a failed load clears.
bool LevelPlayAdsManager::IsBannerAdReady() const { return bannerAd && isBannerLoaded; }

}  // namespace game
