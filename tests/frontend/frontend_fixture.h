#pragma once
// The game's real scenes driven as a player drives them: the first scene's
// services, buttons found by what they are bound to, the store, the log and
// what the analytics SDK received.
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
#include "tests/support/engine_fixture.h"

namespace frontend_tests {

using engine::GameObject;
using engine::PlayerPrefs::GetInt;
using game::AdmobManager;
using game::FirebaseManager;

class FrontendTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
    UseGameContent();
    engine::Settings::Clear();
    engine::Settings::LoadFile(engine::ContentFolder::File("settings.json"));
    engine::Settings::Set("analytics.dependency_check_seconds", "0");
    engine::Settings::Set("analytics.events_file", "");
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
    EngineTest::TearDown();
    AdmobManager::initializeOnce = false;
    engine::Settings::Clear();
    std::error_code ec;
    std::filesystem::remove(remoteFile_, ec);
  }

  // A new world, store and SDK within one test, for a table of cases; the
  // settings and the remote values stay.
  void FreshStart() {
    engine::ShutdownPlatform();
    engine::World::Reset();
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

  // The first button bound to `component`.`method` (with `arg`, if given), as the script's click finds it.
  engine::Button* BoundButton(std::string_view component, std::string_view method,
                              std::optional<double> arg = std::nullopt) {
    engine::Button* found = nullptr;
    world().ForEachObject(
        [&](GameObject* go) {
          for (engine::Button* b : go->GetComponents<engine::Button>()) {
            for (const engine::ButtonBinding& bind : b->onClick) {
              if (bind.component != component || bind.method != method) continue;
              if (arg && !(bind.arg.IsNumber() && bind.arg.AsDouble() == *arg)) continue;
              found = b;
              return false;
            }
          }
          return true;
        },
        true);
    return found;
  }

  // A player's press: only an active, interactable button can be pressed.
  void Click(std::string_view component, std::string_view method, std::optional<double> arg = std::nullopt) {
    engine::Button* b = BoundButton(component, method, arg);
    ASSERT_NE(b, nullptr) << "no button bound to " << component << "." << method;
    ASSERT_TRUE(b->IsInteractable()) << component << "." << method << " cannot be pressed";
    b->Click();
  }

  GameObject* At(std::string_view path) {
    GameObject* go = world().FindByPath(path);
    EXPECT_NE(go, nullptr) << path;
    return go;
  }
  bool Active(std::string_view path) {
    GameObject* go = At(path);
    return go && go->activeInHierarchy();
  }
  std::string TextAt(std::string_view path) {
    GameObject* go = At(path);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "(no text)";
  }
  std::string SceneName() { return world().ActiveScene()->name(); }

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
