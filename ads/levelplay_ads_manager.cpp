#include "ads/levelplay_ads_manager.h"

#include "platform/engine/debug.h"

namespace game {

void LevelPlayAdsManager::Describe(TypeBuilder<LevelPlayAdsManager>& t) {
  t.Field("appKey", &LevelPlayAdsManager::appKey);
  t.Field("bannerAdId", &LevelPlayAdsManager::bannerAdId);
  t.Field("interstitialAdId", &LevelPlayAdsManager::interstitialAdId);
  t.Field("rewardedAdId", &LevelPlayAdsManager::rewardedAdId);
  t.Field("enableBannerAutoRefresh", &LevelPlayAdsManager::enableBannerAutoRefresh);
  t.Field("bannerRefreshInterval", &LevelPlayAdsManager::bannerRefreshInterval);
  t.Field("isBannerVisible", &LevelPlayAdsManager::isBannerVisible);
  t.Method("ShowInterstitialAd", &LevelPlayAdsManager::ShowInterstitialAd);
  t.Method("HideBannerAd", &LevelPlayAdsManager::HideBannerAd);
}

void LevelPlayAdsManager::ShowInterstitialAd() {
  Debug::Log("[LevelPlaySample] ShowInterstitialButtonClicked");
  if (!interstitialAd) {
    // The ad objects come with the SDK's start, which this manager does not make yet.
    Debug::LogWarning("[LevelPlaySample] Interstitial ad is null, attempting to reload...");
    return;
  }
  if (interstitialAd->IsAdReady()) {
    Debug::Log("[LevelPlaySample] Showing Interstitial Ad");
    interstitialAd->ShowAd();
    return;
  }
  Debug::Log("[LevelPlaySample] LevelPlay Interstitial Ad is not ready, loading...");
  interstitialAd->LoadAd();
}

void LevelPlayAdsManager::HideBannerAd() {
  if (bannerAd) bannerAd->HideAd();
  isBannerVisible = false;
  bannerRefreshTimer = 0;
}

}  // namespace game
