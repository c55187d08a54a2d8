// The two timed sources of interstitial requests: the interval timer and the
// countdown cycle with its holds, skip, stop and restart.
#include "ads/ad_timer.h"
#include "ads/show_time_base_ads.h"
#include "platform/ui/text.h"
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

using game::AdTimer;
using game::ShowTimeBaseAds;

class TimersTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    Quiet();
  }
  static void Quiet() {
    NoStartUp();
    Set("admob.interstitial.fill", "false");  // no ad covers the game: game time runs on
  }
  void TearDown() override {
    // The cycle object outlives scene loads, not the world.
    AdsTest::TearDown();
    EXPECT_EQ(ShowTimeBaseAds::Instance(), nullptr);
  }

  AdTimer* MakeTimer() {
    auto* timer = engine::GameObject::Create("AdTimer")->AddComponent<AdTimer>();
    Frames(1);
    start_ = Time::timeAsDouble();
    return timer;
  }
  // The cycle in a scene with its panels; the level panel is active.
  ShowTimeBaseAds* MakeCycle() {
    engine::Value doc = engine::ParseJson(R"({"objects": [
      {"name": "Cycle", "components": [{"type": "ShowTimeBaseAds", "countdownPanel": "Cycle/Panel",
        "countdownText": "Cycle/Panel/Text", "levelPanel": "Level", "pausePanels": ["PauseA", null, "PauseB"]}],
       "children": [{"name": "Panel", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]},
      {"name": "Level"}, {"name": "PauseA", "active": false}, {"name": "PauseB", "active": false}]})");
    world().BuildObjects(doc, "cycle scene");
    Frames(1);
    start_ = Time::timeAsDouble();
    return ShowTimeBaseAds::Instance();
  }
  // A new world with the services and the cycle, for a table of cases.
  ShowTimeBaseAds* FreshCycle() {
    FreshStart();
    Quiet();
    StartAds();
    return MakeCycle();
  }
  engine::GameObject* Object(const char* path) { return world().FindByPath(path); }
  std::string CountdownText() { return Object("Cycle/Panel/Text")->GetComponent<engine::Text>()->text(); }

  // Runs frames until `at` game seconds after the start.
  void RunTo(double at) {
    while (Time::timeAsDouble() < start_ + at - 1e-6) Frames(1);
  }
  // Game seconds after the start at which an interstitial was asked for, until `until`.
  std::vector<double> RequestsUntil(const char* line, double until) {
    const double seconds = start_ + until - Time::timeAsDouble();
    std::vector<double> times = TimesWhen([&] { return static_cast<int>(log.Count(line)); }, seconds);
    for (double& t : times) t -= start_;
    return times;
  }
  std::vector<double> CycleRequestsUntil(double until) {
    return RequestsUntil("Showing interstitial ad via AdMobManager", until);
  }
  static void ExpectTimes(const std::vector<double>& times, const std::vector<double>& expected) {
    ASSERT_EQ(times.size(), expected.size()) << ::testing::PrintToString(times);
    // Each countdown ends a frame before the cycle sees it.
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], (i + 2) * kFrame) << i;
  }

  double start_ = 0;
};

TEST_F(TimersTest, TheIntervalTimerFillsTheGapsBetweenOtherRequests) {
  StartAds();
  auto* timer = MakeTimer();
  EXPECT_FLOAT_EQ(timer->adInterval, 30);
  ExpectTimes(RequestsUntil("Showing Ad...", 65), {30, 60});
  // Another request at 25 s into an interval moves the next firing to 30 s after it.
  RunTo(85);
  Ads().ShowInterstitialAd();
  ExpectTimes(RequestsUntil("Showing Ad...", 130), {115});
  EXPECT_EQ(EventCount("user_showad_timebase"), 3);
  EXPECT_EQ(Ads().showCount, 4);
  // Game time standing still holds it.
  Time::SetTimeScale(0);
  const float left = timer->timer;
  EXPECT_TRUE(RequestsUntil("Showing Ad...", 200).empty());
  EXPECT_FLOAT_EQ(timer->timer, left);
}

TEST_F(TimersTest, WithTheRemoteSwitchOffTheTimerStillFiresAndReports) {
  RemoteValues(R"({"AllAds": false, "ADTimer": 30})");
  StartAds();
  MakeTimer();
  ExpectTimes(RequestsUntil("Showing Ad...", 65), {30, 60});
  EXPECT_EQ(EventCount("user_showad_timebase"), 2);
  EXPECT_EQ(Ads().showCount, 0);
}

TEST_F(TimersTest, AnIntervalThatDoesNotReadOrIsNotPositiveIsTenSeconds) {
  for (const char* remote : {R"({"AllAds": true})", R"({"ADTimer": "soon"})", R"({"ADTimer": 0})",
                             R"({"ADTimer": -30})"}) {
    SCOPED_TRACE(remote);
    FreshStart();
    Quiet();
    RemoteValues(remote);
    StartAds();
    auto* timer = MakeTimer();
    EXPECT_FLOAT_EQ(timer->adInterval, AdTimer::kFallbackInterval);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ADTimer"));
    ExpectTimes(RequestsUntil("Showing Ad...", 25), {10, 20});  // never once a frame
  }
}

TEST_F(TimersTest, TheCountdownAsksAfterFortyFiveSecondsAndThenEveryFortySeven) {
  StartAds();
  ShowTimeBaseAds* cycle = MakeCycle();
  EXPECT_FALSE(Object("Cycle/Panel")->activeSelf());
  EXPECT_TRUE(cycle->IsLifetimeTimerRunning());
  EXPECT_TRUE(cycle->IsCountdownActive());
  // The on-screen seconds of the first countdown.
  struct Shown {
    double at;
    const char* text;
  };
  for (const Shown& s : {Shown{42, "AD 3"}, Shown{43, "AD 2"}, Shown{44, "AD 1"}}) {
    RunTo(s.at + 0.5);
    EXPECT_TRUE(Object("Cycle/Panel")->activeSelf()) << s.at;
    EXPECT_EQ(CountdownText(), s.text) << s.at;
  }
  ExpectTimes(CycleRequestsUntil(140), {45, 92, 139});
  EXPECT_EQ(log.Count("Timer reset - starting new 45-second cycle"), 2u);
  EXPECT_EQ(Ads().showCount, 3);
}

TEST_F(TimersTest, PanelsHoldTheCount) {
  // The test runs at the start of each second: a panel from x.5 holds from x + 1.
  struct Case {
    const char* name;
    double from, to;     // game seconds after the start the panel is shown
    const char* panel;   // shown, or hidden for the level panel
    bool pauseWhenAnyPanelActive;
    double request;
    bool onScreenHold;
  };
  const Case cases[] = {
      {"a pause panel while counting", 19.5, 30, "PauseA", true, 55, false},
      {"the level panel gone while counting", 9.5, 15, "Level", true, 50, false},
      {"a pause panel with 2 seconds on screen", 42.5, 50, "PauseB", true, 52, true},
      {"pause panels that do not hold", 19.5, 30, "PauseA", false, 45, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowTimeBaseAds* cycle = FreshCycle();
    cycle->pauseWhenAnyPanelActive = c.pauseWhenAnyPanelActive;
    const bool level = std::string(c.panel) == "Level";
    RunTo(c.from);
    Object(c.panel)->SetActive(!level);
    RunTo(c.to - 1);
    EXPECT_EQ(cycle->IsTimerPaused(), c.pauseWhenAnyPanelActive);
    EXPECT_EQ(Object("Cycle/Panel")->activeSelf(), false);
    RunTo(c.to);
    Object(c.panel)->SetActive(level);
    ExpectTimes(CycleRequestsUntil(c.request + 1), {c.request});
    EXPECT_FALSE(cycle->IsTimerPaused());
    EXPECT_EQ(log.Contains("Countdown paused - Panel state changed. 2 seconds remaining. Active panel: PauseB"),
              c.onScreenHold);
    EXPECT_EQ(log.Contains("Countdown resumed - Panel conditions met again"), c.onScreenHold);
    if (c.onScreenHold) {
      // The seconds go on from 2 once the panel has gone.
      EXPECT_EQ(log.Count("Ad countdown UI: 2"), 1u);
      EXPECT_LT(log.IndexOf("Countdown resumed"), log.IndexOf("Ad countdown UI: 2"));
    }
  }
}

TEST_F(TimersTest, AnUnsetLevelPanelWarnsAtEveryTestAndNeverHolds) {
  StartAds();
  ShowTimeBaseAds* cycle = MakeCycle();
  cycle->levelPanel = nullptr;
  ExpectTimes(CycleRequestsUntil(46), {45});
  EXPECT_GE(log.Count("Level panel reference is null - timer will not pause based on level panel"), 40u);
}

TEST_F(TimersTest, RequestsSkipStopAndRestartFromOutside) {
  struct Case {
    const char* name;
    double at;
    void (ShowTimeBaseAds::*op)();
    std::vector<double> requests;  // from the call until 150 s
    bool running;
  };
  const Case cases[] = {
      {"a request during the countdown is ignored", 30, &ShowTimeBaseAds::ShowTimeBasedAd, {45, 92, 139}, true},
      // The request's countdown gives way to the cycle's own when the gap ends.
      {"a request during the gap", 46, &ShowTimeBaseAds::ShowTimeBasedAd, {92, 139}, true},
      {"a skip while counting", 10, &ShowTimeBaseAds::SkipCountdown, {10, 57, 104}, true},
      {"a reset while counting", 10, &ShowTimeBaseAds::ResetLifetimeTimer, {57, 104}, true},
      {"a stop on screen", 43, &ShowTimeBaseAds::StopLifetimeTimer, {}, false},
      {"a restart", 20, &ShowTimeBaseAds::RestartLifetimeTimer, {65, 112}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShowTimeBaseAds* cycle = FreshCycle();
    RunTo(c.at);
    (cycle->*c.op)();
    if (c.op == &ShowTimeBaseAds::RestartLifetimeTimer) (cycle->*c.op)();  // twice: still one cycle
    EXPECT_FALSE(Object("Cycle/Panel")->activeSelf());
    auto requests = CycleRequestsUntil(150);
    if (c.op == &ShowTimeBaseAds::SkipCountdown) requests.insert(requests.begin(), c.at);  // asked in the call
    ExpectTimes(requests, c.requests);
    EXPECT_EQ(cycle->IsLifetimeTimerRunning(), c.running);
  }
  EXPECT_TRUE(log.Contains("Lifetime timer stopped"));
}

TEST_F(TimersTest, AShownCountdownRefusesAnotherRequest) {
  StartAds();
  ShowTimeBaseAds* cycle = MakeCycle();
  RunTo(30);
  cycle->ShowTimeBasedAd();
  EXPECT_TRUE(log.Contains("Countdown already active, ignoring request"));
  // A manual pause raises the flag only while a countdown runs.
  ShowTimeBaseAds::PauseTimerStatic();
  EXPECT_TRUE(ShowTimeBaseAds::IsTimerPausedStatic());
  ShowTimeBaseAds::ResumeTimerStatic();
  EXPECT_FALSE(cycle->IsTimerPaused());
  EXPECT_EQ(log.Count("Timer manually paused"), 1u);
  EXPECT_EQ(log.Count("Timer manually resumed"), 1u);
}

TEST_F(TimersTest, ALaterCopyGoesAndHandsOverItsScenesPanels) {
  StartAds();
  ShowTimeBaseAds* cycle = MakeCycle();
  RunTo(10);
  // The scene of the panels goes; the cycle stays and a later scene brings a copy.
  for (const char* panel : {"Level", "PauseA", "PauseB"}) world().DestroyImmediate(Object(panel));
  EXPECT_TRUE(cycle->GetActivePausePanels().empty());
  engine::Value doc = engine::ParseJson(R"({"objects": [
      {"name": "Copy", "components": [{"type": "ShowTimeBaseAds", "levelPanel": "Level2", "pausePanels": ["Pause2"]}]},
      {"name": "Level2"}, {"name": "Pause2"}]})");
  world().BuildObjects(doc, "later scene");
  Frames(2);
  EXPECT_EQ(ShowTimeBaseAds::Instance(), cycle);
  EXPECT_EQ(Object("Copy"), nullptr);
  EXPECT_EQ(log.Count("Lifetime timer already running"), 0u);
  EXPECT_EQ(cycle->GetActivePausePanels(), std::vector<std::string>{"Pause2"});
  EXPECT_TRUE(cycle->IsPanelActive("Pause2"));
  EXPECT_FALSE(cycle->IsPanelActive("Level2"));
  // The new scene's pause panel holds the first cycle's count.
  EXPECT_TRUE(CycleRequestsUntil(60).empty());
  EXPECT_TRUE(cycle->IsTimerPaused());
}

TEST_F(TimersTest, StaticCallsWithoutACycleOnlyReport) {
  ShowTimeBaseAds::ShowAdWithCountdown();
  ShowTimeBaseAds::ResetTimer();
  ShowTimeBaseAds::StopTimer();
  ShowTimeBaseAds::RestartTimer();
  EXPECT_FALSE(ShowTimeBaseAds::IsTimerPausedStatic());
  EXPECT_EQ(log.Count("ShowTimeBaseAds.Instance is null! Make sure ShowTimeBaseAds is in the scene."), 5u);
}

TEST_F(TimersTest, WithoutAnAdManagerTheCountdownReportsAndGoesOn) {
  ShowTimeBaseAds* cycle = MakeCycle();
  RunTo(93);
  EXPECT_EQ(log.Count("AdMobManager.Instance is null! Cannot show ad."), 2u);
  EXPECT_TRUE(cycle->IsLifetimeTimerRunning());
}

}  // namespace
}  // namespace ads_tests
