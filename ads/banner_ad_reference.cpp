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

BannerAdReference* SlotOf(const RefBase& owner, size_t index) {
  auto* manager = static_cast<AdmobManager*>(owner.GetObject());
  if (!manager || index >= manager->bannerReferences.size()) return nullptr;
  return &manager->bannerReferences[index];
}

}  // namespace

void BannerAdReference::Describe(RecordBuilder<BannerAdReference>& r) {
  r.Field("bannerID", &BannerAdReference::bannerID);
  r.Field("adPosition", &BannerAdReference::adPosition);
}

void BannerAdReference::Bind(const AdmobManager* owner, size_t index) {
  owner_ = RefBase(owner);
  index_ = index;
}

void BannerAdReference::RequestBanner() {
  Debug::Log("[ADMOB_DEBUG] BannerAdReference.RequestBanner() called for ID: " + bannerID);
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
  const std::weak_ptr<BannerView> weak = view;
  const RefBase owner = owner_;
  const size_t index = index_;
  view->OnBannerAdLoaded.Add(AdmobMainThread::Deliver<>([owner, index] {
    if (BannerAdReference* slot = SlotOf(owner, index)) slot->OnLoaded();
  }));
  view->OnBannerAdLoadFailed.Add(AdmobMainThread::Deliver<AdError>([owner, index](const AdError& error) {
    if (BannerAdReference* slot = SlotOf(owner, index))
      Debug::LogError("[ADMOB_DEBUG] Banner ad failed to load! ID: " + slot->bannerID + ", Error: " + error.ToString());
  }));
  view->OnAdPaid.Add([owner, index, weak](const engine::admob::AdValue& value) {
    const auto paying = weak.lock();
    const engine::admob::ResponseInfo response = paying ? paying->GetResponseInfo() : engine::admob::ResponseInfo{};
    AdmobMainThread::Post([owner, index, value, response] {
      if (BannerAdReference* slot = SlotOf(owner, index))
        RecordPaidEvent(PaidFormat::Banner, slot->bannerID, value, response);
    });
  });
  Debug::Log("[ADMOB_DEBUG] Loading banner ad with request...");
  view->LoadAd(engine::admob::AdRequest{});
}

void BannerAdReference::OnLoaded() {
  if (Banner) Banner->Show();
  auto* manager = static_cast<AdmobManager*>(owner_.GetObject());
  if (LevelPlayAdsManager* mediation = manager ? manager->levelPlayAdsManager.get() : nullptr)
    mediation->HideBannerAd();
  Debug::Log("[ADMOB_DEBUG] Banner ad loaded successfully! ID: " + bannerID);
}

void BannerAdReference::DestroyBanner() {
  if (!Banner) return;
  Banner->Destroy();
  Banner.reset();
}

}  // namespace game
