#pragma once
// A development tool: logs the mediation manager's status on its first frame
// and then every `diagnosticInterval` seconds of game time, each report
// closed by the short configuration check and the network line. Its editor
// menu entries (methods callable by name) run the report or a test ad.
#include "ads/levelplay_ads_manager.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class AdDiagnosticScript : public Component {
 public:
  static void Describe(TypeBuilder<AdDiagnosticScript>& t);
  static constexpr float kDefaultInterval = 10;

  // Diagnostic Settings
  bool enableDiagnostics = true;
  float diagnosticInterval = kDefaultInterval;  // seconds of game time between reports

  Ref<LevelPlayAdsManager> adsManager;  // found on the first frame
  float diagnosticTimer = 0;

  void Start() override;
  void Update() override;

  void RunDiagnostics();
  void RunDiagnosticsNow() { RunDiagnostics(); }
  void TestShowRewardedAd();
  void TestShowInterstitialAd();
  void TestShowBannerAd();
  void TestHideBannerAd();

 private:
  void CheckConfiguration();
  void CheckNetworkConnectivity();
  // The manager, when it was found and still lives, after `line` is logged.
  LevelPlayAdsManager* ForTest(const char* line);
};

}  // namespace game
