// Start-up behind the dependency check: the queue, readiness, unavailable
// SDKs, development builds, screens and the single live service.
#include <chrono>
#include <thread>
#include "tests/analytics/analytics_fixture.h"

using namespace engine;
using namespace analytics_tests;

namespace {

// Follows events from the service's queue to the SDK's list of received names. Until the
// dependency check succeeds, LogEvent with a name alone normalizes it and queues it; success sends
// the queue in order, and later events follow it. The check's latency runs on the run's clock, so
// Frames and Seconds decide when it can complete, and SdkSettles then waits for the steps that are
// due. SdkSettles can therefore return true while a check is still pending, which is why tests
// look at Initialized as well.
class StartupTest : public AnalyticsTest {};

TEST_F(StartupTest, EventsLoggedWhileTheCheckCompletesAreSentOnceInOrderBeforeLaterOnes) {
  // The check completes on the worker once the first frame has moved the
  // run's clock past its latency, while the main thread keeps logging, so
  // events land before, during and after the flush.
  Settings::Set("analytics.dependency_check_seconds", "0.01");
  FirebaseManager* service = MakeService();
  std::vector<std::string> expected;
  // The deadline uses real time, so a service that does not become ready ends in the failed
  // assertion after the loop and not in an endless test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int i = 0; !service->Initialized() && std::chrono::steady_clock::now() < deadline; ++i) {
    service->LogEvent("Race Event " + std::to_string(i));
    expected.push_back("race_event_" + std::to_string(i));
    // The frame comes after the first event, so at least that one is queued before the check can
    // complete. The clock needs to pass the latency only once.
    if (i == 0) Frames(1);
  }
  ASSERT_TRUE(service->Initialized());
  for (int i = 0; i < 3; ++i) {
    service->LogEvent("After " + std::to_string(i));
    expected.push_back("after_" + std::to_string(i));
  }
  ASSERT_TRUE(SdkSettles());
  // Comparing the whole list catches lost, doubled and swapped events alike. "Race Event 0", for
  // example, must arrive once as "race_event_0", ahead of "race_event_1".
  EXPECT_EQ(ReceivedEventNames(), expected);
  EXPECT_TRUE(service->OfflineEvents().empty());
  EXPECT_TRUE(log.Contains("Firebase Initialized"));
  EXPECT_TRUE(AnalyticsSdk::AnalyticsCollectionEnabled());
  EXPECT_TRUE(AnalyticsSdk::CrashCollectionEnabled());
  EXPECT_TRUE(AnalyticsSdk::ReportUncaughtExceptionsAsFatal());
}

struct UnreadyCase {
  const char* setting;
  const char* warning;
};

// Lets GoogleTest print the status in failure messages instead of the struct's bytes.
void PrintTo(const UnreadyCase& c, std::ostream* os) { *os << c.setting; }

class UnreadyTest : public AnalyticsTest, public testing::WithParamInterface<UnreadyCase> {};

TEST_P(UnreadyTest, NothingIsEverSentAndEventsKeepQueueing) {
  Settings::Set("analytics.dependency_status", GetParam().setting);
  FirebaseManager* service = MakeService(R"([{"Key": "ADTimer", "Value": "60", "Type": 2}])");
  service->LogEvent("Before Check");
  ASSERT_TRUE(SdkSettles());
  // The check has already failed here, yet the event must still join the queue behind the first
  // one.
  service->LogEvent("After Check");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, GetParam().warning));
  EXPECT_FALSE(service->Initialized());
  EXPECT_EQ(service->OfflineEvents(), (std::vector<std::string>{"before_check", "after_check"}));
  EXPECT_TRUE(ReceivedEventNames().empty());
  // The remote configuration never starts: its defaults never come into force.
  EXPECT_FALSE(log.Contains("Remote Config Ready to Fetch Data!"));
  // 10 is the getter's fallback; the default of 60 would show that the configuration had started.
  EXPECT_EQ(service->GetLong("ADTimer"), 10);
}

// A status that came back unavailable and a check that failed itself have different messages. For
// the latter only the opening is given, without the detail after the colon.
INSTANTIATE_TEST_SUITE_P(
    Statuses, UnreadyTest,
    testing::Values(UnreadyCase{"UnavailableMissing", "Could not resolve all Firebase dependencies: UnavailableMissing"},
                    UnreadyCase{"UnavailableUpdateRequired",
                                "Could not resolve all Firebase dependencies: UnavailableUpdateRequired"},
                    UnreadyCase{"Failed", "Could not check Firebase dependencies: "}),
    [](const testing::TestParamInfo<UnreadyCase>& param) { return std::string(param.param.setting); });

TEST_F(StartupTest, ADevelopmentBuildSendsAndQueuesNothingButTheRevenueEvent) {
  // Set before the service is built, so that its start-up already runs as a development build.
  Application::SetDebugBuild(true);
  FirebaseManager* service = MakeService();
  service->LogEvent("Early");
  EXPECT_TRUE(service->OfflineEvents().empty());
  ASSERT_TRUE(SdkSettles());
  // Being initialized rules out an unfinished start as the reason for the silence. The plain,
  // sender and screen forms are all held back, while the static revenue call still gets through.
  ASSERT_TRUE(service->Initialized());
  service->LogEvent("Late");
  service->LogEvent("Sent Raw", service);
  service->SetScreen("Menu", nullptr);
  FirebaseManager::SendRevenueDataToFirebase("AdMob", "Adapter", "Banner", "Banner", 0.25);
  EXPECT_EQ(ReceivedEventNames(), (std::vector<std::string>{"ad_impression"}));
  EXPECT_TRUE(service->OfflineEvents().empty());
}

TEST_F(StartupTest, ScreensAreNeverQueuedAndGoOutOnceReady) {
  // The check takes 0.3 s of the run's clock, which stands still until frames run.
  Settings::Set("analytics.dependency_check_seconds", "0.3");
  FirebaseManager* service = MakeService();
  service->SetScreen("Shop", service);
  // Succeeds although the check is pending, since no frame has moved the clock. The next line
  // confirms that the service is not ready.
  ASSERT_TRUE(SdkSettles());
  ASSERT_FALSE(service->Initialized());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not set Screen name, Firebase not yet initialized.Shop"));
  Seconds(0.3);
  ASSERT_TRUE(SdkSettles());
  ASSERT_TRUE(service->Initialized());
  // "Shop" was dropped with its warning, so becoming ready must not send it late.
  EXPECT_TRUE(ReceivedEventNames().empty());

  service->SetScreen("Garage", service);
  EXPECT_TRUE(log.Contains("Setting Firebase screen Garage by FirebaseManager"));
  const auto events = AnalyticsSdk::ReceivedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "screen_view");
  // The sender appears in the log line only; the event carries just the screen name.
  EXPECT_EQ(events[0].parameters, (std::vector<AnalyticsParameter>{{"screen_name", "Garage"}}));
}

TEST_F(StartupTest, TheSenderFormIsLoggedAndKeepsTheNameAsGiven) {
  FirebaseManager* service = MakeService();
  ASSERT_TRUE(SdkSettles());
  service->LogEvent("Raw Name", service);
  service->LogEvent("No Sender", nullptr);
  EXPECT_TRUE(log.Contains("Logging Firebase event Raw Name by FirebaseManager"));
  EXPECT_TRUE(log.Contains("Logging Firebase event No Sender by "));
  // The form without a sender would have sent "raw_name". A null sender is accepted and leaves the
  // log line empty after "by ".
  EXPECT_EQ(ReceivedEventNames(), (std::vector<std::string>{"Raw Name", "No Sender"}));
}

TEST_F(StartupTest, ALaterServiceDestroysItselfAndTheFirstKeepsItsQueue) {
  Settings::Set("analytics.dependency_status", "UnavailableOther");  // the first never becomes ready
  FirebaseManager* first = MakeService();
  first->LogEvent("First Event");
  // Held through a Ref because the copy is destroyed: the Ref then tests false, where a plain
  // pointer would dangle. The frame that follows gives the destruction time to happen.
  Ref<GameObject> second(MakeService()->gameObject());
  Frames(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(FirebaseManager::Main.get(), first);
  EXPECT_EQ(first->gameObject()->scene(), world().PersistentScene());
  ASSERT_TRUE(SdkSettles());
  EXPECT_EQ(first->OfflineEvents(), (std::vector<std::string>{"first_event"}));
  // A second check would have logged this warning twice.
  EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies"), 1u);  // the copy started no check
}

TEST_F(StartupTest, TheServiceMayGoWhileTheSdkIsStillCompletingItsStart) {
  Settings::Set("analytics.dependency_check_seconds", "0.02");
  FirebaseManager* service = MakeService();
  service->LogEvent("Orphan");
  // The object goes before the clock moves past 0.02 s, so the check completes without it. The
  // queued event must still go out, which means the queue cannot belong to the component alone.
  world().DestroyImmediate(service->gameObject());
  Seconds(0.02);
  ASSERT_TRUE(SdkSettles());  // the completions ran on the shared state alone
  EXPECT_EQ(ReceivedEventNames(), (std::vector<std::string>{"orphan"}));
  EXPECT_FALSE(FirebaseManager::Main);
}

}  // namespace
