// The mediation ad manager driven through the engine and the mediation SDK
// stand-in: which credentials it starts with, its start and load retries on
// one counter, the banner's error lines, the interstitial's flag and counter,
// the repair of missing ad objects, a disabled manager, the handlers without
// a primary manager, and the banner refresh with its switch.
#include <cmath>
#include <limits>
#include "ads/ad_config.h"
#include "platform/engine/game_object.h"
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

constexpr const char* kKey = "5ecre7k1";

class LevelPlayManagerTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    Credentials();
  }
  static void Credentials() {
    Set(game::AdConfig::kAppKeySetting, kKey);
    Set(game::AdConfig::kRewardedSetting, "cfgrewarded00001");
    Set(game::AdConfig::kInterstitialSetting, "cfginterstitial1");
    Set(game::AdConfig::kBannerSetting, "cfgbanner0000001");
  }
  // The services with the primary manager idle, so only the mediation network acts.
  LevelPlayAdsManager& StartMediation() {
    NoStartUp();
    StartAds();
    return Mediation();
  }
  size_t Lines(const std::string& text) { return log.Count("[LevelPlaySample] " + text); }
};

TEST_F(LevelPlayManagerTest, CredentialsComeFromTheSceneUnlessEmptyOrAtTheirPlaceholders) {
  struct Case {
    const char* name;
    const char* appKey;
    const char* configKey;
    const char* rewardedId;
    bool starts;
    const char* usedRewardedId;
  };
  const Case cases[] = {
      {"placeholders", "YOUR_APP_KEY", kKey, "YOUR_REWARDED_AD_UNIT_ID", true, "cfgrewarded00001"},
      {"empty", "", kKey, "", true, "cfgrewarded00001"},
      {"the scene's own", "sceneke1", "", "scenerewarded001", true, "scenerewarded001"},
      {"a placeholder in another case", "your_app_key", "", "your_rewarded_ad_unit_id", true, "your_rewarded_ad_unit_id"},
      {"the unconfigured key", "YOUR_IRONSOURCE_APP_KEY", kKey, "", false, ""},
      {"no key anywhere", "YOUR_APP_KEY", "", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Credentials();
    Set(game::AdConfig::kAppKeySetting, c.configKey);
    LevelPlayAdsManager& m = StartMediation();
    m.appKey = c.appKey;
    m.rewardedAdId = c.rewardedId;
    Seconds(2);
    EXPECT_EQ(log.Count("LevelPlay: starting"), c.starts ? 1u : 0u);
    EXPECT_EQ(Lines("App Key is not configured!"), c.starts ? 0u : 1u);
    EXPECT_EQ(m.isInitialized, c.starts);
    if (c.starts) {
      EXPECT_EQ(Lines(std::string("Using Rewarded Video Ad Unit ID: ") + c.usedRewardedId), 1u);
    }
    EXPECT_EQ(log.Count(kKey), 0u);
    EXPECT_EQ(log.Count("sceneke1"), 0u);
  }
}

TEST_F(LevelPlayManagerTest, StartsAndLoadsAreRetriedOnOneSharedCounter) {
  struct Case {
    const char* name;
    int startFailures;
    bool fill;
    std::vector<std::string> retries;  // in order
    size_t maxReached;
    size_t starts;
  };
  const Case cases[] = {
      {"four failed starts", 4, true, {"SDK initialization attempt 1/3", "SDK initialization attempt 2/3",
                                       "SDK initialization attempt 3/3"}, 0, 4},
      // Two retries used by the start leave one load retry; the other two failures find the counter full.
      {"two failed starts, then no fill", 2, false,
       {"SDK initialization attempt 1/3", "SDK initialization attempt 2/3", "ad load attempt 3/3"}, 5, 3},
      {"no fill", 0, false, {"ad load attempt 1/3", "ad load attempt 2/3", "ad load attempt 3/3"}, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Credentials();
    Set("levelplay.init_failures", std::to_string(c.startFailures));
    Set("levelplay.fill", c.fill ? "true" : "false");
    LevelPlayAdsManager& m = StartMediation();
    Seconds(40);
    std::vector<std::string> retries;
    for (const engine::LogEntry& e : log.Entries()) {
      const std::string prefix = "[LevelPlaySample] Retrying ";
      if (e.message.rfind(prefix, 0) == 0) retries.push_back(e.message.substr(prefix.size()));
    }
    EXPECT_EQ(retries, c.retries);
    EXPECT_EQ(Lines("Max retry attempts reached. Ads failed to load."), c.maxReached);
    EXPECT_EQ(log.Count("LevelPlay: starting"), c.starts);
    EXPECT_EQ(m.currentRetryAttempt, 3);
  }
  // An ad that loads sets the counter back.
  FreshStart();
  Credentials();
  Set("levelplay.init_failures", "2");
  LevelPlayAdsManager& m = StartMediation();
  Seconds(13);
  EXPECT_TRUE(m.isInitialized);
  EXPECT_EQ(m.currentRetryAttempt, 0);
}

TEST_F(LevelPlayManagerTest, ABannerLoadFailureLogsItsCodeWithAnExplanation) {
  struct Case {
    int code;
    const char* explanation;
  };
  const Case cases[] = {
      {0, "Error Code 0: Usually means invalid ad unit ID or app not configured properly"},
      {626, "Error Code 626: Invalid ad unit ID"},
      {1001, "Error Code 1001: No fill - no ads available"},
      {42, "Unknown error code: 42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    FreshStart();
    Credentials();
    Set("levelplay.banner.fill", "false");
    Set("levelplay.banner.error_code", std::to_string(c.code));
    Set("levelplay.banner.error_message", "no banner today");
    LevelPlayAdsManager& m = StartMediation();
    Seconds(2);
    for (const std::string& line :
         {"Received BannerOnAdLoadFailedEvent With Error: code: " + std::to_string(c.code),
          "Banner Error Code: " + std::to_string(c.code), std::string("Banner Error Message: no banner today"),
          std::string("Banner Ad Unit ID: cfgbanner0000001"), std::string(c.explanation)}) {
      EXPECT_EQ(Lines(line), 1u) << line;
    }
    EXPECT_FALSE(m.isBannerLoaded);
    EXPECT_EQ(Lines("Retrying ad load attempt 1/3"), 1u);
  }
}

TEST_F(LevelPlayManagerTest, InterstitialEventsKeepThePrimaryFlagAndCountClosedOnes) {
  LevelPlayAdsManager& m = StartMediation();
  Seconds(2);
  ASSERT_TRUE(m.IsInterstitialAdReady());
  for (int shown = 1; shown <= 2; ++shown) {
    SCOPED_TRACE(shown);
    Ads().ShowInterstitialAd();
    Frames(5);
    EXPECT_TRUE(Ads().ishowingint);  // displayed
    Seconds(2.5);
    EXPECT_FALSE(Ads().ishowingint);  // closed
    EXPECT_EQ(Ads().ironSorceIntCount, shown);
    EXPECT_EQ(EventCount("levelplayintcount" + std::to_string(shown)), 1);
    Seconds(1.1);  // loaded again
    EXPECT_TRUE(m.IsInterstitialAdReady());
  }
  EXPECT_EQ(AdRecord::Count("levelplay:interstitial"), 2);
  // A display that fails clears the flag the request set.
  Set("levelplay.interstitial.display_fails", "true");
  Ads().ShowInterstitialAd();
  EXPECT_TRUE(Ads().ishowingint);
  Frames(2);
  EXPECT_EQ(Lines("Received InterstitialOnAdDisplayFailedEvent With InfoError"), 1u);
  EXPECT_FALSE(Ads().ishowingint);
  // Not ready: it is asked to load, nothing shows.
  log.Clear();
  m.ShowInterstitialAd();
  EXPECT_EQ(Lines("LevelPlay Interstitial Ad is not ready, loading..."), 1u);
}

TEST_F(LevelPlayManagerTest, MissingAdObjectsAreMadeOnAShowAndADisabledManagerMakesNoneAgain) {
  struct Case {
    const char* name;
    void (LevelPlayAdsManager::*show)();
    const char* warning;
  };
  const Case cases[] = {
      {"interstitial", &LevelPlayAdsManager::ShowInterstitialAd, "Interstitial ad is null, attempting to reload..."},
      {"banner", &LevelPlayAdsManager::ShowBannerAd, "Banner ad is null, attempting to reload..."},
      {"rewarded", &LevelPlayAdsManager::ShowRewardedAd, "Rewarded video ad is null, attempting to reload..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Credentials();
    LevelPlayAdsManager& m = StartMediation();
    m.appKey = "YOUR_IRONSOURCE_APP_KEY";  // the SDK never starts
    Seconds(1);
    ASSERT_FALSE(m.interstitialAd);
    (m.*c.show)();
    EXPECT_EQ(Lines(c.warning), 1u);
    EXPECT_TRUE(m.isAdsEnabled);
    ASSERT_TRUE(m.interstitialAd);
    EXPECT_EQ(Lines("Loading all ads..."), 1u);
    (m.*c.show)();  // made once only
    EXPECT_EQ(Lines("Enabling ads..."), 1u);
  }
  // Disabled: the objects are destroyed and stay so; calls on them do nothing and say so.
  LevelPlayAdsManager& m = Mediation();
  const auto interstitial = m.interstitialAd;
  m.SetEnabled(false);
  EXPECT_TRUE(interstitial->IsDestroyed());
  m.SetEnabled(true);
  log.Clear();
  m.ShowInterstitialAd();
  m.ShowBannerAd();
  m.ShowRewardedAd();
  m.HideBannerAd();
  EXPECT_EQ(m.interstitialAd, interstitial);
  EXPECT_EQ(Lines("Interstitial ad was destroyed; show ignored"), 1u);
  EXPECT_EQ(Lines("Banner ad was destroyed; show ignored"), 1u);
  EXPECT_EQ(Lines("Rewarded ad was destroyed; show ignored"), 1u);
  EXPECT_EQ(Lines("Banner ad was destroyed; hide ignored"), 1u);
  EXPECT_EQ(Lines("Enabling ads..."), 0u);
  EXPECT_FALSE(m.IsInterstitialAdReady());
  EXPECT_FALSE(m.IsRewardedAdReady());
}

TEST_F(LevelPlayManagerTest, WithoutAPrimaryManagerTheHandlersOnlyLogAndReload) {
  // The credentials need no instance of anything.
  EXPECT_EQ(game::AdConfig::AppKey(), kKey);
  EXPECT_EQ(game::AdConfig::BannerAdUnitId(), "cfgbanner0000001");
  world().BuildObjects(engine::ParseJson(R"({"objects": [{"name": "Mediation",
      "components": [{"type": "LevelPlayAdsManager"}]}]})"), "mediation alone");
  auto* m = world().FindByPath("Mediation")->GetComponent<LevelPlayAdsManager>();
  ASSERT_TRUE(m);
  ASSERT_FALSE(AdmobManager::Instance);
  Seconds(2);
  m->ShowInterstitialAd();
  Seconds(3);  // closed, and loaded again
  m->ShowRewardedAd();  // the mediation ad is ready: no primary needed
  m->ShowRewardedAd();  // it is up: the primary check finds no manager
  m->SafeRefreshBannerAd();  // the switch finds no primary slots
  Seconds(3.5);
  EXPECT_EQ(AdRecord::Count("levelplay:interstitial"), 1);
  EXPECT_EQ(AdRecord::Count("levelplay:rewarded"), 1);
  EXPECT_EQ(Lines("Received InterstitialOnAdClosedEvent"), 1u);
  EXPECT_EQ(Lines("Received RewardedVideoOnAdRewardedEvent"), 1u);
  EXPECT_EQ(Lines("AdMob Rewarded Ad not available, attempting to load AdMob ad"), 1u);
  EXPECT_EQ(EventCount("levelplayintcount1"), 0);
  Seconds(1.2);
  EXPECT_TRUE(m->IsInterstitialAdReady());
  EXPECT_TRUE(m->IsRewardedAdReady());
}

TEST_F(LevelPlayManagerTest, TheRefreshSwitchPrefersThePrimarySlots) {
  struct Case {
    const char* name;
    bool slot0, slot1;  // the slot holds a view before the switch
    bool shown0, shown1, mediationOnScreen;
    int requests;  // slot views made by the switch
  };
  const Case cases[] = {
      {"no slot has a view", false, false, false, false, true, 2},
      {"slot 1 alone", false, true, false, true, false, 1},
      {"slot 0", true, true, true, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Credentials();
    Set("admob.load_seconds", "60");  // the slots' views stay unloaded: what shows is the switch's doing
    LevelPlayAdsManager& m = StartMediation();
    Seconds(2);
    ASSERT_TRUE(m.isBannerLoaded);
    ASSERT_TRUE(m.isBannerVisible);
    auto& slots = Ads().bannerReferences;
    if (c.slot0) slots[0].RequestBanner();
    if (c.slot1) slots[1].RequestBanner();
    const auto before0 = slots[0].Banner, before1 = slots[1].Banner;
    log.Clear();
    m.SafeRefreshBannerAd();
    EXPECT_EQ(m.bannerRefreshTimer, 0.0f);
    Seconds(0.45);
    EXPECT_EQ(log.Count("BannerAdReference.RequestBanner() called"), 0u);  // the switch waits 0.5 s
    Seconds(0.1);
    EXPECT_EQ(log.Count("BannerAdReference.RequestBanner() called"), static_cast<size_t>(c.requests));
    ASSERT_TRUE(slots[0].Banner);
    EXPECT_EQ(slots[0].Banner->IsVisible(), c.shown0);
    EXPECT_EQ(slots[0].Banner == before0, c.slot0);
    if (slots[1].Banner) {
      EXPECT_EQ(slots[1].Banner->IsVisible(), c.shown1);
    }
    EXPECT_EQ(slots[1].Banner == before1, c.slot1 || !c.requests);
    EXPECT_TRUE(m.IsBannerAdReady());
    // A banner still on screen shows no new impression when asked to show; a hidden one does.
    m.ShowBannerAd();
    Frames(5);
    EXPECT_EQ(AdRecord::Count("levelplay:banner"), c.mediationOnScreen ? 1 : 2);
  }
}

TEST_F(LevelPlayManagerTest, TheRefreshIntervalHasAFloorThroughTheApiAndTheTimerFollowsGameTime) {
  LevelPlayAdsManager& m = StartMediation();
  struct Case {
    float interval;
    float stored;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{2, 5}, {45, 45}, {5, 5}, {-1, 5}, {7.5f, 7.5f}, {nan, 7.5f}, {inf, 7.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interval);
    m.SetBannerRefreshInterval(c.interval);
    EXPECT_EQ(m.GetBannerRefreshInterval(), c.stored);
  }
  EXPECT_EQ(Lines("Banner refresh interval set to 5 seconds"), 3u);
  EXPECT_EQ(Lines("Banner refresh interval set to 7.5 seconds"), 1u);
  EXPECT_EQ(Lines("Banner refresh interval nan is not a number of seconds; kept 7.5"), 1u);

  // The banner is not loaded (no credentials): each elapsed interval warns and starts again.
  FreshStart();
  LevelPlayAdsManager& idle = StartMediation();
  idle.bannerRefreshInterval = 2;  // a scene value below the floor is used as it is
  Seconds(2.1);
  EXPECT_EQ(Lines("Banner ad is not loaded, cannot refresh safely"), 1u);
  const float timer = idle.GetBannerRefreshTimer();
  EXPECT_LT(timer, 0.2f);
  Time::SetTimeScale(0);
  Seconds(5);
  EXPECT_EQ(idle.GetBannerRefreshTimer(), timer);
  EXPECT_EQ(Lines("Banner ad is not loaded, cannot refresh safely"), 1u);
  Time::SetTimeScale(1);
  idle.EnableBannerAutoRefresh(false);
  EXPECT_EQ(idle.GetBannerRefreshTimer(), 0.0f);
  Seconds(5);
  EXPECT_EQ(idle.GetBannerRefreshTimer(), 0.0f);
  EXPECT_FALSE(idle.IsBannerAutoRefreshEnabled());
  EXPECT_EQ(Lines("Banner auto-refresh disabled"), 1u);
}

}  // namespace
}  // namespace ads_tests
