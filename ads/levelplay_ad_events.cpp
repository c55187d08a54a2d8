// What the mediation manager does with each event of the SDK: all of them
// arrive on the main thread, and each handler is held through a Ref, so one
// that comes after the manager is gone does nothing.
#include <string>
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "ads/levelplay_log.h"
#include "analytics/analytics_calls.h"

namespace game {
namespace {

using levelplay::AdError;
using levelplay::AdInfo;

// A handler for an event of `ad` that calls `handler` on the manager while it lives.
template <class... Args>
auto On(const Ref<LevelPlayAdsManager>& self, void (LevelPlayAdsManager::*handler)(const Args&...)) {
  // Args comes from the handler's own signature: for RewardedVideoOnAdRewardedEvent it is AdInfo
  // and Reward, so the lambda fits an event that passes those two. The Ref is copied into the
  // lambda and asked again at each event, not once at registration.
  return [self, handler](const Args&... args) {
    if (LevelPlayAdsManager* m = self.get()) (m->*handler)(args...);
  };
}

// The banner's load failure explained by its code.
std::string BannerErrorExplanation(int code) {
  // The text is only logged; the code does not change how a failure is retried. A code without a
  // case of its own keeps its number, so 2 gives "Unknown error code: 2".
  switch (code) {
    case 0:
      return "Error Code 0: Usually means invalid ad unit ID or app not configured properly";
    case 626:
      return "Error Code 626: Invalid ad unit ID";
    case 1001:
      return "Error Code 1001: No fill - no ads available";
    default:
      return "Unknown error code: " + std::to_string(code);
  }
}

}  // namespace

// Dereferences rewardedVideoAd, so EnableAds has to create the ad first. It must run once per ad
// object: a second call would add a second set of handlers, and one watched ad would then reward
// twice.
void LevelPlayAdsManager::RegisterRewardedHandlers() {
  const Ref<LevelPlayAdsManager> self(this);
  levelplay::RewardedAd& ad = *rewardedVideoAd;
  ad.OnAdLoaded.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnLoadedEvent));
  ad.OnAdLoadFailed.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnAdLoadFailedEvent));
  ad.OnAdDisplayed.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnAdDisplayedEvent));
  ad.OnAdDisplayFailed.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnAdDisplayedFailedEvent));
  ad.OnAdRewarded.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnAdRewardedEvent));
  ad.OnAdClicked.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnAdClickedEvent));
  ad.OnAdClosed.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnAdClosedEvent));
  ad.OnAdInfoChanged.Add(On(self, &LevelPlayAdsManager::RewardedVideoOnAdInfoChangedEvent));
}

// Needs bannerAd to exist. EnableAds calls this before LoadAllAds so that the first load's outcome
// finds its handlers; without them isBannerLoaded would stay false and the refresh cycle would
// refuse to switch.
void LevelPlayAdsManager::RegisterBannerHandlers() {
  const Ref<LevelPlayAdsManager> self(this);
  levelplay::BannerAd& ad = *bannerAd;
  ad.OnAdLoaded.Add(On(self, &LevelPlayAdsManager::BannerOnAdLoadedEvent));
  ad.OnAdLoadFailed.Add(On(self, &LevelPlayAdsManager::BannerOnAdLoadFailedEvent));
  ad.OnAdDisplayed.Add(On(self, &LevelPlayAdsManager::BannerOnAdDisplayedEvent));
  ad.OnAdDisplayFailed.Add(On(self, &LevelPlayAdsManager::BannerOnAdDisplayFailedEvent));
  ad.OnAdClicked.Add(On(self, &LevelPlayAdsManager::BannerOnAdClickedEvent));
  ad.OnAdCollapsed.Add(On(self, &LevelPlayAdsManager::BannerOnAdCollapsedEvent));
  ad.OnAdLeftApplication.Add(On(self, &LevelPlayAdsManager::BannerOnAdLeftApplicationEvent));
  ad.OnAdExpanded.Add(On(self, &LevelPlayAdsManager::BannerOnAdExpandedEvent));
}

// Needs interstitialAd to exist. The displayed, display-failed and closed handlers belong
// together: the first sets the primary manager's ishowingint and the other two clear it.
void LevelPlayAdsManager::RegisterInterstitialHandlers() {
  const Ref<LevelPlayAdsManager> self(this);
  levelplay::InterstitialAd& ad = *interstitialAd;
  ad.OnAdLoaded.Add(On(self, &LevelPlayAdsManager::InterstitialOnAdLoadedEvent));
  ad.OnAdLoadFailed.Add(On(self, &LevelPlayAdsManager::InterstitialOnAdLoadFailedEvent));
  ad.OnAdDisplayed.Add(On(self, &LevelPlayAdsManager::InterstitialOnAdDisplayedEvent));
  ad.OnAdDisplayFailed.Add(On(self, &LevelPlayAdsManager::InterstitialOnAdDisplayFailedEvent));
  ad.OnAdClicked.Add(On(self, &LevelPlayAdsManager::InterstitialOnAdClickedEvent));
  ad.OnAdClosed.Add(On(self, &LevelPlayAdsManager::InterstitialOnAdClosedEvent));
  ad.OnAdInfoChanged.Add(On(self, &LevelPlayAdsManager::InterstitialOnAdInfoChangedEvent));
}

void LevelPlayAdsManager::SdkInitializationCompletedEvent(const levelplay::Configuration& config) {
  // The configuration's text form carries no credential.
  LevelPlayLog::Info("Received SdkInitializationCompletedEvent with Config: " + config.ToString());
  // A RetryInitialization still waiting on its delay sees this flag and returns.
  // currentRetryAttempt is not reset here, so retries spent on starting count against the loads
  // until one load succeeds.
  isInitialized = true;
  EnableAds();
}

void LevelPlayAdsManager::SdkInitializationFailedEvent(const levelplay::InitError& error) {
  LevelPlayLog::Error("Received SdkInitializationFailedEvent with Error: " + error.ToString());
  // The limit is tested in RetryInitialization, not here. From a counter of 0 up to three more
  // starts are made, each retryDelay (5 game seconds) after a failure; the call scheduled by the
  // last failure finds the counter at 3 and does nothing.
  Invoke("RetryInitialization", retryDelay);
}

void LevelPlayAdsManager::ImpressionDataReadyEvent(const levelplay::ImpressionData& impression) {
  // Mediated impressions are logged only; the primary network's revenue alone goes to analytics.
  LevelPlayLog::Info("Received ImpressionDataReadyEvent ToString(): " + impression.ToString());
  LevelPlayLog::Info("Received ImpressionDataReadyEvent allData: " + impression.allData);
}

void LevelPlayAdsManager::RewardedVideoOnLoadedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received RewardedVideoOnLoadedEvent With AdInfo: " + info.ToString());
  // A loaded ad of any format gives back the whole retry allowance to all three, since they share
  // the counter: at 2 of 3 it returns to 0, and three further failures can be retried.
  currentRetryAttempt = 0;
}

void LevelPlayAdsManager::RewardedVideoOnAdLoadFailedEvent(const AdError& error) {
  LevelPlayLog::Error("Received RewardedVideoOnAdLoadFailedEvent With Error: " + error.ToString());
  // The retry is not limited to the rewarded ad: after the delay LoadAllAds asks every format to
  // load.
  RetryLoadAds();
}

void LevelPlayAdsManager::RewardedVideoOnAdDisplayedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received RewardedVideoOnAdDisplayedEvent With AdInfo: " + info.ToString());
}

void LevelPlayAdsManager::RewardedVideoOnAdDisplayedFailedEvent(const AdInfo&, const AdError& error) {
  LevelPlayLog::Error("Received RewardedVideoOnAdDisplayedFailedEvent With Error: " + error.ToString());
}

void LevelPlayAdsManager::RewardedVideoOnAdRewardedEvent(const AdInfo& info, const levelplay::Reward& reward) {
  // The reward is passed on at this event, without waiting for the ad to close. The details in
  // `reward` are only logged, and without a primary manager nothing is granted here.
  if (AdmobManager* primary = AdmobManager::Instance.get()) primary->Reward();
  LevelPlayLog::Info("Received RewardedVideoOnAdRewardedEvent With AdInfo: " + info.ToString() +
                     " and Reward: " + reward.ToString());
}

void LevelPlayAdsManager::RewardedVideoOnAdClickedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received RewardedVideoOnAdClickedEvent With AdInfo: " + info.ToString());
}

void LevelPlayAdsManager::RewardedVideoOnAdClosedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received RewardedVideoOnAdClosedEvent With AdInfo: " + info.ToString());
  // Loads the next ad as soon as this one closes, so a later request can find one ready. The null
  // test comes first because Destroyed dereferences its argument; the second covers a manager
  // disabled meanwhile, as OnDisable destroys the ad but keeps the pointer.
  if (rewardedVideoAd && !LevelPlayLog::Destroyed(rewardedVideoAd.get(), "Rewarded", "load"))
    rewardedVideoAd->LoadAd();
}

void LevelPlayAdsManager::RewardedVideoOnAdInfoChangedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received RewardedVideoOnAdInfoChangedEvent With AdInfo " + info.ToString());
}

void LevelPlayAdsManager::InterstitialOnAdLoadedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received InterstitialOnAdLoadedEvent With AdInfo: " + info.ToString());
  currentRetryAttempt = 0;
}

void LevelPlayAdsManager::InterstitialOnAdLoadFailedEvent(const AdError& error) {
  LevelPlayLog::Error("Received InterstitialOnAdLoadFailedEvent With Error: " + error.ToString());
  RetryLoadAds();
}

void LevelPlayAdsManager::InterstitialOnAdDisplayedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received InterstitialOnAdDisplayedEvent With AdInfo: " + info.ToString());
  // Stays true until the closed or the display-failed handler clears it, so any new way for the ad
  // to end must clear it too.
  if (AdmobManager* primary = AdmobManager::Instance.get()) primary->ishowingint = true;
}

void LevelPlayAdsManager::InterstitialOnAdDisplayFailedEvent(const AdInfo&, const AdError& error) {
  LevelPlayLog::Error("Received InterstitialOnAdDisplayFailedEvent With InfoError: " + error.ToString());
  if (AdmobManager* primary = AdmobManager::Instance.get()) primary->ishowingint = false;
}

void LevelPlayAdsManager::InterstitialOnAdClickedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received InterstitialOnAdClickedEvent With AdInfo: " + info.ToString());
}

void LevelPlayAdsManager::InterstitialOnAdClosedEvent(const AdInfo& info) {
  // The reload does not depend on the primary manager, so it stands before the early return below.
  if (interstitialAd && !LevelPlayLog::Destroyed(interstitialAd.get(), "Interstitial", "load"))
    interstitialAd->LoadAd();
  LevelPlayLog::Info("Received InterstitialOnAdClosedEvent With AdInfo: " + info.ToString());
  AdmobManager* primary = AdmobManager::Instance.get();
  if (!primary) return;
  primary->ishowingint = false;
  // Counted first, then sent, so the event name carries the new total: a count of 4 becomes 5 and
  // sends LevelPlayIntCount5. A display that failed is not counted.
  ++primary->ironSorceIntCount;
  SendEvent("LevelPlayIntCount" + std::to_string(primary->ironSorceIntCount));
}

void LevelPlayAdsManager::InterstitialOnAdInfoChangedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received InterstitialOnAdInfoChangedEvent With AdInfo: " + info.ToString());
}

void LevelPlayAdsManager::BannerOnAdLoadedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received BannerOnAdLoadedEvent With AdInfo: " + info.ToString());
  currentRetryAttempt = 0;
  // SafeRefreshBannerAd schedules no switch, and ShowNewBannerAd does not bring up the mediation
  // banner, unless this is set. Being on screen is recorded apart from it, in isBannerVisible.
  isBannerLoaded = true;
}

void LevelPlayAdsManager::BannerOnAdLoadFailedEvent(const AdError& error) {
  LevelPlayLog::Error("Received BannerOnAdLoadFailedEvent With Error: " + error.ToString());
  LevelPlayLog::Error("Banner Error Code: " + std::to_string(error.code));
  LevelPlayLog::Error("Banner Error Message: " + error.message);
  LevelPlayLog::Error("Banner Ad Unit ID: " + error.adUnitId);
  LevelPlayLog::Error(BannerErrorExplanation(error.code));
  // From here SafeRefreshBannerAd only warns, so no new switch is scheduled until a banner loads
  // again.
  isBannerLoaded = false;
  RetryLoadAds();
}

void LevelPlayAdsManager::BannerOnAdDisplayedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received BannerOnAdDisplayedEvent With AdInfo: " + info.ToString());
  isBannerVisible = true;
  // A banner just shown gets a whole interval: with the default 30 seconds, a display at second 28
  // moves the next refresh from 2 seconds away to 30.
  bannerRefreshTimer = 0;
}

void LevelPlayAdsManager::BannerOnAdDisplayFailedEvent(const AdInfo&, const AdError& error) {
  LevelPlayLog::Error("Received BannerOnAdDisplayFailedEvent With AdInfoError: " + error.ToString());
}

void LevelPlayAdsManager::BannerOnAdClickedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received BannerOnAdClickedEvent With AdInfo: " + info.ToString());
}

void LevelPlayAdsManager::BannerOnAdCollapsedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received BannerOnAdCollapsedEvent With AdInfo: " + info.ToString());
  // A collapse leaves the same state as HideBannerAd: not visible, with the interval starting
  // again.
  isBannerVisible = false;
  bannerRefreshTimer = 0;
}

void LevelPlayAdsManager::BannerOnAdLeftApplicationEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received BannerOnAdLeftApplicationEvent With AdInfo: " + info.ToString());
}

void LevelPlayAdsManager::BannerOnAdExpandedEvent(const AdInfo& info) {
  LevelPlayLog::Info("Received BannerOnAdExpandedEvent With AdInfo: " + info.ToString());
}

}  // namespace game
