/*
 * Connects a panel of test buttons to the ad manager and shows the outcome in a text field and the
 * log. Start finds the manager and binds the buttons; the show, hide and refresh actions go
 * through Test, while the status check and the toggle talk to the manager themselves. Each action
 * fetches the manager anew and shows the same "not found" message when there is none. UpdateStatus
 * is the one place that writes the status text.
 */
#include "diagnostics/level_play_test_script.h"

#include <cmath>
#include "diagnostics/ad_status.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace game {

void LevelPlayTestScript::Describe(TypeBuilder<LevelPlayTestScript>& t) {
  t.Field("testRewardedAdButton", &LevelPlayTestScript::testRewardedAdButton);
  t.Field("testInterstitialAdButton", &LevelPlayTestScript::testInterstitialAdButton);
  t.Field("testBannerAdButton", &LevelPlayTestScript::testBannerAdButton);
  t.Field("hideBannerAdButton", &LevelPlayTestScript::hideBannerAdButton);
  t.Field("checkAdStatusButton", &LevelPlayTestScript::checkAdStatusButton);
  t.Field("refreshBannerAdButton", &LevelPlayTestScript::refreshBannerAdButton);
  t.Field("toggleBannerRefreshButton", &LevelPlayTestScript::toggleBannerRefreshButton);
  t.Field("statusText", &LevelPlayTestScript::statusText);
  t.Method("TestRewardedAd", &LevelPlayTestScript::TestRewardedAd);
  t.Method("TestInterstitialAd", &LevelPlayTestScript::TestInterstitialAd);
  t.Method("TestBannerAd", &LevelPlayTestScript::TestBannerAd);
  t.Method("HideBannerAd", &LevelPlayTestScript::HideBannerAd);
  // Start passes this name to Invoke as text, which the compiler cannot match against the method,
  // so change both together.
  t.Method("CheckAdStatus", &LevelPlayTestScript::CheckAdStatus);
  t.Method("RefreshBannerAd", &LevelPlayTestScript::RefreshBannerAd);
  t.Method("ToggleBannerRefresh", &LevelPlayTestScript::ToggleBannerRefresh);
  t.Method("UpdateStatus", &LevelPlayTestScript::UpdateStatus);
  t.Method("TestRewardedAdFromContext", &LevelPlayTestScript::TestRewardedAdFromContext);
  t.Method("TestInterstitialAdFromContext", &LevelPlayTestScript::TestInterstitialAdFromContext);
  t.Method("CheckAdStatusFromContext", &LevelPlayTestScript::CheckAdStatusFromContext);
  t.Method("RefreshBannerAdFromContext", &LevelPlayTestScript::RefreshBannerAdFromContext);
  t.Method("ToggleBannerRefreshFromContext", &LevelPlayTestScript::ToggleBannerRefreshFromContext);
}

void LevelPlayTestScript::Start() {
  adsManager = FindObjectOfType<LevelPlayAdsManager>();
  if (!adsManager) {
    Debug::LogError("❌ LevelPlayTestScript: LevelPlayAdsManager is missing from the scene; the test buttons stay unbound",
                    this);
    // Without a manager no button is bound, but Update keeps running and repeats this message
    // through CheckAdStatus.
    UpdateStatus(kNoManager);
    return;
  }
  Bind(testRewardedAdButton, &LevelPlayTestScript::TestRewardedAd);
  Bind(testInterstitialAdButton, &LevelPlayTestScript::TestInterstitialAd);
  Bind(testBannerAdButton, &LevelPlayTestScript::TestBannerAd);
  Bind(hideBannerAdButton, &LevelPlayTestScript::HideBannerAd);
  Bind(checkAdStatusButton, &LevelPlayTestScript::CheckAdStatus);
  Bind(refreshBannerAdButton, &LevelPlayTestScript::RefreshBannerAd);
  Bind(toggleBannerRefreshButton, &LevelPlayTestScript::ToggleBannerRefresh);
  // Asks for a status check 2 seconds from now, apart from the periodic ones in Update.
  Invoke("CheckAdStatus", 2);
}

// Takes a pointer to a member without arguments, so one helper serves all seven buttons. An
// unassigned button is skipped and the others still get bound.
void LevelPlayTestScript::Bind(const Ref<Button>& button, void (LevelPlayTestScript::*operation)()) {
  Button* b = button.get();
  if (!b) return;
  // The listener outlives nothing: once this tool is gone, a click does nothing.
  b->AddListener([self = Ref<LevelPlayTestScript>(this), operation] {
    if (LevelPlayTestScript* tool = self.get()) (tool->*operation)();
  });
}

void LevelPlayTestScript::Update() {
  // The remainder within the period decides: at 10.05 s it is 0.05, below 0.1, so the status is
  // refreshed; at 10.2 s it is 0.2 and nothing happens. Nothing records a refresh, so each frame
  // that falls in the window makes one. The clock is read as a double to keep the remainder fine
  // in long sessions.
  if (std::fmod(Time::timeAsDouble(), kStatusPeriod) < kStatusWindow) CheckAdStatus();
}

void LevelPlayTestScript::Test(const char* line, const char* status, void (LevelPlayAdsManager::*operation)()) {
  Debug::Log(line, this);
  // Shown before the call, so the text already names the action while the manager works; with no
  // manager it is replaced at once.
  UpdateStatus(status);
  if (LevelPlayAdsManager* manager = adsManager.get())
    (manager->*operation)();
  else
    UpdateStatus(kNoManager);
}

void LevelPlayTestScript::TestRewardedAd() {
  Test("🎬 Testing Rewarded Ad...", "Testing Rewarded Ad...", &LevelPlayAdsManager::ShowRewardedAd);
}
void LevelPlayTestScript::TestInterstitialAd() {
  Test("🎬 Testing Interstitial Ad...", "Testing Interstitial Ad...", &LevelPlayAdsManager::ShowInterstitialAd);
}
void LevelPlayTestScript::TestBannerAd() {
  Test("🎬 Testing Banner Ad...", "Testing Banner Ad...", &LevelPlayAdsManager::ShowBannerAd);
}
void LevelPlayTestScript::HideBannerAd() {
  Test("🎬 Hiding Banner Ad...", "Hiding Banner Ad...", &LevelPlayAdsManager::HideBannerAd);
}
void LevelPlayTestScript::RefreshBannerAd() {
  Test("🔄 Manually refreshing Banner Ad...", "Manually refreshing Banner Ad...",
       &LevelPlayAdsManager::SafeRefreshBannerAd);
}

void LevelPlayTestScript::CheckAdStatus() {
  LevelPlayAdsManager* manager = adsManager.get();
  if (!manager) {
    UpdateStatus(kNoManager);
    return;
  }
  // The text and the button states below come from this one snapshot, so they cannot contradict
  // each other.
  const AdStatus s = AdStatus::Of(*manager);
  std::string text = StatusText(s);
  // Must come before the move below, which leaves text unspecified. UpdateStatus logs the message
  // again with its own prefix.
  Debug::Log(text, this);
  UpdateStatus(std::move(text));
  // A button stays in this state until the next check, so readiness that changes in between shows
  // up only then.
  if (Button* b = testRewardedAdButton.get()) b->interactable = s.rewardedReady;
  if (Button* b = testInterstitialAdButton.get()) b->interactable = s.interstitialReady;
  // The banner button is enabled whatever bannerReady says.
  if (Button* b = testBannerAdButton.get()) b->interactable = true;
}

void LevelPlayTestScript::ToggleBannerRefresh() {
  LevelPlayAdsManager* manager = adsManager.get();
  if (!manager) {
    UpdateStatus(kNoManager);
    return;
  }
  // The new state is the opposite of what the manager reports, with no copy kept here that could
  // drift. If refresh is on, this is false: refresh is turned off, the status says "disabled" and
  // the label offers "Enable Auto-Refresh".
  const bool on = !manager->IsBannerAutoRefreshEnabled();
  manager->EnableBannerAutoRefresh(on);
  const std::string word = on ? "enabled" : "disabled";
  Debug::Log("🔄 Banner auto-refresh " + word, this);
  UpdateStatus("Banner auto-refresh " + word);
  if (Button* b = toggleBannerRefreshButton.get()) {
    // The label names what the next click will do, not the current state.
    if (Text* label = b->GetComponentInChildren<Text>(true))
      label->SetText(on ? "Disable Auto-Refresh" : "Enable Auto-Refresh");
  }
}

void LevelPlayTestScript::UpdateStatus(std::string message) {
  // Passed without a move because the log line below still needs the message; that line is written
  // even with no text field assigned.
  if (Text* text = statusText.get()) text->SetText(message);
  Debug::Log("[LevelPlayTest] " + message, this);
}

}  // namespace game
