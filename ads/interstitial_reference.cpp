/*
 * Runs the load, show, close and reload cycle of one interstitial slot. A completed load stores
 * the ad and attaches its handlers, which find the slot again through its binding; closing the ad
 * requests the next one and counts the close. The unit ID, the on-screen flag and the counter are
 * taken from the current AdmobManager::Instance, while callbacks go to the manager that the slot
 * is bound to, and the two can differ once another manager has taken over.
 */
#include "ads/interstitial_reference.h"

#include "ads/ad_revenue.h"
#include "ads/admob_load.h"
#include "ads/admob_main_thread.h"
#include "ads/admob_manager.h"
#include "analytics/analytics_calls.h"
#include "platform/engine/debug.h"

namespace game {
namespace {

using engine::admob::AdError;
using engine::admob::InterstitialAd;

// The slot a callback belongs to, while its manager lives.
InterstitialReference* SlotOf(const SlotBinding& binding) {
  return binding.Find(&AdmobManager::interstitialReferences);
}

// Without a current manager the change is dropped.
void SetShowing(bool showing) {
  if (AdmobManager* manager = AdmobManager::Instance.get()) manager->ishowingint = showing;
}

}  // namespace

void InterstitialReference::Describe(RecordBuilder<InterstitialReference>& r) {
  r.Field("interstitialId", &InterstitialReference::interstitialId);
}

void InterstitialReference::Bind(const AdmobManager* owner, size_t index) { binding_ = {RefBase(owner), index}; }

void InterstitialReference::RequestInterstitial() {
  AdmobManager* manager = AdmobManager::Instance.get();
  if (!manager || manager->interstitialReferences.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Interstitial references array is null or empty!");
    return;
  }
  // Slot 0's ID replaces this slot's own: if slot 0 holds "A" and slot 1 holds "B", a request on
  // slot 1 stores and loads "A".
  interstitialId = manager->interstitialReferences.front().interstitialId;
  Debug::Log("[ADMOB_DEBUG] InterstitialReference.RequestInterstitial() called for ID: " + interstitialId);
  if (interstitialId.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Interstitial ID is not set!");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Creating AdRequest for interstitial...");
  Debug::Log("[ADMOB_DEBUG] Loading interstitial ad with ID: " + interstitialId);
  // The held ad is not touched here; only a successful load replaces it, in OnLoaded.
  InterstitialAd::Load(
      interstitialId, engine::admob::AdRequest{},
      DeliverAdmobLoad<InterstitialAd>("interstitial", interstitialId, [binding = binding_] { return SlotOf(binding); },
                                       [](InterstitialReference& slot, const auto& ad) { slot.OnLoaded(ad); }));
}

void InterstitialReference::OnLoaded(const std::shared_ptr<InterstitialAd>& ad) {
  Debug::Log("[ADMOB_DEBUG] Interstitial ad loaded successfully! ID: " + interstitialId);
  Interstitial = ad;
  // The handlers hold the ad weakly: the ad holds them.
  const std::weak_ptr<InterstitialAd> weak = ad;
  const SlotBinding binding = binding_;
  // Handlers belong to one ad object, so they are attached anew after each load.
  ad->OnAdOpened.Add(AdmobMainThread::Deliver<>([binding] {
    InterstitialReference* slot = SlotOf(binding);
    if (!slot) return;
    Debug::Log("[ADMOB_DEBUG] Interstitial ad opened! ID: " + slot->interstitialId);
    SetShowing(true);
  }));
  ad->OnAdClosed.Add(AdmobMainThread::Deliver<>([binding, weak] {
    if (InterstitialReference* slot = SlotOf(binding)) slot->OnClosed(weak);
  }));
  ad->OnAdFailedToShow.Add(AdmobMainThread::Deliver<AdError>([binding, weak](const AdError& error) {
    if (InterstitialReference* slot = SlotOf(binding)) slot->OnFailedToShow(weak, error);
  }));
  ad->OnAdPaid.Add([binding, weak](const engine::admob::AdValue& value) {
    // The response is the paying ad's, read while it raises the event.
    const std::shared_ptr<InterstitialAd> paying = weak.lock();
    const engine::admob::ResponseInfo response = paying ? paying->GetResponseInfo() : engine::admob::ResponseInfo{};
    AdmobMainThread::Post([binding, value, response] {
      if (InterstitialReference* slot = SlotOf(binding))
        RecordPaidEvent(PaidFormat::Interstitial, slot->interstitialId, value, response);
    });
  });
}

// The next load is requested while the closed ad is still held. Forget runs last and compares ads,
// so an ad that has arrived in the meantime is kept.
void InterstitialReference::OnClosed(const std::weak_ptr<InterstitialAd>& ad) {
  RequestInterstitial();
  Debug::Log("[ADMOB_DEBUG] Interstitial ad closed! ID: " + interstitialId);
  if (AdmobManager* manager = AdmobManager::Instance.get()) {
    manager->ishowingint = false;
    ++manager->admobIntCount;
    // The count is raised first, so the first close in a run sends "admobIntCount1" and the second
    // "admobIntCount2".
    SendEvent("admobIntCount" + std::to_string(manager->admobIntCount));
  }
  Forget(ad);
}

// Unlike a close, a failed show neither raises the count nor requests another ad.
void InterstitialReference::OnFailedToShow(const std::weak_ptr<InterstitialAd>& ad, const AdError& error) {
  Debug::LogError("[ADMOB_DEBUG] Interstitial ad failed to show! ID: " + interstitialId +
                  ", Error: " + error.ToString());
  SetShowing(false);
  Forget(ad);
}

// If the ad no longer exists, lock gives null, which matches only a slot that is already empty, so
// a newer ad stays.
void InterstitialReference::Forget(const std::weak_ptr<InterstitialAd>& ad) {
  // An ad that a later load has already replaced is not this slot's to drop.
  if (Interstitial == ad.lock()) Interstitial.reset();
}

void InterstitialReference::ShowInterstitial() {
  if (Interstitial && Interstitial->CanShowAd()) {
    // Set before Show, so the flag already holds in the time until the opened callback arrives; a
    // failed show clears it again.
    SetShowing(true);
    Interstitial->Show();
    return;
  }
  Debug::LogWarning("Interstitial ad is not ready to show!");
  // No load is started on this path, and an ad that is held but cannot be shown stays in the slot.
  SetShowing(false);
}

}  // namespace game
