// The primary ad manager's banner operations: the two adaptive slots, loaded
// one after the other at start-up, and the medium rectangle, loaded hidden
// and shown only on request on devices with enough memory.
#include <string>
#include "ads/admob_manager.h"
#include "platform/engine/debug.h"

namespace game {
namespace {
// The rectangle is shown only on devices with at least this much memory.
constexpr float kRectBannerMemoryMb = 1000;
constexpr double kBannerSlotSpacing = 10;  // game seconds between the slots' requests
}  // namespace

void AdmobManager::RequestBannerAd() {
  Debug::Log("[ADMOB_DEBUG] RequestBannerAd() called");
  StartCoroutine(LoadNextBannerAd());
}

Routine AdmobManager::LoadNextBannerAd() {
  BindSlots();
  Debug::Log("[ADMOB_DEBUG] LoadNextBannerAd() called");
  Debug::Log("[ADMOB_DEBUG] Banner references count: " + std::to_string(bannerReferences.size()));
  if (bannerReferences.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Banner references array is null or empty!");
    co_return;
  }
  Debug::Log("[ADMOB_DEBUG] Requesting banner ad for index 0, ID: " + bannerReferences.front().bannerID);
  for (size_t i = 0; i < bannerReferences.size(); ++i) {
    Debug::Log("[ADMOB_DEBUG] Requesting banner ad, ID: " + bannerReferences[i].bannerID);
    bannerReferences[i].RequestBanner();
    co_await WaitForSeconds(kBannerSlotSpacing);
  }
}

void AdmobManager::HideAdaptiveBanner() {
  for (size_t i = 0; i < 2 && i < bannerReferences.size(); ++i) {
    BannerAdReference& slot = bannerReferences[i];
    if (!slot.Banner) continue;
    slot.Banner->Hide();
    // A dropped view left alive would go on loading and paying unseen.
    slot.DestroyBanner();
  }
}

void AdmobManager::RequestRectBannerAd() {
  BindSlots();
  rectBannerReference.RequestRectBanner();
}

void AdmobManager::ShowRectBannerAd() {
  if (!initializeOnce) {
    RequestConsentInfoUpdate();
    return;
  }
  if (memorySize < kRectBannerMemoryMb) return;
  BindSlots();
  if (rectBannerReference.RectBanner)
    rectBannerReference.ShowRectBanner();
  else
    rectBannerReference.RequestRectBanner();  // loads it hidden; nothing shows on this call
}

void AdmobManager::HideRectBannerAd() { rectBannerReference.HideRectBanner(); }

}  // namespace game
