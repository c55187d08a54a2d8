// The rewarded fallback: a rewarded request shows the mediation ad when it is
// ready, else the primary network's when that one is loaded, and loads what
// is missing. One ad at most per request, and it never waits for a load.
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "ads/levelplay_log.h"

namespace game {

void LevelPlayAdsManager::ShowLevelPlayRewardedAd() {
  if (!rewardedVideoAd) {
    LevelPlayLog::Warning("Rewarded video ad is null, attempting to reload...");
    if (!ShowAdMobRewardedIfReady()) EnableAds();
    return;
  }
  const bool destroyed = LevelPlayLog::Destroyed(rewardedVideoAd.get(), "Rewarded", "show");
  if (!destroyed && rewardedVideoAd->IsAdReady()) {
    LevelPlayLog::Info("Showing LevelPlay Rewarded Video Ad");
    rewardedVideoAd->ShowAd();
    return;
  }
  if (!destroyed) rewardedVideoAd->LoadAd();
  if (!ShowAdMobRewardedIfReady()) LevelPlayLog::Info("LevelPlay Rewarded Video Ad is not ready, loading...");
}

bool LevelPlayAdsManager::ShowAdMobRewardedIfReady() {
  AdmobManager* primary = AdmobManager::Instance.get();
  if (primary && primary->IsAdMobRewardedAdReady()) {
    LevelPlayLog::Info("AdMob Rewarded Ad is available, showing AdMob ad");
    primary->ShowAdMobRewardedAd();
    return true;
  }
  LevelPlayLog::Info("AdMob Rewarded Ad not available, attempting to load AdMob ad");
  if (primary) primary->RequestRewardedVideoAd();
  return false;
}

}  // namespace game
