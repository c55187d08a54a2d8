// The mediation SDK stand-in: its start, its three kinds of ad object with
// their events on the main thread, destroyed objects, and the app key.
#include "platform/device/application.h"
#include "platform/levelplay_sdk/banner_ad.h"
#include "platform/levelplay_sdk/levelplay.h"
#include "platform/levelplay_sdk/levelplay_ad.h"
#include "platform/sdk/ad_record.h"
#include "platform/sdk/full_screen_ads.h"
#include "tests/sdk/sdk_fixture.h"

using namespace engine;
using namespace engine::levelplay;
using namespace sdk_tests;

namespace {

// Drives the LevelPlay classes frame by frame and checks the events they raise as exact lists of
// text lines. Handlers write each event into the fixture's timeline, SettledFrames and
// SettledSeconds let due work finish and step the world, and Take returns what came and empties
// the list for the next check. Tests of ads usually call Start first, set latencies and failures
// through Settings, then create and watch their ads. A line added off the main thread would carry
// a suffix, so an exact match also proves the thread.
constexpr const char* kAppKey = "5ecre7a9";

class LevelPlayTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    WatchStart();
  }

  // Handlers do not outlive a shutdown of the platform, so a test that calls FreshCase and wants
  // these lines must subscribe again; were the old ones kept, each start would be listed twice.
  void WatchStart() {
    LevelPlay::OnInitSuccess().Add([this](const Configuration& c) { timeline.Add("init ok: " + c.ToString()); });
    LevelPlay::OnInitFailed().Add([this](const InitError& e) { timeline.Add("init failed: " + e.ToString()); });
  }

  // With a latency of 0, the settle before the single frame finishes the start and the frame
  // delivers its result. Take then throws the init line away, so a test's first comparison holds
  // only its own events.
  void Start() {
    Set("levelplay.init_seconds", "0");
    LevelPlay::Init(kAppKey);
    SettledFrames(1);
    timeline.Take();
  }

  void Watch(Ad& ad, const std::string& name) {
    ad.OnAdLoaded.Add([this, name](const AdInfo&) { timeline.Add(name + " loaded"); });
    ad.OnAdLoadFailed.Add([this, name](const AdError& e) { timeline.Add(name + " load failed: " + e.ToString()); });
    ad.OnAdDisplayed.Add([this, name](const AdInfo& i) { timeline.Add(name + " displayed at " + i.placementName); });
    ad.OnAdDisplayFailed.Add(
        [this, name](const AdInfo&, const AdError& e) { timeline.Add(name + " display failed: " + e.message); });
  }
  // The cast picks the overload above; without it the call would choose this one again and recurse
  // without end.
  void Watch(FullScreenAd& ad, const std::string& name) {
    Watch(static_cast<Ad&>(ad), name);
    ad.OnAdClosed.Add([this, name](const AdInfo&) { timeline.Add(name + " closed"); });
    ad.OnAdInfoChanged.Add([this, name](const AdInfo&) { timeline.Add(name + " info changed"); });
  }

  Timeline timeline;
};

TEST_F(LevelPlayTest, AStartSucceedsOrFailsAtTheNextFrameAfterItsLatencyWithoutEverLoggingTheKey) {
  struct Case {
    const char* name;
    const char* key;
    bool offline;
    int failures;
    std::vector<std::string> outcomes;  // one per attempt
  };
  const Case cases[] = {
      {"started", kAppKey, false, 0, {"init ok: isAdQualityEnabled: False"}},
      {"no key", "", false, 0, {"init failed: code: 505, message: Init failed: no app key"}},
      {"offline", kAppKey, true, 0, {"init failed: code: 520, message: Init failed: no internet connection"}},
      {"two failures, then a start",
       kAppKey,
       false,
       2,
       {"init failed: code: 508, message: Init failed: the mediation server did not answer",
        "init failed: code: 508, message: Init failed: the mediation server did not answer",
        "init ok: isAdQualityEnabled: False"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCase({}, c.offline);
    WatchStart();
    // Set once per case, not per attempt: with 2, the first and second Init fail and the third
    // starts, which also shows that a failed start leaves the way open for another Init.
    Set("levelplay.init_failures", std::to_string(c.failures));
    for (const std::string& outcome : c.outcomes) {
      LevelPlay::Init(c.key);
      // 0.5 s is 30 frames. The default start latency ends with the 30th, whose closing settle
      // queues the result, so the 31st frame is the first that can deliver it.
      SettledSeconds(0.5);
      EXPECT_TRUE(timeline.Entries().empty());  // delivered at the next frame, on the main thread
      SettledFrames(1);
      EXPECT_EQ(timeline.Take(), std::vector<std::string>{outcome});
    }
    EXPECT_EQ(LevelPlay::IsInitialized(), c.outcomes.back().starts_with("init ok"));
  }
  for (const std::string& line : log.Messages()) EXPECT_EQ(line.find(kAppKey), std::string::npos) << line;
}

TEST_F(LevelPlayTest, ASecondStartWhileOneIsUnderWayOrDoneIsIgnored) {
  LevelPlay::Init(kAppKey);
  LevelPlay::Init(kAppKey);
  SettledSeconds(1);
  // The second Init met a start under way; by now that start is done. A single line in the
  // timeline means that an ignored Init raises no event.
  LevelPlay::Init(kAppKey);
  SettledSeconds(1);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"init ok: isAdQualityEnabled: False"});
  EXPECT_TRUE(log.Contains("LevelPlay: a start is under way; Init ignored"));
  EXPECT_TRUE(log.Contains("LevelPlay: already started; Init ignored"));
}

TEST_F(LevelPlayTest, LoadsFillOrFailWithCodeMessageAndUnit) {
  struct Case {
    const char* name;
    bool start;
    SettingList settings;
    bool offline;
    const char* unit;
    const char* outcome;
  };
  // The no fill row uses the interstitial key and the next one the key for the whole network, so
  // both spellings are exercised. With only fill set to false the failure reads 1001, No fill.
  const Case cases[] = {
      {"fill", true, {}, false, "unit-i", "ad loaded"},
      {"before the start", false, {}, false, "unit-i",
       "ad load failed: code: 510, message: LevelPlay is not initialized, adUnitId: unit-i"},
      {"no fill", true, {{"levelplay.interstitial.fill", "false"}}, false, "unit-i",
       "ad load failed: code: 1001, message: No fill, adUnitId: unit-i"},
      {"another code", true, {{"levelplay.fill", "false"}, {"levelplay.error_code", "626"}, {"levelplay.error_message", "Invalid"}},
       false, "unit-i", "ad load failed: code: 626, message: Invalid, adUnitId: unit-i"},
      {"offline", true, {}, true, "unit-i", "ad load failed: code: 520, message: No internet connection, adUnitId: unit-i"},
      {"no unit", true, {}, false, "", "ad load failed: code: 626, message: Invalid ad unit id, adUnitId: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Online in every case, even the offline one: the connection goes only after Start, since a
    // start without it would fail with its own 520 and the load would not be tried on a started
    // SDK.
    FreshCase(c.settings, false);
    if (c.start) Start();
    if (c.offline) Application::SetInternetReachability(NetworkReachability::NotReachable);
    Time::SetTimeScale(0);
    auto ad = InterstitialAd::Create(c.unit);
    Watch(*ad, "ad");
    ad->LoadAd();
    SettledSeconds(1);
    EXPECT_TRUE(timeline.Entries().empty());
    SettledFrames(1);
    EXPECT_EQ(timeline.Take(), std::vector<std::string>{c.outcome});
    EXPECT_EQ(ad->IsAdReady(), std::string(c.outcome) == "ad loaded");
  }
}

TEST_F(LevelPlayTest, AShownAdIsDisplayedPausesTheAppPaysItsRewardAndCloses) {
  Start();
  LevelPlay::OnImpressionDataReady().Add([this](const ImpressionData& d) { timeline.Add("impression: " + d.allData); });
  AppProbe* probe = MakeProbe(timeline);
  Set("levelplay.load_seconds", "0");
  auto ad = RewardedAd::Create("unit-r");
  Watch(*ad, "rewarded");
  ad->OnAdRewarded.Add([this](const AdInfo&, const Reward& r) { timeline.Add("rewarded " + r.ToString()); });
  ad->LoadAd();
  SettledFrames(2);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"rewarded loaded"});
  ad->LoadAd();  // a load of a ready ad brings another
  SettledFrames(2);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"rewarded info changed"});

  // The probe has seen 4 frames by here, two after each load, so both pause lines below must end
  // in "after 4": no Update ran between the pause and the resume.
  const int framesBefore = probe->updates;
  ad->ShowAd("Shop");
  EXPECT_FALSE(ad->IsAdReady());
  // 2.05 s rounds to 123 frames, enough for the ad to run its course. Pause, resume and the ad's
  // events then arrive together in the one frame that follows, the app's own notifications first.
  SettledSeconds(2.05);
  EXPECT_EQ(probe->updates, framesBefore);
  EXPECT_TRUE(timeline.Entries().empty());  // main-thread events wait for the app
  SettledFrames(1);
  const std::string after = " after " + std::to_string(framesBefore);
  EXPECT_EQ(timeline.Take(),
            (std::vector<std::string>{
                "app paused" + after, "app resumed" + after,
                R"(impression: {"adUnit":"unit-r","adFormat":"rewarded","adNetwork":"ironSource","instanceName":"Bidding","placement":"Shop","revenue":0.002,"precision":"BID","country":"US"})",
                "rewarded displayed at Shop", "rewarded name: Coins, amount: 1", "rewarded closed"}));
  EXPECT_EQ(AdRecord::Count("levelplay:rewarded"), 1);

  ad->ShowAd();  // used up
  SettledFrames(2);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"rewarded display failed: Show called when the ad is not ready"});
}

TEST_F(LevelPlayTest, AnUnwatchedAdClosesWithoutARewardAndAFailedDisplayUsesTheAdUp) {
  Start();
  Set("levelplay.load_seconds", "0");
  Set("levelplay.rewarded.watched", "false");
  auto ad = RewardedAd::Create("unit-r");
  Watch(*ad, "rewarded");
  ad->OnAdRewarded.Add([this](const AdInfo&, const Reward&) { timeline.Add("rewarded"); });
  ad->LoadAd();
  SettledFrames(2);
  ad->ShowAd();
  SettledSeconds(3);
  // Set after the first ad has closed, so only the second showing fails.
  Set("levelplay.display_fails", "true");
  ad->LoadAd();
  SettledFrames(2);
  ad->ShowAd();
  SettledFrames(2);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"rewarded loaded", "rewarded displayed at Default",
                                                       "rewarded closed", "rewarded loaded",
                                                       "rewarded display failed: The ad failed to display"}));
  // A failed display spends the load and frees the full-screen slot, so the ad must be loaded
  // again before the next show. A show refused because another ad is up keeps its load, as the
  // last test checks.
  EXPECT_FALSE(ad->IsAdReady());
  EXPECT_FALSE(FullScreenAds::Showing());
}

TEST_F(LevelPlayTest, BannersShowOnLoadOrWhenAskedAndHideUntilShownAgain) {
  Start();
  Set("levelplay.load_seconds", "0");
  auto own = BannerAd::Create("unit-b1");
  BannerConfig quiet;
  quiet.displayOnLoad = false;
  quiet.placementName = "Menu";
  auto asked = BannerAd::Create("unit-b2", quiet);
  Watch(*own, "own");
  Watch(*asked, "asked");
  own->LoadAd();
  asked->LoadAd();
  SettledFrames(2);
  EXPECT_TRUE(own->IsOnScreen());
  EXPECT_FALSE(asked->IsOnScreen());
  // No frame runs between these two calls; 6 frames later both must have taken effect. The banner
  // named asked is displayed only now, under the placement of its config.
  asked->ShowAd();
  own->HideAd();
  SettledSeconds(0.1);
  EXPECT_FALSE(own->IsOnScreen());
  EXPECT_TRUE(asked->IsOnScreen());
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"own loaded", "own displayed at Default", "asked loaded",
                                           "asked displayed at Menu"}));
  EXPECT_EQ(AdRecord::Count("levelplay:banner"), 2);
}

TEST_F(LevelPlayTest, AClickedBannerExpandsAndCollapsesOrLeavesTheApp) {
  Start();
  Set("levelplay.load_seconds", "0");
  auto banner = BannerAd::Create("unit-b");
  banner->OnAdClicked.Add([this](const AdInfo&) { timeline.Add("clicked"); });
  banner->OnAdExpanded.Add([this](const AdInfo&) { timeline.Add("expanded"); });
  banner->OnAdCollapsed.Add([this](const AdInfo&) { timeline.Add("collapsed"); });
  banner->OnAdLeftApplication.Add([this](const AdInfo&) { timeline.Add("left"); });
  banner->LoadAd();
  SettledFrames(2);
  banner->Click();
  // 66 frames, long enough for the expanded banner to collapse by itself; nothing in the test
  // closes it.
  SettledSeconds(1.1);
  Set("levelplay.click_leaves_app", "true");
  banner->Click();
  SettledFrames(2);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"clicked", "expanded", "collapsed", "clicked", "left"}));
}

TEST_F(LevelPlayTest, EveryCallOnADestroyedObjectLogsAndDoesNothingAndItsPendingEventsAreDropped) {
  Start();
  auto interstitial = InterstitialAd::Create("unit-i");
  auto banner = BannerAd::Create("unit-b");
  Watch(*interstitial, "interstitial");
  Watch(*banner, "banner");
  interstitial->LoadAd();
  banner->LoadAd();
  // No frame has run since the loads, so both are still pending here. These calls find live
  // objects; it is the second DestroyAd on the interstitial that logs.
  interstitial->DestroyAd();
  banner->DestroyAd();
  interstitial->LoadAd();
  EXPECT_FALSE(interstitial->IsAdReady());
  interstitial->ShowAd();
  interstitial->DestroyAd();
  banner->ShowAd();
  banner->HideAd();
  SettledSeconds(2);
  EXPECT_TRUE(timeline.Entries().empty());
  EXPECT_FALSE(FullScreenAds::Showing());
  for (const char* call : {"LoadAd", "IsAdReady", "ShowAd", "DestroyAd"})
    EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("LevelPlay: ") + call +
                                                    " on a destroyed interstitial ad (unit-i); ignored"))
        << call;
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LevelPlay: HideAd on a destroyed banner ad (unit-b); ignored"));
}

TEST_F(LevelPlayTest, NothingOfARunArrivesAfterItsEndAndItsObjectsAreDead) {
  Start();
  auto ad = InterstitialAd::Create("unit-i");
  Watch(*ad, "ad");
  ad->LoadAd();
  // Ends the run with the load pending and the ad not destroyed. The test still holds the object,
  // and a call on it logs a reset ad, not a destroyed one.
  ShutdownPlatform();
  SettledSeconds(2);
  EXPECT_TRUE(timeline.Entries().empty());
  EXPECT_FALSE(LevelPlay::IsInitialized());
  ad->LoadAd();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LevelPlay: LoadAd on a reset interstitial ad (unit-i); ignored"));
}

TEST_F(LevelPlayTest, BothNetworksShowsGoIntoOneRecordAndOnlyOneFullScreenAdIsUpAtATime) {
  Start();
  Set("levelplay.load_seconds", "0");
  auto first = InterstitialAd::Create("unit-1");
  auto second = InterstitialAd::Create("unit-2");
  Watch(*first, "first");
  Watch(*second, "second");
  first->LoadAd();
  second->LoadAd();
  SettledFrames(2);
  first->ShowAd();
  second->ShowAd();
  SettledSeconds(3);
  const std::vector<std::string> got = timeline.Take();
  EXPECT_NE(std::find(got.begin(), got.end(), "second display failed: Another full-screen ad is being shown"),
            got.end());
  // The kind without a network counts the shows of all networks. The refused show leaves no record
  // and keeps its load, so the second ad stays ready.
  EXPECT_EQ(AdRecord::Count("interstitial"), 1);
  EXPECT_TRUE(second->IsAdReady());
}

}  // namespace
