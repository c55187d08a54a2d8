#pragma once
// The ad services as the first scene builds them (the analytics service and
// the primary ad manager with its mediation manager, slots and no-internet
// panel), a fresh data folder and remote values of the test's own, and what
// the tests read them by: the log with the game time of each line, the
// record of shown ads and the events the analytics SDK received.
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "ads/admob_manager.h"
#include "ads/levelplay_ads_manager.h"
#include "ads/register_types.h"
#include "analytics/firebase_manager.h"
#include "analytics/register_types.h"
#include "platform/analytics_sdk/analytics_sdk.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/settings.h"
#include "platform/device/application.h"
#include "platform/device/system_info.h"
#include "platform/engine/time.h"
#include "platform/sdk/ad_record.h"
#include "platform/shutdown.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/engine_fixture.h"

namespace ads_tests {

namespace AdRecord = engine::AdRecord;
using engine::Time;
using game::AdmobManager;
using game::LevelPlayAdsManager;

class AdsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterAnalyticsTypes();
    game::RegisterAdsTypes();
    engine::DataFolder::SetPath(data_.Path());
    remoteFile_ = data_.File("remote_config.json");
    BaseSettings();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Settings::Clear();
    engine::DataFolder::SetPath({});
  }

  // A new world, SDK stand-ins and settings within one test, for a table of cases.
  void FreshStart() {
    engine::EndRun();
    engine::ResetPlatformState();
    BaseSettings();
    log.Clear();
  }

  // What the remote service holds; read when the analytics service fetches.
  void RemoteValues(const std::string& json) {
    ASSERT_TRUE(engine::WriteFileAtomic(remoteFile_, json));
    engine::Settings::Set("analytics.remote_config_file", remoteFile_);
  }
  static void Set(const std::string& key, const std::string& value) { engine::Settings::Set(key, value); }
  // The consent update fails: the manager starts no SDK and loads nothing by itself.
  static void NoStartUp() { Set("admob.consent.update_error", "consent server down"); }

  // The services of the first scene; the analytics service has its remote values.
  AdmobManager* StartAds() {
    engine::Value doc = engine::ParseJson(R"({"objects": [
      {"name": "FirebaseManager", "components": [{"type": "FirebaseManager",
        "_defaultValues": [{"Key": "AllAds", "Value": "true", "Type": 1}]}]},
      {"name": "AdmobManager", "components": [
        {"type": "AdmobManager", "levelPlayAdsManager": "AdmobManager",
         "bannerReferences": [{"bannerID": "unit-banner-0", "adPosition": 1}, {"bannerID": "unit-banner-1", "adPosition": 0}],
         "rectBannerReference": {"rectBannerID": "unit-rect"},
         "interstitialReferences": [{"interstitialId": "unit-int"}, {"interstitialId": "unit-other"}],
         "rewardedVideoAdID": "unit-rewarded", "appOpenId": "unit-app-open", "noInternetPanel": "AdmobManager/Panel"},
        {"type": "LevelPlayAdsManager"}],
       "children": [{"name": "Panel", "active": false}]}]})");
    world().BuildObjects(doc, "ad services");
    EXPECT_TRUE(engine::AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)));
    return AdmobManager::Instance.get();
  }
  AdmobManager& Ads() { return *AdmobManager::Instance; }
  LevelPlayAdsManager& Mediation() { return *Ads().levelPlayAdsManager; }
  bool PanelShown() { return world().FindByPath("AdmobManager/Panel")->activeSelf(); }

  // Runs frames until a log line holds `text` (at most `cap` seconds); the
  // game time of the frame it came in, or nothing.
  std::optional<double> GameTimeOf(const std::string& text, double cap = 30) {
    const double end = Time::unscaledTimeAsDouble() + cap;
    while (!log.Contains(text)) {
      if (Time::unscaledTimeAsDouble() > end) return std::nullopt;
      Frames(1);
    }
    return Time::timeAsDouble();
  }
  // Runs `seconds` of frames and gives the game times of the frames in which
  // `count` grew, once per step it grew by.
  std::vector<double> TimesWhen(const std::function<int()>& count, double seconds) {
    std::vector<double> times;
    int seen = count();
    const double end = Time::unscaledTimeAsDouble() + seconds - 1e-9;
    while (Time::unscaledTimeAsDouble() < end) {
      Frames(1);
      for (int now = count(); seen < now; ++seen) times.push_back(Time::timeAsDouble());
    }
    return times;
  }

  static std::vector<std::string> Events() {
    EXPECT_TRUE(engine::AnalyticsSdk::WaitForIdle(std::chrono::seconds(10)));
    return engine::AnalyticsSdk::ReceivedEventNames();
  }
  static int EventCount(const std::string& name) {
    const auto events = Events();
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }

  static constexpr double kFrame = 1.0 / 60;
  engine::testing_support::TempFolder data_;

 private:
  void BaseSettings() {
    engine::Settings::Clear();
    engine::Settings::Set("analytics.dependency_check_seconds", "0");
    engine::Settings::Set("analytics.events_file", "");
    RemoteValues(R"({"AllAds": true, "ADTimer": 30})");
  }

  std::string remoteFile_;
};

}  // namespace ads_tests
