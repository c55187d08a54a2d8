// Interstitial requests: the remote switch, the choice of network and slot,
// the counters and reports, the app paused behind a shown ad, and callbacks
// in any order never showing two ads for one request.
#include <random>
#include "ads/ad_timer.h"
#include "platform/levelplay_sdk/levelplay_ad.h"
#include "platform/sdk/full_screen_ads.h"
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

// Counts the game frames it sees and the app's pauses.
class FrameProbe : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<FrameProbe>&) {}
  int updates = 0;
  std::vector<std::string> pauses;
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused ? "paused" : "resumed"); }
};

class InterstitialsTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    engine::TypeRegistry::Register<FrameProbe>("FrameProbe");
    NoStartUp();
  }
  // Loads an ad into slot `index` (always slot 0's unit).
  void Load(size_t index) {
    Ads().interstitialReferences[index].RequestInterstitial();
    Seconds(0.6);
    ASSERT_TRUE(Ads().interstitialReferences[index].Interstitial);
  }
  // A new world with the services, after their first frame, for a table of cases.
  void FreshAds() {
    FreshStart();
    NoStartUp();
    StartAds();
    Frames(1);
  }
  bool Holds(size_t index) { return Ads().interstitialReferences[index].Interstitial != nullptr; }
  size_t Requests() { return log.Count("InterstitialReference.RequestInterstitial() called for ID: unit-int"); }
};

TEST_F(InterstitialsTest, TheMediationObjectFirstThenSlotZeroThenSlotOne) {
  struct Case {
    const char* name;
    bool mediationObject;
    bool slot0, slot1;  // loaded before the request
    const char* line;
    int shown;               // primary interstitials on screen
    size_t loadsStarted;     // by the request
    bool slot0After, slot1After;  // what the slots hold once the loads are done (no ad shown)
  };
  const Case cases[] = {
      {"mediation object, not ready", true, true, false, "[LevelPlaySample] LevelPlay Interstitial Ad is not ready, loading...",
       0, 0, true, false},
      {"slot 0 loaded", false, true, true, "ShowInterstitialAd4", 1, 0, false, true},
      {"only slot 1 loaded", false, false, true, "ShowInterstitialAd5", 1, 1, true, false},
      {"nothing loaded", false, false, false, "ShowInterstitialAd6", 0, 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshAds();
    if (c.slot0) Load(0);
    if (c.slot1) Load(1);
    if (c.mediationObject) Mediation().interstitialAd = engine::levelplay::InterstitialAd::Create("unit-lp");
    const size_t requestsBefore = Requests();
    Ads().ShowInterstitialAd();
    EXPECT_EQ(Requests() - requestsBefore, c.loadsStarted);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(Ads().ShowAppopenint, c.shown > 0 || c.mediationObject);
    Frames(5);  // a shown ad opens
    EXPECT_EQ(AdRecord::Count("admob:interstitial"), c.shown);
    if (c.shown == 0) {
      Seconds(0.6);
      EXPECT_EQ(Holds(0), c.slot0After);
      EXPECT_EQ(Holds(1), c.slot1After);
    }
    Seconds(5.5);  // a shown ad has closed; 3 s of game time have passed since
    EXPECT_FALSE(Ads().ShowAppopenint);
    // Set by the attempt: cleared by a close, or else by the app's next resume.
    EXPECT_EQ(Ads().ishowingint, c.shown == 0);
    EXPECT_EQ(Ads().showCount, 1);
    EXPECT_EQ(Ads().admobIntCount, c.shown);
  }
}

TEST_F(InterstitialsTest, ARequestThatFailsInsideReportsAndCountsAllTheSame) {
  struct Case {
    const char* name;
    bool unlinked;
    size_t slots;
    const char* logged;
  };
  const Case cases[] = {
      {"no mediation link", true, 2, "[ADMOB_DEBUG] The mediation ad manager is not linked"},
      {"one slot only", false, 1, "[ADMOB_DEBUG] Interstitial slot 1 is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshAds();
    if (c.unlinked) Ads().levelPlayAdsManager = nullptr;
    Ads().interstitialReferences.resize(c.slots);
    Ads().ShowInterstitialAd();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged));
    EXPECT_FALSE(Ads().ishowingint);
    EXPECT_EQ(Ads().showCount, 1);
    EXPECT_EQ(EventCount("showinterstitialad_1"), 1);
    EXPECT_EQ(EventCount("showinterstitialad"), 1);
  }
}

TEST_F(InterstitialsTest, WithTheRemoteSwitchOffARequestChangesNothing) {
  RemoteValues(R"({"AllAds": false})");
  StartAds();
  auto* timer = world().FindByPath("AdmobManager")->AddComponent<game::AdTimer>();
  Frames(1);
  Load(0);
  timer->timer = 7;
  engine::AnalyticsSdk::ClearReceivedEvents();
  Ads().ShowInterstitialAd();
  Frames(5);
  EXPECT_EQ(Ads().showCount, 0);
  EXPECT_FLOAT_EQ(timer->timer, 7 - 5 * kFrame);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(AdRecord::Count("interstitial"), 0);
  EXPECT_TRUE(Holds(0));
}

TEST_F(InterstitialsTest, TheSummaryEventComesOncePerFiveSecondsOfRealTime) {
  Set("admob.interstitial.fill", "false");
  StartAds();
  Frames(1);
  Time::SetTimeScale(0);  // the window counts real time
  Ads().ShowInterstitialAd();
  Seconds(2);
  Ads().ShowInterstitialAd();
  EXPECT_EQ(EventCount("showinterstitialad"), 1);
  Seconds(3.1);
  Ads().ShowInterstitialAd();
  EXPECT_EQ(EventCount("showinterstitialad"), 2);
  for (const char* numbered : {"showinterstitialad_1", "showinterstitialad_2", "showinterstitialad_3"})
    EXPECT_EQ(EventCount(numbered), 1) << numbered;
}

TEST_F(InterstitialsTest, AShownAdPausesTheAppAndEachCloseCountsOnceForTheRun) {
  StartAds();
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<FrameProbe>();
  Frames(1);
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE("interstitial " + std::to_string(n));
    Load(0);
    log.Clear();
    probe->pauses.clear();
    Ads().ShowInterstitialAd();
    EXPECT_TRUE(Ads().ishowingint);
    const int before = probe->updates;
    Seconds(1);
    EXPECT_EQ(probe->updates, before);  // no game frame while the ad covers the app
    Seconds(1.5);                       // it closes after 2.05 s
    EXPECT_EQ(probe->pauses, (std::vector<std::string>{"paused", "resumed"}));
    EXPECT_GT(probe->updates, before);
    // The resume clears the flag first; the ad's own close follows.
    EXPECT_LT(log.IndexOf("[ADMOB_DEBUG] Resetting ishowingint flag"), log.IndexOf("Interstitial ad closed!"));
    EXPECT_FALSE(Ads().ishowingint);
    EXPECT_EQ(Ads().admobIntCount, n);
    EXPECT_EQ(EventCount("admobintcount" + std::to_string(n)), 1);
    Seconds(0.6);
    EXPECT_TRUE(Holds(0));  // reloaded by the close
  }
  EXPECT_EQ(AdRecord::Count("admob:interstitial"), 2);
}

TEST_F(InterstitialsTest, AnAdThatFailsToShowIsDroppedWithoutAReload) {
  Set("admob.interstitial.show_fails", "true");
  StartAds();
  Frames(1);
  Load(0);
  const size_t requests = Requests();
  Ads().ShowInterstitialAd();
  Seconds(1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[ADMOB_DEBUG] Interstitial ad failed to show! ID: unit-int"));
  EXPECT_FALSE(Holds(0));
  EXPECT_FALSE(Ads().ishowingint);
  EXPECT_EQ(Requests(), requests);
  EXPECT_EQ(Ads().admobIntCount, 0);
}

TEST_F(InterstitialsTest, CallbacksInAnyOrderNeverShowTwoAdsForOneRequest) {
  std::mt19937 random(20240611);
  const auto between = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  StartAds();
  Frames(1);
  Ads().RequestInterstitialAd();
  int requests = 0;
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Each request meets loads, opens and closes of its own timing.
    Set("admob.interstitial.load_seconds", std::to_string(between(0, 1.5)));
    Set("admob.interstitial.open_seconds", std::to_string(between(0, 0.3)));
    Set("admob.interstitial.show_seconds", std::to_string(between(0.05, 2.5)));
    Set("admob.interstitial.fill", random() % 4 == 0 ? "false" : "true");
    Set("admob.interstitial.show_fails", random() % 6 == 0 ? "true" : "false");
    const int before = AdRecord::Count("admob:interstitial");
    if (!engine::FullScreenAds::Showing()) {
      Ads().ShowInterstitialAd();
      ++requests;
    }
    Seconds(between(0, 3));
    EXPECT_LE(AdRecord::Count("admob:interstitial") - before, 1);
  }
  Seconds(5);
  EXPECT_FALSE(engine::FullScreenAds::Showing());
  EXPECT_FALSE(Ads().ishowingint);
  EXPECT_LE(AdRecord::Count("admob:interstitial"), requests);
  EXPECT_GE(AdRecord::Count("admob:interstitial"), requests / 4);  // the timings did let ads show
  EXPECT_EQ(Ads().admobIntCount, AdRecord::Count("admob:interstitial"));
}

}  // namespace
}  // namespace ads_tests
