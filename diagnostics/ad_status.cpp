/*
 * Copies the ad manager's state into a plain struct and formats it. Of takes the readings in one
 * go, and the text functions work from those values alone without going back to the manager, so
 * one snapshot can serve a log, a label and button states.
 */
#include "diagnostics/ad_status.h"

#include <cmath>
#include <cstdio>
#include "ads/levelplay_ads_manager.h"
#include "platform/core/number_text.h"

namespace game {
namespace {

std::string Mark(bool on, const char* yes, const char* no) { return std::string(on ? "✅ " : "❌ ") + (on ? yes : no); }

// One decimal, as the panel shows the timer.
std::string OneDecimal(float value) {
  // Infinity and NaN have no decimals to round, so they bypass the fixed format.
  if (!std::isfinite(value)) return engine::ShortestText(value);
  // The largest float has 39 digits before the point; with sign, point, decimal and terminator
  // that makes 43 characters, so 64 is enough.
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

AdStatus AdStatus::Of(const LevelPlayAdsManager& m) {
  AdStatus s;
  s.rewardedReady = m.IsRewardedAdReady();
  s.interstitialReady = m.IsInterstitialAdReady();
  s.bannerReady = m.IsBannerAdReady();
  s.bannerLoaded = m.IsBannerLoaded();
  s.bannerVisible = m.isBannerVisible;
  s.autoRefresh = m.IsBannerAutoRefreshEnabled();
  s.refreshTimer = m.GetBannerRefreshTimer();
  s.refreshInterval = m.GetBannerRefreshInterval();
  return s;
}

std::string ReadyMark(bool ready) { return Mark(ready, "Ready", "Not Ready"); }
std::string YesMark(bool yes) { return Mark(yes, "Yes", "No"); }
std::string EnabledMark(bool enabled) { return Mark(enabled, "Enabled", "Disabled"); }
std::string AvailableMark(bool available) { return Mark(available, "Available", "Not Available"); }

// bannerLoaded is not part of this text. The timer has a fixed decimal while the interval does
// not: 12.34 and 30 give "12.3s / 30s".
std::string StatusText(const AdStatus& s) {
  return "Ad Status:\nRewarded: " + ReadyMark(s.rewardedReady) + "\nInterstitial: " + ReadyMark(s.interstitialReady) +
         "\nBanner: " + AvailableMark(s.bannerReady) + " (Auto-load)\nBanner Visible: " + YesMark(s.bannerVisible) +
         "\nAuto-Refresh: " + EnabledMark(s.autoRefresh) + "\nRefresh Timer: " + OneDecimal(s.refreshTimer) + "s / " +
         engine::ShortestText(engine::FloatAsShortestDouble(s.refreshInterval)) + "s";
}

}  // namespace game
