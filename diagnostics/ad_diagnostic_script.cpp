/*
 * Logs a periodic report on the ad manager and offers test calls that show or hide ads. Start
 * validates the interval, looks up the manager and makes the first report; Update adds up game
 * time and makes the later ones. The reference stored by Start is what Update, the report and the
 * test calls all depend on, and each checks it before use.
 */
#include "diagnostics/ad_diagnostic_script.h"

#include <cmath>
#include "diagnostics/ad_config_check.h"
#include "diagnostics/ad_status.h"
#include "diagnostics/network_line.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace game {

// The strings are the names by which the editor reaches these members, so renaming a C++ method
// need not change its string. The private helpers are left out.
void AdDiagnosticScript::Describe(TypeBuilder<AdDiagnosticScript>& t) {
  t.Field("enableDiagnostics", &AdDiagnosticScript::enableDiagnostics);
  t.Field("diagnosticInterval", &AdDiagnosticScript::diagnosticInterval);
  t.Method("RunDiagnostics", &AdDiagnosticScript::RunDiagnostics);
  t.Method("RunDiagnosticsNow", &AdDiagnosticScript::RunDiagnosticsNow);
  t.Method("TestShowRewardedAd", &AdDiagnosticScript::TestShowRewardedAd);
  t.Method("TestShowInterstitialAd", &AdDiagnosticScript::TestShowInterstitialAd);
  t.Method("TestShowBannerAd", &AdDiagnosticScript::TestShowBannerAd);
  t.Method("TestHideBannerAd", &AdDiagnosticScript::TestHideBannerAd);
}

// With enableDiagnostics off, this returns before the lookup and adsManager stays as it was, so
// setting the flag later is not enough for Update to report.
void AdDiagnosticScript::Start() {
  if (!enableDiagnostics) return;
  // An interval of 0 or less would report in every frame, NaN never.
  if (!(std::isfinite(diagnosticInterval) && diagnosticInterval > 0)) {
    Debug::LogWarning("AdDiagnosticScript: diagnosticInterval is not a positive number of seconds; using 10", this);
    // Written back to the field, since Update compares against it with no check of its own.
    // Infinity is replaced too: the timer would never reach it.
    diagnosticInterval = kDefaultInterval;
  }
  adsManager = FindObjectOfType<LevelPlayAdsManager>();
  if (!adsManager) {
    Debug::LogError("❌ AdDiagnosticScript: LevelPlayAdsManager not found in scene!", this);
    return;
  }
  Debug::Log("🔍 AdDiagnosticScript: Starting ad diagnostics...", this);
  // The timer is still 0 here, so the next report follows one full interval after this one.
  RunDiagnostics();
}

void AdDiagnosticScript::Update() {
  if (!enableDiagnostics || !adsManager) return;
  diagnosticTimer += Time::deltaTime();
  if (diagnosticTimer >= diagnosticInterval) {
    RunDiagnostics();
    // The overshoot is dropped, not carried over: with an interval of 10, a report at 10.02
    // restarts the count from 0. Reports run from the menu leave the timer alone.
    diagnosticTimer = 0;
  }
}

// Can be called by name before Start or without a manager; then only the header and the error are
// logged, and the configuration and network checks are skipped.
void AdDiagnosticScript::RunDiagnostics() {
  Debug::Log("=== 🔍 AD DIAGNOSTICS ===");
  LevelPlayAdsManager* manager = adsManager.get();
  if (!manager) {
    Debug::LogError("❌ LevelPlayAdsManager is null!", this);
    return;
  }
  const AdStatus s = AdStatus::Of(*manager);
  Debug::Log("📊 Ad Status:");
  Debug::Log("   Rewarded Ad: " + ReadyMark(s.rewardedReady));
  Debug::Log("   Interstitial Ad: " + ReadyMark(s.interstitialReady));
  Debug::Log("   Banner Ad: " + ReadyMark(s.bannerReady));
  Debug::Log("   Banner Loaded: " + YesMark(s.bannerLoaded));
  Debug::Log("   Banner Visible: " + YesMark(s.bannerVisible));
  Debug::Log("   Banner Auto-Refresh: " + EnabledMark(s.autoRefresh));
  CheckConfiguration();
  CheckNetworkConnectivity();
  Debug::Log("=== END DIAGNOSTICS ===");
}

void AdDiagnosticScript::CheckConfiguration() { LogShortConfigCheck(AdCredentials::Current()); }

void AdDiagnosticScript::CheckNetworkConnectivity() { LogNetworkCheck(); }

// Null means nothing was logged and nothing may be called, so each test method needs just this one
// check. enableDiagnostics is not consulted.
LevelPlayAdsManager* AdDiagnosticScript::ForTest(const char* line) {
  LevelPlayAdsManager* manager = adsManager.get();
  if (manager) Debug::Log(line, this);
  return manager;
}

void AdDiagnosticScript::TestShowRewardedAd() {
  if (auto* m = ForTest("🧪 Testing Rewarded Ad...")) m->ShowRewardedAd();
}
void AdDiagnosticScript::TestShowInterstitialAd() {
  if (auto* m = ForTest("🧪 Testing Interstitial Ad...")) m->ShowInterstitialAd();
}
void AdDiagnosticScript::TestShowBannerAd() {
  if (auto* m = ForTest("🧪 Testing Banner Ad...")) m->ShowBannerAd();
}
void AdDiagnosticScript::TestHideBannerAd() {
  if (auto* m = ForTest("🧪 Testing Hide Banner Ad...")) m->HideBannerAd();
}

}  // namespace game
