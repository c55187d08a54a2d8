#pragma once
// A fresh analytics SDK and world per test, with the SDK's switches at
// their defaults and the remote service answering from a file of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <string>
#include "analytics/firebase_manager.h"
#include "analytics/register_types.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/settings.h"
#include "platform/device/application.h"
#include "tests/support/engine_fixture.h"

namespace analytics_tests {

using engine::AnalyticsSdk::ReceivedEventNames;
using game::FirebaseManager;

class AnalyticsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterAnalyticsTypes();
    engine::Application::SetDebugBuild(false);
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "citygame_remote_" + std::to_string(::getpid()) + "_" + std::string(info->test_suite_name()) + "_" + info->name() + ".json";
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised tests have slashes in their names
    }
    remoteFile_ = (std::filesystem::temp_directory_path() / name).string();
    SetSdkSettings();
    RemoteValues("{}");
  }

  void TearDown() override {
    EngineTest::TearDown();
    engine::Application::SetDebugBuild(false);
    SetSdkSettings();
    std::error_code ec;
    std::filesystem::remove(remoteFile_, ec);
  }

  // What the remote service holds for this test.
  void RemoteValues(const std::string& json) {
    ASSERT_TRUE(engine::WriteFileAtomic(remoteFile_, json));
    engine::Settings::Set("analytics.remote_config_file", remoteFile_);
  }

  // A service object built as a scene builds it: the editor defaults are in
  // place before it wakes. `defaults` is the JSON of `_defaultValues`.
  FirebaseManager* MakeService(const std::string& defaults = "[]") {
    engine::Value doc = engine::ParseJson(R"({"objects": [{"name": "FirebaseManager", "components": [
        {"type": "FirebaseManager", "_defaultValues": )" + defaults + "}]}]}");
    auto roots = world().BuildObjects(doc, "test");
    return roots.at(0)->GetComponent<FirebaseManager>();
  }

  // Every SDK step queued so far, and those they queued, have completed.
  static bool SdkSettles() { return engine::AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)); }

 private:
  static void SetSdkSettings() {
    engine::Settings::Set("analytics.dependency_status", "Available");
    engine::Settings::Set("analytics.dependency_check_seconds", "0");
    engine::Settings::Set("analytics.fetch_fails", "false");
    engine::Settings::Set("analytics.activate_fails", "false");
    engine::Settings::Set("analytics.events_file", "");
    engine::Settings::Set("analytics.remote_config_file", "");
  }

  std::string remoteFile_;
};

}  // namespace analytics_tests
