/*
 * Runs a banner's life as calls that check the view, change its flags under the mutex and post
 * delayed work to the runtime. The posted tasks hold the view by shared pointer and check on
 * arrival whether their load is still the current one. Loading and showing meet in Appear, which
 * records the ad and pays. Events are raised after the mutex is released, because a handler may
 * call back into the view and lock it again.
 */
#include "platform/admob_sdk/banner_view.h"

#include <utility>

#include "platform/admob_sdk/admob_state.h"
#include "platform/core/log.h"
#include "platform/engine/run_clock.h"
#include "platform/sdk/ad_record.h"

namespace engine::admob {

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  // The private Key lets make_shared reach the constructor while keeping outsiders to Create; the
  // tasks need the shared ownership. The generation ties the view to the runtime as it is now.
  return std::make_shared<BannerView>(Key{}, std::move(adUnitId), size, position,
                                      detail::State().runtime.Generation());
}

BannerView::BannerView(Key, std::string adUnitId, AdSize size, AdPosition position, uint64_t generation)
    : adUnitId_(std::move(adUnitId)), size_(size), generation_(generation), position_(position) {}

const char* BannerView::Kind() const {
  return size_.type == AdSize::Type::MediumRectangle ? kShownRectBanner : kShownBanner;
}

// Locks mutex_ itself, so it must be called before the caller takes that lock; the mutex is not
// recursive.
bool BannerView::Usable(const char* call) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!destroyed_ && generation_ == detail::State().runtime.Generation()) return true;
  Log::Warning(std::string("Ad SDK: ") + call + " on a " + (destroyed_ ? "destroyed" : "reset") + " banner view (" +
               adUnitId_ + "); ignored");
  return false;
}

void BannerView::LoadAd(const AdRequest&) {
  if (!Usable("LoadAd")) return;
  detail::AdmobState& s = detail::State();
  // Settled at the call, so a connection lost during the wait does not change this load's result.
  const std::optional<AdError> outcome = detail::LoadOutcome(Kind(), adUnitId_);
  uint64_t load = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // After a second LoadAd load_ is 2, and the first completion, carrying 1, returns without an
    // event.
    load = ++load_;
  }
  s.runtime.PostAfter(s.settings.Seconds(Kind(), "load_seconds", 0.5), [self = shared_from_this(), load, outcome] {
    // Taken before mutex_ is locked, so the two locks are never nested here; a load that is then
    // dropped still uses up a number.
    const ResponseInfo response = outcome ? ResponseInfo{} : detail::NextResponseInfo(self->Kind());
    {
      std::lock_guard<std::mutex> lock(self->mutex_);
      if (self->destroyed_ || load != self->load_ || self->generation_ != detail::State().runtime.Generation()) return;
      // A failure also ends the previous ad's time on screen, while response_ keeps its earlier
      // value.
      self->loaded_ = !outcome;
      if (!outcome) {
        self->appeared_ = false;
        self->impressed_ = false;
        self->response_ = response;
      }
    }
    if (outcome) {
      detail::Raise([self, error = *outcome] { self->OnBannerAdLoadFailed.Raise(error); });
      return;
    }
    // Raised ahead of Appear, so the loaded event precedes the impression and paid events.
    detail::Raise([self] { self->OnBannerAdLoaded.Raise(); });
    self->Appear(load);
  });
}

void BannerView::Appear(uint64_t load) {
  bool impression = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Both a finished load and a delayed Show can get here for the same load; the first sets
    // appeared_ and the other stops.
    if (destroyed_ || load != load_ || !loaded_ || !visible_ || appeared_) return;
    appeared_ = true;
    // Load, Hide, Show gives two records of shown ads but one impression and one payment, since
    // Hide leaves impressed_ set.
    impression = !impressed_;
    impressed_ = true;
  }
  AdRecord::Add({detail::kNetwork, Kind(), adUnitId_, RunClock::Now()});
  if (!impression) return;
  const AdValue value = detail::Revenue(Kind());
  detail::Raise([self = shared_from_this(), value] {
    self->OnAdImpressionRecorded.Raise();
    self->OnAdPaid.Raise(value);
  });
}

void BannerView::Show() {
  if (!Usable("Show")) return;
  uint64_t load = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    visible_ = true;
    // With nothing loaded yet, the finishing load calls Appear itself and finds visible_ set.
    if (!loaded_ || appeared_) return;
    load = load_;
  }
  detail::AdmobState& s = detail::State();
  s.runtime.PostAfter(s.settings.Seconds(Kind(), "open_seconds", 0.05),
                      [self = shared_from_this(), load] { self->Appear(load); });
}

void BannerView::Hide() {
  if (!Usable("Hide")) return;
  std::lock_guard<std::mutex> lock(mutex_);
  visible_ = false;
  // Lets the next Show count as a new appearance.
  appeared_ = false;
}

void BannerView::SetPosition(AdPosition position) {
  if (!Usable("SetPosition")) return;
  std::lock_guard<std::mutex> lock(mutex_);
  position_ = position;
}

void BannerView::Destroy() {
  if (!Usable("Destroy")) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    destroyed_ = true;
    visible_ = false;
    loaded_ = false;
  }
  // Tasks still waiting keep the view alive, so its handlers are dropped here rather than left to
  // the destructor.
  OnBannerAdLoaded.Clear();
  OnBannerAdLoadFailed.Clear();
  OnAdClicked.Clear();
  OnAdOpened.Clear();
  OnAdClosed.Clear();
  OnAdImpressionRecorded.Clear();
  OnAdPaid.Clear();
}

void BannerView::Click() {
  if (!Usable("Click") || !IsOnScreen()) return;
  detail::AdmobState& s = detail::State();
  auto self = shared_from_this();
  // Clicked and opened go out in one task to keep their order; closed follows after its own delay,
  // unless the view was destroyed by then.
  s.runtime.Post([self] {
    detail::Raise([self] {
      self->OnAdClicked.Raise();
      self->OnAdOpened.Raise();
    });
  });
  s.runtime.PostAfter(s.settings.Seconds(Kind(), "expanded_seconds", 1), [self] {
    if (!self->IsDestroyed()) detail::Raise([self] { self->OnAdClosed.Raise(); });
  });
}

AdPosition BannerView::Position() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return position_;
}

bool BannerView::IsLoaded() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return loaded_;
}

bool BannerView::IsVisible() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return visible_;
}

bool BannerView::IsOnScreen() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Reads the three flags under one lock, as the worker may change loaded_ between separate calls.
  return loaded_ && visible_ && !destroyed_;
}

bool BannerView::IsDestroyed() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return destroyed_;
}

ResponseInfo BannerView::GetResponseInfo() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return response_;
}

}  // namespace engine::admob
