// Every interstitial the game asks for: the remote switch, the counters and
// reports, the interval timer's restart, and the choice of network and slot.
#include <stdexcept>
#include <string>
#include "ads/ad_timer.h"
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "analytics/analytics_calls.h"
#include "platform/engine/debug.h"

namespace game {

void AdmobManager::ShowInterstitialAd() {
  if (!RemoteSwitch("AllAds")) return;
  BindSlots();
  ++showCount;
  // The interval timer fills only the gaps between other requests.
  if (AdTimer* timer = AdTimer::instance.get()) timer->timer = timer->adInterval;
  SendEvent("ShowInterstitialAd_" + std::to_string(showCount));
  rectBannerReference.HideRectBanner();
  try {
    ishowingint = true;
    ShowInterstitialFromNetworks();
  } catch (const std::exception& e) {
    Debug::Log(e.what(), this);
    ishowingint = false;
  }
  StartCoroutine(waitforint());
  if (!intcounting) {
    StartCoroutine(WaitForShowInt());
    SendEvent("ShowInterstitialAd");
  }
}

InterstitialReference& AdmobManager::InterstitialSlot(size_t index) {
  if (index >= interstitialReferences.size())
    throw std::out_of_range("[ADMOB_DEBUG] Interstitial slot " + std::to_string(index) + " is missing");
  return interstitialReferences[index];
}

void AdmobManager::ShowInterstitialFromNetworks() {
  LevelPlayAdsManager* mediation = levelPlayAdsManager.get();
  if (!mediation) throw std::runtime_error("[ADMOB_DEBUG] The mediation ad manager is not linked");
  // The mediation network serves whenever it holds an interstitial object, ready or not.
  if (mediation->interstitialAd) {
    mediation->ShowInterstitialAd();
    ShowAppopenint = true;
  } else if (InterstitialSlot(0).Interstitial) {
    ShowAppopenint = true;
    Debug::Log("ShowInterstitialAd4");
    InterstitialSlot(0).ShowInterstitial();
  } else if (InterstitialSlot(1).Interstitial) {
    InterstitialSlot(0).RequestInterstitial();
    ShowAppopenint = true;
    InterstitialSlot(1).ShowInterstitial();
    Debug::Log("ShowInterstitialAd5");
  } else {
    // Nothing to show this time: load one for the next request.
    Debug::Log("ShowInterstitialAd6");
    InterstitialSlot(1).RequestInterstitial();
  }
}

Routine AdmobManager::waitforint() {
  co_await WaitForSeconds(3);
  ShowAppopenint = false;
}

Routine AdmobManager::WaitForShowInt() {
  intcounting = true;
  co_await WaitForSecondsRealtime(5);
  intcounting = false;
}

void AdmobManager::RequestInterstitialAd() {
  BindSlots();
  Debug::Log("[ADMOB_DEBUG] RequestInterstitialAd() called");
  Debug::Log("[ADMOB_DEBUG] Interstitial references count: " + std::to_string(interstitialReferences.size()));
  if (interstitialReferences.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Interstitial references array is null or empty!");
    return;
  }
  for (InterstitialReference& slot : interstitialReferences) {
    Debug::Log("[ADMOB_DEBUG] Requesting interstitial ad, ID: " + slot.interstitialId);
    slot.RequestInterstitial();
  }
}

void AdmobManager::ResetInterstitialFlag() {
  ishowingint = false;
  Debug::Log("[ADMOB_DEBUG] Interstitial ad flag reset");
}

}  // namespace game
