/*
 * Simulates loading and showing one-shot full-screen ads as steps posted to the SDK runtime. A
 * load settles its outcome when asked and delivers an ad or an error after the latency. A show
 * either posts a refusal or claims the screen and posts two steps, one that opens the ad and one
 * that closes it. Ad events pass through RaiseIfLive, which drops them once the ad is destroyed or
 * the SDK's generation has moved on. The phase and the destroyed flag are shared between threads
 * under the ad's mutex.
 */
#include "platform/admob_sdk/full_screen_ad.h"

#include <utility>

#include "platform/admob_sdk/admob_state.h"
#include "platform/core/log.h"
#include "platform/engine/run_clock.h"
#include "platform/sdk/ad_record.h"
#include "platform/sdk/full_screen_ads.h"

namespace engine::admob {
namespace {

template <class Ad>
void LoadFullScreen(const char* kind, const std::string& adUnitId,
                    std::function<void(std::shared_ptr<Ad>, const std::optional<AdError>&)> done) {
  detail::AdmobState& s = detail::State();
  // Outcome, reward and latency are read now, so a setting changed while the load is pending does
  // not affect it.
  const std::optional<AdError> outcome = detail::LoadOutcome(kind, adUnitId);
  const Reward reward{s.settings.Text(kind, "reward_type", "coins"),
                      s.settings.Number(kind, "reward_amount", 10, -1e9, 1e9)};
  // Ties the ad to the SDK run that asked for it; Live, CanShowAd and ShowAd compare this number
  // with the current one.
  const uint64_t generation = s.runtime.Generation();
  s.runtime.PostAfter(s.settings.Seconds(kind, "load_seconds", 0.5),
                      [kind, adUnitId, outcome, reward, generation, done = std::move(done)] {
                        std::shared_ptr<Ad> ad;
                        // A failed load hands over a null ad together with the error, and takes no
                        // response info.
                        if (!outcome)
                          ad = std::make_shared<Ad>(detail::AdKey{}, kind, adUnitId, detail::NextResponseInfo(kind),
                                                    reward, generation);
                        if (done) detail::Raise([done, ad, outcome] { done(ad, outcome); });
                      });
}

}  // namespace

// kind is kept as a bare pointer, so it must outlive the ad; the Load functions pass constants.
FullScreenAd::FullScreenAd(detail::AdKey, const char* kind, std::string adUnitId, ResponseInfo response,
                           Reward reward, uint64_t generation)
    : kind_(kind),
      adUnitId_(std::move(adUnitId)),
      response_(std::move(response)),
      reward_(std::move(reward)),
      generation_(generation) {}

bool FullScreenAd::Live() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !destroyed_ && generation_ == detail::State().runtime.Generation();
}

bool FullScreenAd::CanShowAd() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !destroyed_ && phase_ == Phase::Loaded && generation_ == detail::State().runtime.Generation();
}

void FullScreenAd::Destroy() {
  {
    // The flag is set before the handlers go, so an event already queued finds the ad dead. The
    // lock ends first because dropping a handler can run destructors that call back into the ad,
    // and the mutex is not recursive.
    std::lock_guard<std::mutex> lock(mutex_);
    destroyed_ = true;
  }
  // Handlers often hold what holds the ad: let go of them.
  OnAdOpened.Clear();
  OnAdClosed.Clear();
  OnAdFailedToShow.Clear();
  OnAdImpressionRecorded.Clear();
  OnAdPaid.Clear();
  OnAdClicked.Clear();
}

// Checks twice: now, to skip needless dispatch, and again on delivery, since the ad may be
// destroyed while the event waits. The captured self keeps the ad alive until then.
void FullScreenAd::RaiseIfLive(std::function<void()> raise) {
  if (!Live()) return;
  detail::Raise([self = shared_from_this(), raise = std::move(raise)] {
    if (self->Live()) raise();
  });
}

void FullScreenAd::ShowAd(std::function<void(const Reward&)> earned) {
  detail::AdmobState& s = detail::State();
  auto self = shared_from_this();
  // An ad from an earlier run gets only the log line; its events would be dropped anyway.
  if (generation_ != s.runtime.Generation()) {
    Log::Warning(std::string("Ad SDK: the ") + kind_ + " ad " + adUnitId_ + " was loaded before the SDK was reset; "
                 "Show ignored");
    return;
  }
  std::optional<AdError> refused;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (destroyed_) refused = AdError{kErrorInternal, "The ad has been destroyed."};
    else if (phase_ != Phase::Loaded) refused = AdError{kErrorInternal, "The ad has already been shown."};
  }
  if (!refused && s.settings.Flag(kind_, "show_fails", false)) {
    refused = AdError{kErrorInternal, s.settings.Text(kind_, "show_error", "The ad failed to show.")};
    // A simulated failure uses the ad up, while a refusal because another ad is up leaves it
    // Loaded for a later try.
    std::lock_guard<std::mutex> lock(mutex_);
    phase_ = Phase::Spent;
  }
  // Begin comes last, so the screen is claimed only when nothing else refuses; a claim made here
  // is given back by End in the closing step.
  if (!refused && !FullScreenAds::Begin()) refused = AdError{kErrorInternal, "Another full-screen ad is being shown."};
  if (refused) {
    // Posted rather than raised here, so a refusal is as asynchronous as a real show.
    s.runtime.Post([self, error = *refused] { self->RaiseIfLive([self, error] { self->OnAdFailedToShow.Raise(error); }); });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    phase_ = Phase::Showing;
  }
  const double open = s.settings.Seconds(kind_, "open_seconds", 0.05);
  const double up = s.settings.Seconds(kind_, "show_seconds", 2);
  const bool watched = s.settings.Flag(kind_, "watched", true);
  const AdValue value = detail::Revenue(kind_);
  // The record gets the time the opening was due, not the time the step happened to run.
  const double openAt = RunClock::Now() + open;
  // Recording comes before the live check, so an ad destroyed while waiting to open still counts
  // as shown.
  s.runtime.PostAfter(open, [self, openAt, value] {
    AdRecord::Add({detail::kNetwork, self->kind_, self->adUnitId_, openAt});
    self->RaiseIfLive([self, value] {
      self->OnAdOpened.Raise();
      self->OnAdImpressionRecorded.Raise();
      self->OnAdPaid.Raise(value);
    });
  });
  // Counted from the call to show: with the defaults the ad opens at 0.05 s and closes at 2.05 s.
  s.runtime.PostAfter(open + up, [self, watched, earned = std::move(earned)] {
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      self->phase_ = Phase::Spent;
    }
    self->RaiseIfLive([self, watched, earned] {
      // The reward goes out before the close event, so a close handler can already see it.
      // Interstitial and app-open ads pass no callback.
      if (watched && earned) earned(self->reward_);
      self->OnAdClosed.Raise();
    });
    // Outside RaiseIfLive on purpose: a destroyed ad must still release the screen.
    FullScreenAds::End(detail::State().runtime.Channel());
  });
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
  LoadFullScreen<InterstitialAd>(kShownInterstitial, adUnitId, std::move(done));
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
  LoadFullScreen<RewardedAd>(kShownRewarded, adUnitId, std::move(done));
}

void AppOpenAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback done) {
  LoadFullScreen<AppOpenAd>(kShownAppOpen, adUnitId, std::move(done));
}

}  // namespace engine::admob
