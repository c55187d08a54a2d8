// The revenue event, and the events file the SDK keeps of everything it receives.
#include <filesystem>
#include <sstream>
#include "tests/analytics/analytics_fixture.h"

using namespace engine;
using namespace analytics_tests;

namespace {

class RevenueTest : public AnalyticsTest {};

TEST_F(RevenueTest, TheRevenueEventNeedsNoServiceAndAlwaysCarriesUsd) {
  // No service exists and the SDK is not started: the event still goes out.
  FirebaseManager::SendRevenueDataToFirebase("AdMob", "com.google.ads.mediation.Adapter", "Banner", "Banner", 0.0015);
  const auto events = AnalyticsSdk::ReceivedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "ad_impression");
  EXPECT_EQ(events[0].parameters, (std::vector<AnalyticsParameter>{{"ad_platform", "AdMob"},
                                                                   {"ad_source", "com.google.ads.mediation.Adapter"},
                                                                   {"ad_unit_name", "Banner"},
                                                                   {"ad_format", "Banner"},
                                                                   {"value", 0.0015},
                                                                   {"currency", "USD"}}));
  EXPECT_TRUE(log.Contains("Firebase Revenue: 0.0015"));
}

TEST_F(RevenueTest, EveryEventReceivedIsAppendedToTheEventsFileAsOneJsonLine) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("citygame_events_" + std::to_string(::getpid()) + ".jsonl")).string();
  std::filesystem::remove(path);
  Settings::Set("analytics.events_file", path);
  AnalyticsSdk::SetEventsFileEnabled(true);
  AnalyticsSdk::LogEvent("spawn_car2");
  FirebaseManager::SendRevenueDataToFirebase("AdMob", "Adapter", "Rewarded", "Rewarded", 0.5);
  AnalyticsSdk::SetEventsFileEnabled(false);

  std::istringstream lines(ReadFile(path).value_or(""));
  std::filesystem::remove(path);
  std::vector<Value> parsed;
  for (std::string line; std::getline(lines, line);) parsed.push_back(ParseJson(line));
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0].AsObject()[0].first, "time");
  EXPECT_EQ(parsed[0].Find("name")->AsString(), "spawn_car2");
  EXPECT_EQ(parsed[0].Find("parameters")->Size(), 0u);
  const ValueObject& parameters = parsed[1].Find("parameters")->AsObject();
  ASSERT_EQ(parameters.size(), 6u);
  EXPECT_EQ(parameters[4], (ValueMember{"value", Value(0.5)}));
  EXPECT_EQ(parameters[5], (ValueMember{"currency", Value("USD")}));
}

}  // namespace
