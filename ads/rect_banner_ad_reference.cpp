/*
 * Keeps one medium-rectangle banner view of the primary ad network and reports its state. A
 * request destroys the old view, makes a new one, attaches its handlers and then loads it hidden;
 * showing it is a separate call. SDK events are handed to the main thread, where they find this
 * object again through a reference to the owning manager and are dropped if the manager is gone.
 * Bind therefore has to come before a request, since the handlers copy that reference when they
 * are attached.
 */
#include "ads/rect_banner_ad_reference.h"

#include "ads/ad_revenue.h"
#include "ads/admob_main_thread.h"
#include "ads/admob_manager.h"
#include "platform/engine/debug.h"

namespace game {
namespace {

using engine::admob::AdError;
using engine::admob::BannerView;

RectBannerAdReference* RectOf(const RefBase& owner) {
  // The cast is unchecked, so the reference must have been made from an AdmobManager, as Bind's
  // parameter ensures. The rectangle is a member of that manager and lives as long as it does.
  auto* manager = static_cast<AdmobManager*>(owner.GetObject());
  return manager ? &manager->rectBannerReference : nullptr;
}

// A handler of the rectangle's view that runs on the main thread while the
// manager lives.
template <class... Args, class Handler>
auto OnRect(const RefBase& owner, Handler handler) {
  return AdmobMainThread::Deliver<Args...>([owner, handler](const Args&... args) {
    if (RectBannerAdReference* rect = RectOf(owner)) handler(*rect, args...);
  });
}

}  // namespace

void RectBannerAdReference::Describe(RecordBuilder<RectBannerAdReference>& r) {
  r.Field("rectBannerID", &RectBannerAdReference::rectBannerID);
  r.Field("adPosition", &RectBannerAdReference::adPosition);
  r.Field("enableDebugLogs", &RectBannerAdReference::enableDebugLogs);
}

void RectBannerAdReference::Bind(const AdmobManager* owner) { owner_ = RefBase(owner); }

void RectBannerAdReference::Info(const std::string& line) const {
  if (enableDebugLogs) Debug::Log(line);
}

void RectBannerAdReference::Hide() {
  if (RectBanner) RectBanner->Hide();
  isShowing = false;
}

void RectBannerAdReference::RequestRectBanner() {
  Info("[ADMOB_DEBUG] RectBannerAdReference.RequestRectBanner() called for ID: " + rectBannerID);
  // Tested before the old view is destroyed, so a request without an ID leaves the present view
  // alone.
  if (rectBannerID.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Rect Banner ID is not set!");
    return;
  }
  Info("[ADMOB_DEBUG] Creating RectBannerView with ID: " + rectBannerID);
  // A replaced view left alive could still come on screen and pay unseen.
  DestroyRectBanner();
  RectBanner = BannerView::Create(rectBannerID, engine::admob::AdSize::MediumRectangle(), adPosition);
  BannerView& view = *RectBanner;
  view.OnBannerAdLoaded.Add(OnRect<>(owner_, [](RectBannerAdReference& rect) {
    rect.isLoaded = true;
    rect.Info("[ADMOB_DEBUG] Rect banner ad loaded successfully! ID: " + rect.rectBannerID);
    // A load ends hidden, even if ShowRectBanner was called while it ran; the view then needs
    // another show call.
    rect.Hide();
  }));
  view.OnBannerAdLoadFailed.Add(OnRect<AdError>(owner_, [](RectBannerAdReference& rect, const AdError& error) {
    rect.isLoaded = false;
    Debug::LogError("[ADMOB_DEBUG] Rect banner ad failed to load! ID: " + rect.rectBannerID +
                    ", Error: " + error.ToString());
  }));
  view.OnAdClicked.Add(OnRect<>(owner_, [](RectBannerAdReference& rect) {
    rect.Info("[ADMOB_DEBUG] Rect banner ad clicked! ID: " + rect.rectBannerID);
  }));
  view.OnAdOpened.Add(OnRect<>(owner_, [](RectBannerAdReference& rect) {
    rect.Info("[ADMOB_DEBUG] Rect banner ad opened! ID: " + rect.rectBannerID);
  }));
  view.OnAdClosed.Add(OnRect<>(owner_, [](RectBannerAdReference& rect) {
    rect.Info("[ADMOB_DEBUG] Rect banner ad closed! ID: " + rect.rectBannerID);
  }));
  view.OnAdImpressionRecorded.Add(OnRect<>(owner_, [](RectBannerAdReference& rect) {
    rect.Info("[ADMOB_DEBUG] Rect banner ad impression recorded! ID: " + rect.rectBannerID);
  }));
  // The view holds this handler, so a shared pointer captured here would keep the view alive
  // through itself.
  const std::weak_ptr<BannerView> weak = RectBanner;
  view.OnAdPaid.Add([owner = owner_, weak](const engine::admob::AdValue& value) {
    const auto paying = weak.lock();
    // Read while the view can still be reached; by the time the posted task runs it may have been
    // replaced. If it is gone already, the payment is recorded with an empty response.
    const engine::admob::ResponseInfo response = paying ? paying->GetResponseInfo() : engine::admob::ResponseInfo{};
    AdmobMainThread::Post([owner, value, response] {
      if (RectBannerAdReference* rect = RectOf(owner))
        RecordPaidEvent(PaidFormat::RectBanner, rect->rectBannerID, value, response, rect->enableDebugLogs);
    });
  });
  Info("[ADMOB_DEBUG] Loading rectangular banner ad with request...");
  view.LoadAd(engine::admob::AdRequest{});
  Hide();
}

void RectBannerAdReference::ShowRectBanner() {
  if (!RectBanner) return;
  RectBanner->Show();
  isShowing = true;
}

void RectBannerAdReference::HideRectBanner() {
  if (!RectBanner) {
    Debug::LogWarning("[ADMOB_DEBUG] Rect banner is null!");
    return;
  }
  // The view is kept, so ShowRectBanner can bring it back without a new request.
  Hide();
  Info("[ADMOB_DEBUG] Rect banner ad hidden (destroyed)! ID: " + rectBannerID);
}

void RectBannerAdReference::DestroyRectBanner() {
  if (!RectBanner) return;
  RectBanner->Destroy();
  RectBanner.reset();
  isLoaded = false;
  isShowing = false;
  Info("[ADMOB_DEBUG] Rect banner ad destroyed! ID: " + rectBannerID);
}

void RectBannerAdReference::ReloadRectBanner() {
  Info("[ADMOB_DEBUG] Reloading rect banner ad...");
  // RequestRectBanner would destroy the view itself, but not with an empty ID; this way the old
  // view goes in either case.
  DestroyRectBanner();
  RequestRectBanner();
}

void RectBannerAdReference::SetRectBannerPosition(engine::admob::AdPosition position) {
  if (!RectBanner) {
    Debug::LogWarning("[ADMOB_DEBUG] Rect banner is null! Request banner first.");
    return;
  }
  RectBanner->SetPosition(position);
  // Kept for the next RequestRectBanner, which creates its view at adPosition.
  adPosition = position;
  Info(std::string("[ADMOB_DEBUG] Rect banner position set to: ") + engine::admob::AdPositionName(position));
}

bool RectBannerAdReference::IsRectBannerLoaded() const { return isLoaded && RectBanner; }

bool RectBannerAdReference::IsRectBannerShowing() const { return isShowing && RectBanner; }

std::string RectBannerAdReference::GetRectBannerStatus() const {
  if (!RectBanner) return "Not Initialized";
  // The load is tested before the showing: a view shown while still loading reads "Loading".
  if (!isLoaded) return "Loading";
  return isShowing ? "Loaded and Showing" : "Loaded but Hidden";
}

}  // namespace game
