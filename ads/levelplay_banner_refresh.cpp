// The banner refresh cycle: every interval of game time the banner on screen
// is switched between the primary network's two adaptive slots and the
// mediation banner, the primary's preferred; a slot counts by holding a view,
// loaded or not.
#include <cmath>
#include <string>
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "ads/levelplay_log.h"
#include "platform/core/number_text.h"
#include "platform/engine/time.h"

namespace game {
namespace {

constexpr float kMinRefreshInterval = 5;  // seconds; the floor of the API, not of scene data
constexpr float kSwitchDelay = 0.5f;      // game seconds from a refresh to its switch

// Whole numbers without decimals, others as short as they read back.
std::string SecondsText(float seconds) { return ShortestText(FloatAsShortestDouble(seconds)); }

void Show(BannerAdReference& slot) {
  if (slot.Banner) slot.Banner->Show();
}
void Hide(BannerAdReference& slot) {
  if (slot.Banner) slot.Banner->Hide();
}

}  // namespace

void LevelPlayAdsManager::Update() {
  if (!enableBannerAutoRefresh) return;
  bannerRefreshTimer += Time::deltaTime();
  if (bannerRefreshTimer >= bannerRefreshInterval) {
    SafeRefreshBannerAd();
    bannerRefreshTimer = 0;
  }
}

void LevelPlayAdsManager::SafeRefreshBannerAd() {
  if (!bannerAd || !isBannerLoaded) {
    LevelPlayLog::Warning("Banner ad is not loaded, cannot refresh safely");
    return;
  }
  LevelPlayLog::Info("Safely refreshing Banner Ad");
  Invoke("ShowNewBannerAd", kSwitchDelay);
  bannerRefreshTimer = 0;
}

void LevelPlayAdsManager::ShowNewBannerAd() {
  AdmobManager* primary = AdmobManager::Instance.get();
  if (!primary || primary->bannerReferences.size() < 2) return;
  BannerAdReference& slot0 = primary->bannerReferences[0];
  BannerAdReference& slot1 = primary->bannerReferences[1];
  const bool mediationUsable = bannerAd && !LevelPlayLog::Destroyed(bannerAd.get(), "Banner", "switch");
  if (slot0.Banner) {
    Show(slot0);
    if (mediationUsable) bannerAd->HideAd();
    Hide(slot1);
    return;
  }
  if (slot1.Banner) {
    Show(slot1);
    if (mediationUsable) bannerAd->HideAd();
    slot0.RequestBanner();
    Hide(slot0);
    return;
  }
  if (!mediationUsable || !isBannerLoaded) return;
  slot0.RequestBanner();
  slot1.RequestBanner();
  bannerAd->ShowAd();
  Hide(slot0);
  Hide(slot1);
}

void LevelPlayAdsManager::EnableBannerAutoRefresh(bool enable) {
  enableBannerAutoRefresh = enable;
  if (!enable) bannerRefreshTimer = 0;
  LevelPlayLog::Info(std::string("Banner auto-refresh ") + (enable ? "enabled" : "disabled"));
}

void LevelPlayAdsManager::SetBannerRefreshInterval(float interval) {
  if (!std::isfinite(interval)) {
    // A refresh that never comes, or one compared against NaN, is no interval.
    LevelPlayLog::Warning("Banner refresh interval " + SecondsText(interval) + " is not a number of seconds; kept " +
                          SecondsText(bannerRefreshInterval));
    return;
  }
  bannerRefreshInterval = interval < kMinRefreshInterval ? kMinRefreshInterval : interval;
  LevelPlayLog::Info("Banner refresh interval set to " + SecondsText(bannerRefreshInterval) + " seconds");
}

}  // namespace game
