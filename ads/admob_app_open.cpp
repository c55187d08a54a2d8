// App-open ads of the primary network: one held ad, good for 4 hours from
// its load, shown half a second of game time after the app comes back unless
// a full-screen ad was just started or is up, a rewarded ad was asked for in
// this run, or the game is paused. The resume handling is the manager's
// whole answer to the app being paused or resumed.
#include <string>
#include "ads/ad_conditions.h"
#include "ads/ad_revenue.h"
#include "ads/admob_load.h"
#include "ads/admob_main_thread.h"
#include "ads/admob_manager.h"
#include "platform/device/utc_clock.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"

namespace game {
namespace {

using admob::AdError;

constexpr double kValidHours = 4;
constexpr double kMillisecondsPerHour = 3600.0 * 1000.0;
constexpr double kResumeDelaySeconds = 0.5;

}  // namespace

bool AdmobManager::IsAppOpenAdValid() const {
  if (!AppOpenAd || !_appOpenAdLoadTime) return false;
  const double hours = static_cast<double>(UtcClock::NowUnixMilliseconds() - *_appOpenAdLoadTime) / kMillisecondsPerHour;
  return hours < kValidHours;
}

bool AdmobManager::IsAppOpenAdReady() const { return AppOpenAd && !isShowingAd; }

void AdmobManager::RequestOpenAD() {
  if (IsAppOpenAdValid()) return;
  Debug::Log("[ADMOB_DEBUG] RequestOpenAD() called");
  Debug::Log("[ADMOB_DEBUG] App Open Ad ID: " + appOpenId);
  if (appOpenId.empty()) {
    Debug::LogError("[ADMOB_DEBUG] App Open Ad ID is not set!");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Creating AdRequest for app open ad...");
  Debug::Log("[ADMOB_DEBUG] Loading app open ad with ID: " + appOpenId);
  admob::AppOpenAd::Load(appOpenId, admob::AdRequest{},
                         DeliverAdmobLoad<admob::AppOpenAd>(
                             "app open", appOpenId, [self = Ref<AdmobManager>(this)] { return self.get(); },
                             [](AdmobManager& m, const auto& ad) { m.OnAppOpenLoaded(ad); }));
}

void AdmobManager::OnAppOpenLoaded(const std::shared_ptr<admob::AppOpenAd>& ad) {
  _appOpenAdLoadTime = UtcClock::NowUnixMilliseconds();
  Debug::Log("[ADMOB_DEBUG] App open ad loaded successfully! ID: " + appOpenId);
  AppOpenAd = ad;
  // The handlers hold the ad weakly: the ad holds them.
  const std::weak_ptr<admob::AppOpenAd> weak = ad;
  const Ref<AdmobManager> self(this);
  ad->OnAdOpened.Add(AdmobMainThread::Deliver<>([self] {
    AdmobManager* m = self.get();
    if (!m) return;
    Debug::Log("[ADMOB_DEBUG] App open ad presented full screen");
    m->isShowingAd = true;
    m->canShowAd = false;
  }));
  ad->OnAdClosed.Add(AdmobMainThread::Deliver<>([self, weak] {
    AdmobManager* m = self.get();
    if (!m) return;
    Debug::Log("[ADMOB_DEBUG] App open ad closed");
    m->OnAppOpenGone(weak.lock());
  }));
  ad->OnAdFailedToShow.Add(AdmobMainThread::Deliver<AdError>([self, weak](const AdError& error) {
    AdmobManager* m = self.get();
    if (!m) return;
    Debug::LogError("[ADMOB_DEBUG] App open ad failed to show: " + error.ToString());
    m->OnAppOpenGone(weak.lock());
  }));
  ad->OnAdPaid.Add([self, weak, id = appOpenId](const admob::AdValue& value) {
    // The response is the paying ad's, read while it raises the event.
    const std::shared_ptr<admob::AppOpenAd> paying = weak.lock();
    const admob::ResponseInfo response = paying ? paying->GetResponseInfo() : admob::ResponseInfo{};
    AdmobMainThread::Post([self, id, value, response] {
      if (self.get()) RecordPaidEvent(PaidFormat::AppOpen, id, value, response);
    });
  });
}

void AdmobManager::OnAppOpenGone(const std::shared_ptr<admob::AppOpenAd>& ad) {
  // An ad that a later load has already replaced is not the one to drop.
  if (!ad || AppOpenAd == ad) {
    AppOpenAd.reset();
    _appOpenAdLoadTime.reset();
  }
  isShowingAd = false;
  canShowAd = true;
  RequestOpenAD();
}

bool AdmobManager::CanShowAppOpenAd() const {
  struct Gate {
    bool holds;
    const char* line;
  };
  const Gate gates[] = {
      {ishowingint, "[ADMOB_DEBUG] App open ad blocked - interstitial ad is showing"},
      {CanShowRewarded, "[ADMOB_DEBUG] App open ad blocked - rewarded ad is showing"},
      {isShowingAd, "[ADMOB_DEBUG] App open ad blocked - another ad is showing"},
      {Time::timeScale() == 0, "[ADMOB_DEBUG] App open ad blocked - game is paused"},
      {!canShowAd, "[ADMOB_DEBUG] App open ad blocked - canShowAd is false"},
  };
  for (const Gate& gate : gates) {
    if (gate.holds) {
      Debug::Log(gate.line);
      return false;
    }
  }
  return true;
}

void AdmobManager::ShowOpenAppAd() {
  if (ShowAppopenint) return;
  if (!CanShowAppOpenAd()) {
    Debug::Log("[ADMOB_DEBUG] App open ad cannot be shown - conditions not met");
    return;
  }
  if (!DeviceOnline()) {
    Debug::Log("[ADMOB_DEBUG] App open ad skipped - no internet connection");
    return;
  }
  if (!initializeOnce) {
    Debug::Log("[ADMOB_DEBUG] AdMob not initialized yet, requesting consent");
    RequestConsentInfoUpdate();
    return;
  }
  if (!AppOpenAd) {
    Debug::Log(std::string("[ADMOB_DEBUG] Cannot show app open ad - isShowingAd: ") + FlagText(isShowingAd) +
               ", AppOpenAd null: True");
    Debug::Log("[ADMOB_DEBUG] Requesting new app open ad");
    RequestOpenAD();
    return;
  }
  // A held ad past its 4 hours is neither shown nor replaced here.
  if (!IsAppOpenAdValid()) return;
  Debug::Log("[ADMOB_DEBUG] Showing app open ad");
  // On screen from now: the app comes back from this ad before its opened
  // callback runs, and that return must not bring another one.
  if (AppOpenAd->CanShowAd()) isShowingAd = true;
  AppOpenAd->Show();
}

Routine AdmobManager::ShowAppOpenAdDelayed() {
  co_await WaitForSeconds(kResumeDelaySeconds);
  ShowOpenAppAd();  // tests every gate again
}

void AdmobManager::ShowAppOpenAdManually() {
  Debug::Log("[ADMOB_DEBUG] Manual app open ad request");
  ShowOpenAppAd();
}

void AdmobManager::OnApplicationPause(bool paused) {
  if (paused) {
    Debug::Log("[ADMOB_DEBUG] App paused");
    return;
  }
  Debug::Log(std::string("[ADMOB_DEBUG] App resumed - canShowAd: ") + FlagText(canShowAd) +
             ", ishowingint: " + FlagText(ishowingint) + ", CanShowRewarded: " + FlagText(CanShowRewarded));
  // Whatever covered the app has gone; an interstitial cannot still be up.
  if (ishowingint) {
    Debug::Log("[ADMOB_DEBUG] Resetting ishowingint flag");
    ishowingint = false;
  }
  if (ShowAppopenint) return;
  if (!CanShowAppOpenAd()) {
    Debug::Log("[ADMOB_DEBUG] App open ad cannot be shown - conditions not met");
    return;
  }
  if (initializeOnce && !isShowingAd && IsAppOpenAdValid()) StartCoroutine(ShowAppOpenAdDelayed());
}

}  // namespace game
