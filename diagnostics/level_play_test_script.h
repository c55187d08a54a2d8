#pragma once
// A development tool: the test panel's seven buttons (bound here on the first
// frame) drive the mediation manager, and its status text is refreshed every
// 5 seconds of game time. Every reference may be left unset.
#include <string>
#include "ads/levelplay_ads_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {
using namespace engine;

class LevelPlayTestScript : public Component {
 public:
  static void Describe(TypeBuilder<LevelPlayTestScript>& t);
  static constexpr const char* kNoManager = "LevelPlayAdsManager not found!";
  static constexpr float kStatusPeriod = 5;    // game seconds
  static constexpr float kStatusWindow = 0.1f;  // the part of each period in which the status is refreshed

  // UI References
  Ref<Button> testRewardedAdButton;
  Ref<Button> testInterstitialAdButton;
  Ref<Button> testBannerAdButton;
  Ref<Button> hideBannerAdButton;
  Ref<Button> checkAdStatusButton;
  Ref<Button> refreshBannerAdButton;
  Ref<Button> toggleBannerRefreshButton;  // with a text label among its children
  // Status Display
  Ref<Text> statusText;

  Ref<LevelPlayAdsManager> adsManager;  // found on the first frame

  void Start() override;
  void Update() override;

  void TestRewardedAd();
  void TestInterstitialAd();
  void TestBannerAd();
  void HideBannerAd();
  void CheckAdStatus();
  void RefreshBannerAd();
  void ToggleBannerRefresh();
  void UpdateStatus(std::string message);

  // Editor menu entries.
  void TestRewardedAdFromContext() { TestRewardedAd(); }
  void TestInterstitialAdFromContext() { TestInterstitialAd(); }
  void CheckAdStatusFromContext() { CheckAdStatus(); }
  void RefreshBannerAdFromContext() { RefreshBannerAd(); }
  void ToggleBannerRefreshFromContext() { ToggleBannerRefresh(); }

 private:
  void Bind(const Ref<Button>& button, void (LevelPlayTestScript::*operation)());
  // Logs `line`, shows `status`, then runs `operation` on the manager if it was found.
  void Test(const char* line, const char* status, void (LevelPlayAdsManager::*operation)());
};

}  // namespace game
