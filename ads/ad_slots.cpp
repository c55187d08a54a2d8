/*
 * Takes load requests for the rectangle and interstitial slots as far as their failure handlers. A
 * request logs its steps, stops with an error when the unit identifier is empty, and otherwise
 * ends in OnLoadFailed before it returns. No ad object is held here, so hiding only logs a
 * warning.
 */
#include "ads/ad_slots.h"

#include <stdexcept>
#include "ads/ad_network.h"
#include "ads/admob_manager.h"
#include "platform/engine/debug.h"

namespace game {

void RectBannerAdReference::Describe(RecordBuilder<RectBannerAdReference>& r) {
  r.Field("rectBannerID", &RectBannerAdReference::rectBannerID);
  r.Field("adPosition", &RectBannerAdReference::adPosition);
  r.Field("enableDebugLogs", &RectBannerAdReference::enableDebugLogs);
}

void RectBannerAdReference::Info(const std::string& line) const {
  if (enableDebugLogs) Debug::Log(line);
}

void RectBannerAdReference::RequestRectBanner() {
  Info("[ADMOB_DEBUG] RectBannerAdReference.RequestRectBanner() called for ID: " + rectBannerID);
  if (rectBannerID.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Rect Banner ID is not set!");
    return;
  }
  Info("[ADMOB_DEBUG] Creating RectBannerView with ID: " + rectBannerID);
  Info("[ADMOB_DEBUG] Loading rectangular banner ad with request...");
  // OnLoadFailed clears only isLoaded, so isShowing is cleared here. The return for an empty
  // identifier above leaves both flags as they were.
  isShowing = false;
  OnLoadFailed(kNoAdNetwork);
}

void RectBannerAdReference::OnLoadFailed(std::string_view error) {
  isLoaded = false;
  Debug::LogError("[ADMOB_DEBUG] Rect banner ad failed to load! ID: " + rectBannerID +
                  ", Error: " + std::string(error));
}

void RectBannerAdReference::HideRectBanner() {
  // Without a view there is nothing to hide.
  Debug::LogWarning("[ADMOB_DEBUG] Rect banner is null!");
}

void InterstitialReference::Describe(RecordBuilder<InterstitialReference>& r) {
  r.Field("interstitialId", &InterstitialReference::interstitialId);
}

// Reads the slots through the shared manager instance, which the manager sets in its Awake, so no
// request may come before that.
void InterstitialReference::RequestInterstitial() {
  const auto& slots = AdmobManager::Instance->interstitialReferences;
  // Must come before front(), which is undefined on an empty vector.
  if (slots.empty()) throw std::runtime_error("[ADMOB_DEBUG] Interstitial references array is null or empty!");
  // With units A and B in slots 0 and 1, a request on slot 1 turns its B into A, and the log lines
  // then name A.
  interstitialId = slots.front().interstitialId;
  Debug::Log("[ADMOB_DEBUG] InterstitialReference.RequestInterstitial() called for ID: " + interstitialId);
  if (interstitialId.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Interstitial ID is not set!");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Creating AdRequest for interstitial...");
  Debug::Log("[ADMOB_DEBUG] Loading interstitial ad with ID: " + interstitialId);
  OnLoadFailed(kNoAdNetwork);
}

void InterstitialReference::OnLoadFailed(std::string_view error) const {
  Debug::LogError("[ADMOB_DEBUG] Failed to load interstitial ad! ID: " + interstitialId +
                  ", Error: " + std::string(error));
}

}  // namespace game
