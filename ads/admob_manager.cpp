#include "ads/admob_manager.h"

#include <stdexcept>
#include <string>
#include "ads/ad_network.h"
#include "analytics/analytics_calls.h"
#include "platform/device/system_info.h"
#include "platform/engine/debug.h"
#include "platform/engine/world.h"

namespace game {

void AdmobManager::Describe(TypeBuilder<AdmobManager>& t) {
  t.Field("rectBannerReference", &AdmobManager::rectBannerReference);
  t.Field("interstitialReferences", &AdmobManager::interstitialReferences);
  t.Field("rewardedVideoAdID", &AdmobManager::rewardedVideoAdID);
  t.Method("ShowInterstitialAd", &AdmobManager::ShowInterstitialAd);
  t.Method("ShowRewardedVideoAd", &AdmobManager::ShowRewardedVideoAd);
  t.Method("Reward", &AdmobManager::Reward);
  t.Method("ShowRectBannerAd", &AdmobManager::ShowRectBannerAd);
  t.Method("HideRectBannerAd", &AdmobManager::HideRectBannerAd);
}

void AdmobManager::Awake() {
  Instance = this;
  const int memory = SystemInfo::systemMemorySize();
  Debug::Log("[ADMOB_DEBUG] Memory size: " + std::to_string(memory) + " MB");
  DontDestroyOnLoad(gameObject());
  memorySize = static_cast<float>(memory);
  Debug::Log("[ADMOB_DEBUG] Memory size stored: " + std::to_string(memory) + " MB");
}

void AdmobManager::ShowInterstitialAd() {
  if (!RemoteSwitch("AllAds")) return;
  ++showCount;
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

void AdmobManager::ShowInterstitialFromNetworks() {
  // No network holds an interstitial, so this request only loads one for the next.
  if (interstitialReferences.size() < 2) throw std::runtime_error("[ADMOB_DEBUG] Interstitial slot 1 is missing");
  Debug::Log("ShowInterstitialAd6");
  interstitialReferences[1].RequestInterstitial();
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

void AdmobManager::ShowRewardedVideoAd() { StartCoroutine(ShowRewardedAd()); }

Routine AdmobManager::ShowRewardedAd() {
  // Real time: the caller sets Option in the same step, before this acts.
  co_await WaitForSecondsRealtime(0.01);
  canShowAd = false;
  CanShowRewarded = true;
  SendEvent("rewarded_gameplay");
  ShowAppopenint = true;
  ShowRewardedFromNetworks();
  co_await WaitForSecondsRealtime(2);
  StartCoroutine(waitforint());
}

void AdmobManager::ShowRewardedFromNetworks() {
  // No network holds a rewarded ad: ask for one; nothing is granted this time.
  RequestRewardedVideoAd();
}

void AdmobManager::RequestRewardedVideoAd() {
  Debug::Log("[ADMOB_DEBUG] RequestRewardedVideoAd() called");
  Debug::Log("[ADMOB_DEBUG] Rewarded Video Ad ID: " + rewardedVideoAdID);
  if (rewardedVideoAdID.empty()) {
    Debug::LogError("[ADMOB_DEBUG] Rewarded Video Ad ID is not set!");
    return;
  }
  Debug::Log("[ADMOB_DEBUG] Creating AdRequest for rewarded video...");
  Debug::Log("[ADMOB_DEBUG] Loading rewarded ad with ID: " + rewardedVideoAdID);
  OnRewardedLoadFailed(kNoAdNetwork);
}

void AdmobManager::OnRewardedLoadFailed(std::string_view error) const {
  Debug::LogError("[ADMOB_DEBUG] Failed to load rewarded ad! ID: " + rewardedVideoAdID +
                  ", Error: " + std::string(error));
}

void AdmobManager::ShowRectBannerAd() {
  if (!initializeOnce) {
    RequestConsentInfoUpdate();
    return;
  }
  if (memorySize < 1000) return;
  // The rectangle has no view yet: this loads one, hidden.
  rectBannerReference.RequestRectBanner();
}

void AdmobManager::HideRectBannerAd() { rectBannerReference.HideRectBanner(); }

void AdmobManager::RequestConsentInfoUpdate() {
  Debug::LogWarning("[ADMOB_DEBUG] Consent information update skipped: " + std::string(kNoAdNetwork));
}

}  // namespace game
