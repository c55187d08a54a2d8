/*
 * Runs a banner through loading, showing, hiding and clicking. Loaded and ShowAd both lead to
 * Display, which puts the banner on screen only if it is loaded, wanted and not already there. The
 * mutex guards those three flags and is let go before events are raised.
 */
#include "platform/levelplay_sdk/banner_ad.h"

#include <utility>

#include "platform/engine/run_clock.h"
#include "platform/levelplay_sdk/levelplay_state.h"
#include "platform/sdk/ad_record.h"

namespace engine::levelplay {

namespace {
constexpr const char* kBanner = "banner";
}

// The constructor is public so that make_shared can reach it, but its private Key keeps other code
// coming through here.
std::shared_ptr<BannerAd> BannerAd::Create(std::string adUnitId, BannerConfig config) {
  return std::make_shared<BannerAd>(Key{}, std::move(adUnitId), std::move(config));
}

// wanted_ reads config_ rather than the parameter, which has been moved from by then; this relies
// on config_ being declared first.
BannerAd::BannerAd(Key, std::string adUnitId, BannerConfig config)
    : Ad(kBanner, std::move(adUnitId)), config_(std::move(config)), wanted_(config_.displayOnLoad) {}

void BannerAd::Loaded(const AdInfo& info, bool) {
  bool display = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    loaded_ = true;
    // A reload counts as a new ad, so Display runs in full again and raises another impression.
    onScreen_ = false;
    display = wanted_;
  }
  // Raised without the lock, since a handler may call HideAd or IsLoaded and the mutex is not
  // recursive. If it hides the banner, Display finds wanted_ false and returns.
  OnAdLoaded.Raise(info);
  if (display) Display(info);
}

void BannerAd::Display(const AdInfo& info) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked again because ShowAd gets here after a delay: the banner may have been hidden
    // meanwhile, or an earlier of two ShowAd calls may have displayed it.
    if (!loaded_ || !wanted_ || onScreen_) return;
  }
  if (detail::State().settings.Flag(kBanner, "display_fails", false)) {
    OnAdDisplayFailed.Raise(info, AdError{kErrorDisplayFailed, "The banner failed to display", AdUnitId()});
    // onScreen_ stays false and wanted_ stays true, so the next load or ShowAd tries again.
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    onScreen_ = true;
  }
  AdRecord::Add({detail::kNetwork, kBanner, AdUnitId(), RunClock::Now()});
  detail::State().impression.Raise(detail::MakeImpression(info));
  OnAdDisplayed.Raise(info);
}

void BannerAd::ShowAd() {
  if (!Usable("ShowAd")) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    wanted_ = true;
    if (!loaded_ || onScreen_) return;  // a banner still loading shows once it has loaded
  }
  const AdInfo info = detail::MakeAdInfo(kBanner, AdUnitId(), config_.placementName);
  DeliverAfter(detail::State().settings.Seconds(kBanner, "open_seconds", 0.05), [this, info] { Display(info); });
}

void BannerAd::HideAd() {
  if (!Usable("HideAd")) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // loaded_ is kept, so a later ShowAd can display the same ad without another load.
  wanted_ = false;
  onScreen_ = false;
}

bool BannerAd::IsLoaded() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return loaded_;
}

bool BannerAd::IsOnScreen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return onScreen_;
}

void BannerAd::Click() {
  if (!Usable("Click") || !IsOnScreen()) return;
  const detail::LevelPlayState& s = detail::State();
  const AdInfo info = detail::MakeAdInfo(kBanner, AdUnitId(), config_.placementName);
  if (s.settings.Flag(kBanner, "click_leaves_app", false)) {
    DeliverAfter(0, [this, info] {
      OnAdClicked.Raise(info);
      OnAdLeftApplication.Raise(info);
    });
    return;
  }
  DeliverAfter(0, [this, info] {
    OnAdClicked.Raise(info);
    OnAdExpanded.Raise(info);
  });
  DeliverAfter(s.settings.Seconds(kBanner, "expanded_seconds", 1), [this, info] { OnAdCollapsed.Raise(info); });
}

void BannerAd::Destroyed() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    onScreen_ = false;
    loaded_ = false;
  }
  Ad::Destroyed();
  OnAdCollapsed.Clear();
  OnAdExpanded.Clear();
  OnAdLeftApplication.Clear();
}

}  // namespace engine::levelplay
