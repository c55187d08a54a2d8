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

namespace {

// The lines of a load of a format that is not wired yet, in the order the load writes them.
struct UnwiredLoad {
  const char* called;
  const char* unitLine;  // followed by the unit
  const char* notSet;
  const char* creating;
  const char* loading;  // followed by the unit
  const char* failed;   // followed by the unit
};

void LoadUnwired(const UnwiredLoad& load, const std::string& unit) {
  Debug::Log(load.called);
  Debug::Log(load.unitLine + unit);
  if (unit.empty()) {
    Debug::LogError(load.notSet);
    return;
  }
  Debug::Log(load.creating);
  Debug::Log(load.loading + unit);
  Debug::LogError(load.failed + unit + ", Error: " + std::string(kFormatNotWired));
}

}  // namespace

void AdmobManager::RequestRewardedVideoAd() {
  LoadUnwired({"[ADMOB_DEBUG] RequestRewardedVideoAd() called", "[ADMOB_DEBUG] Rewarded Video Ad ID: ",
               "[ADMOB_DEBUG] Rewarded Video Ad ID is not set!", "[ADMOB_DEBUG] Creating AdRequest for rewarded video...",
               "[ADMOB_DEBUG] Loading rewarded ad with ID: ", "[ADMOB_DEBUG] Failed to load rewarded ad! ID: "},
              rewardedVideoAdID);
}

void AdmobManager::RequestOpenAD() {
  LoadUnwired({"[ADMOB_DEBUG] RequestOpenAD() called", "[ADMOB_DEBUG] App Open Ad ID: ",
               "[ADMOB_DEBUG] App Open Ad ID is not set!", "[ADMOB_DEBUG] Creating AdRequest for app open ad...",
               "[ADMOB_DEBUG] Loading app open ad with ID: ", "[ADMOB_DEBUG] Failed to load app open ad! ID: "},
              appOpenId);
}

}  // namespace game
