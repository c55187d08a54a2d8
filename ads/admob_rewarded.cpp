// Rewarded ads: the routine that marks a rewarded ad as under way, reports
// it and hands it to the mediation manager's fallback between the networks,
// and the primary network's rewarded ad (load, show, its handlers). A shown
// ad pays out at most once, whatever order its callbacks come in.
#include <string>
#include "ads/ad_revenue.h"
#include "ads/admob_load.h"
#include "ads/admob_main_thread.h"
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "analytics/analytics_calls.h"
#include "platform/core/number_text.h"
#include "platform/engine/debug.h"

namespace game {
namespace {

using admob::AdError;
using admob::RewardedAd;

}  // namespace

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
  if (LevelPlayAdsManager* mediation = levelPlayAdsManager.get()) {
    mediation->ShowRewardedAd();
    return;
  }
  // Without the mediation link the primary network alone serves.
  Debug::LogWarning("[ADMOB_DEBUG] The mediation ad manager is not linked; rewarded ads come from AdMob alone");
  if (IsAdMobRewardedAdReady())
    ShowAdMobRewardedAd();
  else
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
  // A load while another is under way is not held back; the later completion wins.
  RewardedAd::Load(rewardedVideoAdID, admob::AdRequest{},
                   DeliverAdmobLoad<RewardedAd>(
                       "rewarded", rewardedVideoAdID, [self = Ref<AdmobManager>(this)] { return self.get(); },
                       [](AdmobManager& m, const auto& ad) { m.OnRewardedLoaded(ad); }));
}

void AdmobManager::OnRewardedLoaded(const std::shared_ptr<RewardedAd>& ad) {
  Debug::Log("[ADMOB_DEBUG] Rewarded ad loaded successfully! ID: " + rewardedVideoAdID);
  RewardBasedVideo = ad;
  AdmobRewardedLoaded = true;
  // The handlers hold the ad weakly: the ad holds them.
  const std::weak_ptr<RewardedAd> weak = ad;
  const Ref<AdmobManager> self(this);
  const std::string id = rewardedVideoAdID;
  ad->OnAdOpened.Add(AdmobMainThread::Deliver<>([self, id] {
    if (self.get()) Debug::Log("[ADMOB_DEBUG] Rewarded ad opened! ID: " + id);
  }));
  ad->OnAdClosed.Add(AdmobMainThread::Deliver<>([self, weak, id] {
    AdmobManager* m = self.get();
    if (!m) return;
    Debug::Log("[ADMOB_DEBUG] Rewarded ad closed! ID: " + id);
    m->ForgetRewarded(weak.lock());  // not reloaded: the next request's fallback asks for one
  }));
  ad->OnAdFailedToShow.Add(AdmobMainThread::Deliver<AdError>([self, weak, id](const AdError& error) {
    AdmobManager* m = self.get();
    if (!m) return;
    Debug::LogError("[ADMOB_DEBUG] Rewarded ad failed to show! ID: " + id + ", Error: " + error.ToString());
    m->ForgetRewarded(weak.lock());
  }));
  ad->OnAdPaid.Add([self, weak, id](const admob::AdValue& value) {
    // The response is the paying ad's, read while it raises the event.
    const std::shared_ptr<RewardedAd> paying = weak.lock();
    const admob::ResponseInfo response = paying ? paying->GetResponseInfo() : admob::ResponseInfo{};
    AdmobMainThread::Post([self, id, value, response] {
      if (self.get()) RecordPaidEvent(PaidFormat::Rewarded, id, value, response);
    });
  });
}

void AdmobManager::ForgetRewarded(const std::shared_ptr<RewardedAd>& ad) {
  // An ad that a later load has already replaced is not the one to drop.
  if (ad && RewardBasedVideo != ad) return;
  RewardBasedVideo.reset();
  AdmobRewardedLoaded = false;
}

bool AdmobManager::IsAdMobRewardedAdReady() const { return RewardBasedVideo && AdmobRewardedLoaded; }

void AdmobManager::ShowAdMobRewardedAd() {
  if (!IsAdMobRewardedAdReady()) {
    Debug::LogWarning("[ADMOB_DEBUG] AdMob Rewarded Ad is not ready");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Showing AdMob Rewarded Ad");
  // One shown ad, one pay-out: an earned callback that comes again is not granted again.
  auto paid = std::make_shared<bool>(false);
  RewardBasedVideo->Show(AdmobMainThread::Deliver<admob::Reward>(
      [self = Ref<AdmobManager>(this), paid](const admob::Reward& reward) {
        if (*paid) return;
        *paid = true;
        Debug::Log("[ADMOB_DEBUG] AdMob Rewarded Ad completed! Reward: " + ShortestText(reward.amount) + " " +
                   reward.type);
        // The manager that took over since grants when this one is gone.
        AdmobManager* m = self.get();
        if (!m) m = Instance.get();
        if (m) m->Reward();
      }));
}

void AdmobManager::ResetRewardedFlag() {
  CanShowRewarded = false;
  Debug::Log("[ADMOB_DEBUG] Rewarded ad flag reset");
}

void AdmobManager::CheckIfCanShowVideo() {
  CanShowRewarded = false;
  CancelInvoke("CheckIfCanShowVideo");
}

}  // namespace game
