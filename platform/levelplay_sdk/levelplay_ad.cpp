/*
 * Carries an ad object from load to show to close, with the rewarded and interstitial kinds built
 * on a shared base. LoadAd and ShowAd settle their outcome from the settings at the call, move
 * phase_, and leave the events to delayed main-thread deliveries. phase_ goes Empty, Loading,
 * Ready, Showing and back to Empty, so a show needs a load before it. An object keeps the
 * runtime's generation from its creation and is turned away once a reset has moved that on. mutex_
 * is not recursive and is let go before events are raised, so handlers may call back into the ad.
 */
#include "platform/levelplay_sdk/levelplay_ad.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/engine/run_clock.h"
#include "platform/levelplay_sdk/levelplay_state.h"
#include "platform/sdk/ad_record.h"
#include "platform/sdk/full_screen_ads.h"

namespace engine::levelplay {

Ad::Ad(const char* kind, std::string adUnitId)
    : kind_(kind), adUnitId_(std::move(adUnitId)), generation_(detail::State().runtime.Generation()) {}

bool Ad::IsDestroyed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return destroyed_;
}

// Takes mutex_ itself, so callers must call it before they lock; one thread cannot take a
// std::mutex twice.
bool Ad::Usable(const char* call) const {
  bool destroyed = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    destroyed = destroyed_;
  }
  if (!destroyed && generation_ == detail::State().runtime.Generation()) return true;
  Log::Warning(std::string("LevelPlay: ") + call + " on a " + (destroyed ? "destroyed" : "reset") + " " + kind_ +
               " ad (" + adUnitId_ + "); ignored");
  return false;
}

// The captured shared_ptr keeps the object alive until delivery, which lets the lambdas passed in
// hold a bare this. Destruction and reset are checked at delivery, so a DestroyAd during the wait
// drops the event.
void Ad::DeliverAfter(double seconds, std::function<void()> raise) {
  detail::DeliverAfter(seconds, [self = shared_from_this(), raise = std::move(raise)] {
    if (!self->IsDestroyed() && self->generation_ == detail::State().runtime.Generation()) raise();
  });
}

void Ad::LoadAd() {
  if (!Usable("LoadAd")) return;
  bool reloaded = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (phase_ == Phase::Loading || phase_ == Phase::Showing) {
      Log::Info(std::string("LevelPlay: the ") + kind_ + " ad (" + adUnitId_ + ") is " +
                (phase_ == Phase::Loading ? "loading" : "up") + "; LoadAd ignored");
      return;
    }
    // A reload gives up the ready ad at once: IsAdReady is false until the new load ends, and a
    // failed load leaves the phase Empty.
    reloaded = phase_ == Phase::Ready;
    phase_ = Phase::Loading;
  }
  detail::LevelPlayState& s = detail::State();
  const std::optional<AdError> outcome = detail::LoadOutcome(kind_, adUnitId_);
  const AdInfo info = detail::MakeAdInfo(kind_, adUnitId_, LoadPlacement());
  DeliverAfter(s.settings.Seconds(kind_, "load_seconds", 1), [this, outcome, info, reloaded] {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      phase_ = outcome ? Phase::Empty : Phase::Ready;
    }
    if (outcome) {
      OnAdLoadFailed.Raise(*outcome);
    } else {
      Loaded(info, reloaded);
    }
  });
}

void Ad::DestroyAd() {
  if (!Usable("DestroyAd")) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set before the handlers are cleared, so that a delivery still waiting finds the object
    // destroyed. A second DestroyAd stops at Usable.
    destroyed_ = true;
  }
  Destroyed();
}

void Ad::Destroyed() {
  OnAdLoaded.Clear();
  OnAdLoadFailed.Clear();
  OnAdDisplayed.Clear();
  OnAdDisplayFailed.Clear();
  OnAdClicked.Clear();
}

bool FullScreenAd::IsAdReady() const {
  if (!Usable("IsAdReady")) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  return phase_ == Phase::Ready;
}

void FullScreenAd::Loaded(const AdInfo& info, bool reloaded) {
  if (reloaded) {
    OnAdInfoChanged.Raise(info);
  } else {
    OnAdLoaded.Raise(info);
  }
}

void FullScreenAd::ShowAd(const std::string& placementName) {
  if (!Usable("ShowAd")) return;
  detail::LevelPlayState& s = detail::State();
  const AdInfo info = detail::MakeAdInfo(Kind(), AdUnitId(), placementName);
  std::optional<AdError> refused;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (phase_ != Phase::Ready) refused = AdError{kErrorNotReady, "Show called when the ad is not ready", AdUnitId()};
  }
  if (!refused && s.settings.Flag(Kind(), "display_fails", false)) {
    refused = AdError{kErrorDisplayFailed, "The ad failed to display", AdUnitId()};
    std::lock_guard<std::mutex> lock(mutex_);
    phase_ = Phase::Empty;  // the failed ad is used up
  }
  // Begin comes last because it claims the screen, which an ad refused earlier must not do. When
  // Begin says no, the phase stays Ready and the ad can still be shown later.
  if (!refused && !FullScreenAds::Begin())
    refused = AdError{kErrorDisplayFailed, "Another full-screen ad is being shown", AdUnitId()};
  if (refused) {
    DeliverAfter(0, [this, info, error = *refused] { OnAdDisplayFailed.Raise(info, error); });
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    phase_ = Phase::Showing;
  }
  // Both waits count from this call: with the defaults 0.05 and 2, the ad is displayed at 0.05 s
  // and closes at 2.05 s.
  const double open = s.settings.Seconds(Kind(), "open_seconds", 0.05);
  const double up = s.settings.Seconds(Kind(), "show_seconds", 2);
  const bool watched = s.settings.Flag(Kind(), "watched", true);
  const double openAt = RunClock::Now() + open;
  auto self = std::static_pointer_cast<FullScreenAd>(shared_from_this());
  s.runtime.PostAfter(open, [self, info, openAt] {
    AdRecord::Add({detail::kNetwork, self->Kind(), self->AdUnitId(), openAt});
    detail::State().runtime.ToMainThread([self, info] {
      // The impression is raised even when the ad was destroyed while opening; OnAdDisplayed is
      // not.
      detail::State().impression.Raise(detail::MakeImpression(info));
      if (!self->IsDestroyed()) self->OnAdDisplayed.Raise(info);
    });
  });
  // The close is delivered whatever happened to the object meanwhile: the app must get its screen back.
  s.runtime.PostAfter(open + up, [self, info, watched] {
    detail::State().runtime.ToMainThread([self, info, watched] {
      {
        std::lock_guard<std::mutex> lock(self->mutex_);
        if (self->phase_ == Phase::Showing) self->phase_ = Phase::Empty;
      }
      if (self->IsDestroyed()) return;
      // The reward comes before the close, so a close handler can already count on it.
      if (watched) self->Watched(info);
      self->OnAdClosed.Raise(info);
    });
    FullScreenAds::End(detail::State().runtime.Channel());
  });
}

void FullScreenAd::Destroyed() {
  Ad::Destroyed();
  OnAdClosed.Clear();
  OnAdInfoChanged.Clear();
}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string adUnitId) {
  // Key is private to the class, so objects are made here and start out owned by a shared_ptr,
  // which shared_from_this needs.
  return std::make_shared<RewardedAd>(Key{}, std::move(adUnitId));
}

void RewardedAd::Watched(const AdInfo& info) {
  const detail::LevelPlayState& s = detail::State();
  const Reward reward{s.settings.Text(Kind(), "reward_name", "Coins"),
                      static_cast<int>(s.settings.Whole(Kind(), "reward_amount", 1, -1000000000, 1000000000))};
  OnAdRewarded.Raise(info, reward);
}

void RewardedAd::Destroyed() {
  FullScreenAd::Destroyed();
  OnAdRewarded.Clear();
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string adUnitId) {
  return std::make_shared<InterstitialAd>(Key{}, std::move(adUnitId));
}

}  // namespace engine::levelplay
