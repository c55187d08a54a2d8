#pragma once
// A fresh world, settings and SDK stand-ins for each test, and what the
// tests watch the stand-ins with: a timeline of callbacks (what came, and
// whether on the main thread) and a component that sees the app's frames
// and pauses as the game would.
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include "platform/core/settings.h"
#include "platform/device/application.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/type_registry.h"
#include "platform/shutdown.h"
#include "tests/support/engine_fixture.h"

namespace sdk_tests {

// Callbacks in the order they came, from any thread. An entry made on
// another thread than the test's ends in " (sdk thread)".
class Timeline {
 public:
  Timeline() : main_(std::this_thread::get_id()) {}
  void Add(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(std::this_thread::get_id() == main_ ? what : what + " (sdk thread)");
  }
  std::vector<std::string> Entries() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
  }
  // Entries so far, emptied.
  std::vector<std::string> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::exchange(entries_, {});
  }

 private:
  const std::thread::id main_;
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
};

// Counts its frames and writes the app's pauses into a timeline.
class AppProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AppProbe>&) {}
  Timeline* timeline = nullptr;
  int updates = 0;
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override {
    if (timeline) timeline->Add(std::string(paused ? "app paused" : "app resumed") + " after " + std::to_string(updates));
  }
};

class SdkTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Settings::Clear();
    engine::TypeRegistry::Register<AppProbe>("AppProbe");
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Settings::Clear();
  }

  // Frames as a headless run steps them: the stand-ins' due work settles
  // before and after each (what a test asked between frames lands first).
  void SettledFrames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::SettleWorkers();
      world().Step(1.0 / 60);
      engine::SettleWorkers();
    }
  }
  void SettledSeconds(double seconds) { SettledFrames(static_cast<int>(seconds * 60 + 0.5)); }

  using SettingList = std::vector<std::pair<const char*, const char*>>;
  // A new run of the stand-ins for one case of a table: only these settings, online or not.
  void FreshCase(const SettingList& settings, bool offline) {
    engine::ShutdownPlatform();
    engine::Settings::Clear();
    for (const auto& [key, value] : settings) Set(key, value);
    engine::Application::SetInternetReachability(offline ? engine::NetworkReachability::NotReachable
                                                         : engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  AppProbe* MakeProbe(Timeline& timeline) {
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<AppProbe>();
    probe->timeline = &timeline;
    return probe;
  }

  static void Set(const std::string& key, const std::string& value) { engine::Settings::Set(key, value); }
};

}  // namespace sdk_tests
