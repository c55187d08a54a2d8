// Rewarded ads as far as they go without the rewarded flow: the routine that
// marks a rewarded ad as under way and reports it, and the primary load,
// which ends in its failure handler (ads/ad_network.h). The app-open load
// of the start-up sequence does the same.
#include <string>
#include "ads/ad_network.h"
#include "ads/admob_manager.h"
#include "analytics/analytics_calls.h"
#include "platform/engine/debug.h"

namespace game {

void AdmobManager::ShowRewardedVideoAd() { StartCoroutine(ShowRewardedAd()); }

Routine AdmobManager::ShowRewardedAd() {
  // Real time: the caller sets Option in the same step, before this acts.
  co_await WaitForSecondsRealtime(0.01);
  canShowAd = false;
  CanShowRewarded = true;
  SendEvent("rewarded_gameplay");
  ShowAppopenint = true;
  ShowRewardedFromNetworks();
  co_await WaitForSecondsRealtime(2);
  StartCoroutine(waitforint());
}

void AdmobManager::ShowRewardedFromNetworks() {
  // No network holds a rewarded ad: ask for one; nothing is granted this time.
  RequestRewardedVideoAd();
}

void AdmobManager::RequestRewardedVideoAd() {
  Debug::Log("[ADMOB_DEBUG] RequestRewardedVideoAd() called");
  Debug::Log("[ADMOB_DEBUG] Rewarded Video Ad ID: " + rewardedVideoAdID);
  if (rewardedVideoAdID.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Rewarded Video Ad ID is not set!");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Creating AdRequest for rewarded video...");
  Debug::Log("[ADMOB_DEBUG] Loading rewarded ad with ID: " + rewardedVideoAdID);
  OnRewardedLoadFailed(kFormatNotWired);
}

void AdmobManager::OnRewardedLoadFailed(std::string_view error) const {
  Debug::LogError("[ADMOB_DEBUG] Failed to load rewarded ad! ID: " + rewardedVideoAdID +
                  ", Error: " + std::string(error));
}

void AdmobManager::RequestOpenAD() {
  Debug::Log("[ADMOB_DEBUG] RequestOpenAD() called");
  Debug::Log("[ADMOB_DEBUG] App Open Ad ID: " + appOpenId);
  if (appOpenId.empty()) {
    Debug::LogError("[ADMOB_DEBUG] App Open Ad ID is not set!");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Creating AdRequest for app open ad...");
  Debug::Log("[ADMOB_DEBUG] Loading app open ad with ID: " + appOpenId);
  Debug::LogError("[ADMOB_DEBUG] Failed to load app open ad! ID: " + appOpenId + ", Error: " + std::string(kFormatNotWired));
}

}  // namespace game
