#pragma once
// The game's own scenes with every game type registered and the analytics
// service quick to start; nothing in a scene may be broken (no error in the
// log but the ad code's own). Header only: the
// module tests that use it link the game's types.
#include <gtest/gtest.h>
#include <chrono>
#include "ads/admob_manager.h"
#include "app/game_types.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/json.h"
#include "tests/support/game_scene_fixture.h"

namespace testing_support {

class GameplayTest : public GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game::RegisterGameTypes();
    QuickAnalytics();
  }
  void TearDown() override {
    // The ad code's own errors are allowed: ads not wired yet fail to load,
    // and without an ad manager the countdown cycle cannot ask for its ad.
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.level == engine::LogLevel::Error && e.message.rfind("[ADMOB_DEBUG] ", 0) != 0 &&
          e.message != "AdMobManager.Instance is null! Cannot show ad.")
        ADD_FAILURE() << e.message;
    }
    GameSceneTest::TearDown();
    game::AdmobManager::initializeOnce = false;
  }

 public:
  // The services that come from the first scene: the analytics service with
  // interstitials switched on, and the ad manager. Both outlive scene loads.
  static game::AdmobManager* StartAds() {
    engine::Value doc = engine::ParseJson(R"({"objects": [
      {"name": "FirebaseManager", "components": [{"type": "FirebaseManager",
        "_defaultValues": [{"Key": "AllAds", "Value": "true", "Type": 1}]}]},
      {"name": "AdmobManager", "components": [{"type": "AdmobManager",
        "interstitialReferences": [{"interstitialId": "test"}, {"interstitialId": "test"}]}]}]})");
    engine::World::Get().BuildObjects(doc, "test services");
    EXPECT_TRUE(engine::AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)));
    return game::AdmobManager::Instance.get();
  }
};

}  // namespace testing_support
