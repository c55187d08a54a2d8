#pragma once
// The game's real front-end scenes driven as a player drives them: the first
// scene's services, the remote values, the store, the log and what the
// analytics SDK received.
#include <gtest/gtest.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>
#include "ads/admob_manager.h"
#include "analytics/firebase_manager.h"
#include "app/game_types.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/files.h"
#include "platform/core/settings.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"
#include "platform/prefs/player_prefs.h"
#include "platform/shutdown.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/game_scene_fixture.h"

namespace frontend_tests {

using engine::GameObject;
using engine::PlayerPrefs::GetInt;
using game::AdmobManager;
using game::FirebaseManager;

class FrontendTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    game::RegisterGameTypes();
    engine::Settings::LoadFile(engine::ContentFolder::File("settings.json"));
    QuickAnalytics();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "citygame_frontend_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" +
                       info->name() + ".json";
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    remoteFile_ = (std::filesystem::temp_directory_path() / name).string();
    RemoteValues(R"({"AllAds": true, "LoadGame": true})");
  }

  void TearDown() override {
    GameSceneTest::TearDown();
    AdmobManager::initializeOnce = false;
    std::error_code ec;
    std::filesystem::remove(remoteFile_, ec);
  }

  // A new world, store and SDK within one test, for a table of cases; the
  // settings and the remote values stay.
  void FreshStart() {
    engine::EndRun();
    engine::PlayerPrefs::UseInMemory();
    engine::ResetPlatformState();
    AdmobManager::initializeOnce = false;
    UseGameContent();
    engine::Settings::Set("analytics.dependency_check_seconds", "0");
  }

  // What the remote service holds for this test.
  void RemoteValues(const std::string& json) {
    ASSERT_TRUE(engine::WriteFileAtomic(remoteFile_, json));
    engine::Settings::Set("analytics.remote_config_file", remoteFile_);
  }

  // The first scene's services are up; with `settle`, the analytics SDK has
  // also started and the remote values are in force.
  void StartServices(bool withAdManager = true, bool settle = true) {
    ASSERT_TRUE(world().LoadSceneNow("Splash"));
    if (settle) {
      ASSERT_TRUE(engine::AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)));
    }
    if (!withAdManager) world().DestroyImmediate(AdmobManager::Instance->gameObject());
  }

  // Loads a scene and runs its first frame.
  void Open(std::string_view scene) {
    ASSERT_TRUE(world().LoadSceneNow(scene));
    Frames(1);
  }

  // Runs frames until `scene` is active; the real seconds it took, or -1 after `capSeconds`.
  double SecondsUntilScene(std::string_view scene, double capSeconds) {
    const double start = engine::Time::unscaledTimeAsDouble();
    while (SceneName() != scene) {
      if (engine::Time::unscaledTimeAsDouble() - start > capSeconds) return -1;
      Frames(1);
    }
    return engine::Time::unscaledTimeAsDouble() - start;
  }

  // Events the SDK received (once the service has started).
  static std::vector<std::string> SentEvents() {
    EXPECT_TRUE(engine::AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)));
    return engine::AnalyticsSdk::ReceivedEventNames();
  }
  static bool Sent(const std::string& event) {
    const auto events = SentEvents();
    return std::find(events.begin(), events.end(), event) != events.end();
  }

  static constexpr double kFrame = 1.0 / 60;

 private:
  std::string remoteFile_;
};

}  // namespace frontend_tests
