/*
 * Creates, loads, shows and destroys the banner view of one slot. A request replaces the view,
 * attaches the handlers and then starts the load; a successful load comes back through the binding
 * to the slot, which shows its view and hides the mediation banner. Handlers carry the binding
 * rather than a slot pointer, so Bind has to run before a request. Paid events go to the revenue
 * record with the slot's ID.
 */
#include "ads/banner_ad_reference.h"

#include "ads/ad_revenue.h"
#include "ads/admob_main_thread.h"
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "platform/engine/debug.h"

namespace game {
namespace {

using engine::admob::AdError;
using engine::admob::BannerView;

BannerAdReference* SlotOf(const SlotBinding& binding) { return binding.Find(&AdmobManager::bannerReferences); }

}  // namespace

void BannerAdReference::Describe(RecordBuilder<BannerAdReference>& r) {
  r.Field("bannerID", &BannerAdReference::bannerID);
  r.Field("adPosition", &BannerAdReference::adPosition);
}

// Handlers copy the binding when they are attached, so a later Bind does not change those already
// on a view.
void BannerAdReference::Bind(const AdmobManager* owner, size_t index) { binding_ = {RefBase(owner), index}; }

void BannerAdReference::RequestBanner() {
  Debug::Log("[ADMOB_DEBUG] BannerAdReference.RequestBanner() called for ID: " + bannerID);
  // Tested before the old view is destroyed, so a missing ID leaves the current banner in place.
  if (bannerID.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Banner ID is not set!");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Creating BannerView with ID: " + bannerID);
  // A replaced view left alive would stay on screen and go on paying unseen.
  DestroyBanner();
  const auto view = BannerView::Create(
      bannerID, engine::admob::AdSize::AnchoredAdaptiveForCurrentOrientation(engine::admob::AdSize::kFullWidth),
      adPosition);
  Banner = view;
  // The view holds its handlers, so a shared pointer captured in them would keep the view alive in
  // a cycle.
  const std::weak_ptr<BannerView> weak = view;
  const SlotBinding binding = binding_;
  view->OnBannerAdLoaded.Add(AdmobMainThread::Deliver<>([binding] {
    if (BannerAdReference* slot = SlotOf(binding)) slot->OnLoaded();
  }));
  view->OnBannerAdLoadFailed.Add(AdmobMainThread::Deliver<AdError>([binding](const AdError& error) {
    if (BannerAdReference* slot = SlotOf(binding))
      Debug::LogError("[ADMOB_DEBUG] Banner ad failed to load! ID: " + slot->bannerID + ", Error: " + error.ToString());
  }));
  view->OnAdPaid.Add([binding, weak](const engine::admob::AdValue& value) {
    const auto paying = weak.lock();
    // Read while the event is raised, because the view may be gone when the posted task runs.
    const engine::admob::ResponseInfo response = paying ? paying->GetResponseInfo() : engine::admob::ResponseInfo{};
    AdmobMainThread::Post([binding, value, response] {
      if (BannerAdReference* slot = SlotOf(binding))
        RecordPaidEvent(PaidFormat::Banner, slot->bannerID, value, response);
    });
  });
  Debug::Log("[ADMOB_DEBUG] Loading banner ad with request...");
  // Loading comes last, so the handlers are in place before any result can arrive.
  view->LoadAd(engine::admob::AdRequest{});
}

void BannerAdReference::OnLoaded() {
  if (Banner) Banner->Show();
  // The binding keeps an untyped reference; the cast holds because Bind accepts only an
  // AdmobManager.
  auto* manager = static_cast<AdmobManager*>(binding_.owner.GetObject());
  if (LevelPlayAdsManager* mediation = manager ? manager->levelPlayAdsManager.get() : nullptr)
    mediation->HideBannerAd();
  Debug::Log("[ADMOB_DEBUG] Banner ad loaded successfully! ID: " + bannerID);
}

// Does nothing on an empty slot, so RequestBanner can call it before the first view exists.
void BannerAdReference::DestroyBanner() {
  if (!Banner) return;
  Banner->Destroy();
  Banner.reset();
}

}  // namespace game
