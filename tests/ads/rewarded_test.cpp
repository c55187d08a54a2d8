// Rewarded requests: the flags they set, the fallback between the networks,
// the primary network's own ad, and pay-outs that come once per watched ad
// whatever the order of the networks' callbacks.
#include <random>
#include "ads/ad_config.h"
#include "ads/admob_manager.h"
#include "platform/sdk/full_screen_ads.h"
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

class RewardedTest : public AdsTest {
 protected:
  // The settings follow the base set-up, just as they follow FreshStart() wherever a test makes a
  // new world.
  void SetUp() override {
    AdsTest::SetUp();
    Networks();
  }
  // The primary network loads only what a test asks for; the mediation network starts.
  static void Networks() {
    NoStartUp();
    Set(game::AdConfig::kAppKeySetting, "3c7b9e21");
    Set(game::AdConfig::kRewardedSetting, "lp-rewarded");
    Set(game::AdConfig::kInterstitialSetting, "lp-interstitial");
    Set(game::AdConfig::kBannerSetting, "lp-banner");
  }
  // A new world with the services; the mediation network has had its start and first loads.
  void FreshAds() {
    // The order matters: new world, then settings, then the start that works with them.
    FreshStart();
    Networks();
    StartAds();
    Seconds(2);
  }
  void LoadPrimary() {
    Ads().RequestRewardedVideoAd();
    Seconds(0.6);
    // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_TRUE(Ads().IsAdMobRewardedAdReady());
  }
  // Counts pay-outs by their analytics event, so an ad granted twice shows as 2.
  static int Payouts() { return EventCount("rewarded_reward"); }
};

TEST_F(RewardedTest, TheMediationAdFirstThenThePrimaryElseBothLoad) {
  struct Case {
    const char* name;
    bool mediationStarts, mediationFills, primaryLoaded;
    int levelplayShown, admobShown;
    const char* line;
  };
  const Case cases[] = {
      {"mediation ready", true, true, true, 1, 0, "[LevelPlaySample] Showing LevelPlay Rewarded Video Ad"},
      {"mediation not ready, primary loaded", true, false, true, 0, 1,
       "[LevelPlaySample] AdMob Rewarded Ad is available, showing AdMob ad"},
      {"neither ready", true, false, false, 0, 0, "[LevelPlaySample] LevelPlay Rewarded Video Ad is not ready, loading..."},
      {"no mediation object, primary loaded", false, false, true, 0, 1,
       "[LevelPlaySample] Rewarded video ad is null, attempting to reload..."},
      {"no mediation object, nothing loaded", false, false, false, 0, 0, "[LevelPlaySample] Enabling ads..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    Networks();
    Set("levelplay.rewarded.fill", c.mediationFills ? "true" : "false");
    // Far more failures than the start attempts that fit into this test, so the mediation object
    // is never made. An unfilled load is a different case: the object is there but has no ad
    // ready.
    if (!c.mediationStarts) Set("levelplay.init_failures", "100");
    StartAds();
    Seconds(2);
    if (c.primaryLoaded) LoadPrimary();
    // Drops the line logged by LoadPrimary(), so a primary request found further down can only
    // come from the show call.
    log.Clear();
    Ads().Option = 0;
    Ads().ShowRewardedVideoAd();
    Seconds(0.2);
    // The three flags are the same in all five cases: they follow from the request, not from which
    // network answers it.
    EXPECT_TRUE(Ads().CanShowRewarded);
    EXPECT_FALSE(Ads().canShowAd);
    EXPECT_TRUE(Ads().ShowAppopenint);
    EXPECT_TRUE(log.Contains(c.line));
    Seconds(3);
    EXPECT_EQ(AdRecord::Count("levelplay:rewarded"), c.levelplayShown);
    EXPECT_EQ(AdRecord::Count("admob:rewarded"), c.admobShown);
    // The watched settings are left alone here, so a shown ad counts as watched and pays once.
    EXPECT_EQ(Payouts(), c.levelplayShown + c.admobShown);
    // Reported once per request, even when no ad could be shown.
    EXPECT_EQ(EventCount("rewarded_gameplay"), 1);
    if (c.levelplayShown + c.admobShown == 0) {
      EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] RequestRewardedVideoAd() called"));
    }
    Seconds(3);
    EXPECT_FALSE(Ads().ShowAppopenint);  // 3 s of game time after the routine's 2 s
  }
}

TEST_F(RewardedTest, ThePrimaryAdPaysWhenWatchedAndIsDroppedAfterwards) {
  struct Case {
    const char* name;
    const char* watched;
    const char* showFails;
    int payouts;
    const char* line;
  };
  // The failing show keeps "watched" at "true", so its missing pay-out comes from the failure and
  // not from an ad closed early.
  const Case cases[] = {
      {"watched", "true", "false", 1, "[ADMOB_DEBUG] AdMob Rewarded Ad completed! Reward: 10 coins"},
      {"closed early", "false", "false", 0, "[ADMOB_DEBUG] Rewarded ad closed! ID: unit-rewarded"},
      {"fails to show", "true", "true", 0, "[ADMOB_DEBUG] Rewarded ad failed to show! ID: unit-rewarded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshAds();
    Set("admob.rewarded.watched", c.watched);
    Set("admob.rewarded.show_fails", c.showFails);
    LoadPrimary();
    // Goes straight to the primary network, past the choice that ShowRewardedVideoAd() makes.
    Ads().ShowAdMobRewardedAd();
    Seconds(3);
    EXPECT_TRUE(log.Contains(c.line));
    EXPECT_EQ(Payouts(), c.payouts);
    // Both the ad and its loaded flag have to go in all three outcomes, the failed show included.
    EXPECT_FALSE(Ads().RewardBasedVideo);
    EXPECT_FALSE(Ads().AdmobRewardedLoaded);
    log.Clear();
    Ads().ShowAdMobRewardedAd();  // dropped, not reloaded
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[ADMOB_DEBUG] AdMob Rewarded Ad is not ready"));
  }
}

TEST_F(RewardedTest, CallbacksInAnyOrderGrantOncePerWatchedAd) {
  // The fixed seed repeats the same run. The standard fixes the engine's numbers but not those of
  // the real distribution, so timings may differ between standard libraries.
  std::mt19937 random(20250302);
  const auto between = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); };
  // True about once in oneIn calls: flag(6) fails roughly every sixth show.
  const auto flag = [&](int oneIn) { return random() % oneIn == 0 ? "true" : "false"; };
  StartAds();
  Seconds(2);
  int expected = 0;
  int shown = 0;
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (const char* network : {"admob.rewarded.", "levelplay.rewarded."}) {
      const std::string n = network;
      // Opening and showing can take up to 0.3 + 2.5 = 2.8 s, while a round may last only 0.5 s,
      // so callbacks of one round can land in a later one.
      Set(n + "load_seconds", std::to_string(between(0, 1.5)));
      Set(n + "open_seconds", std::to_string(between(0, 0.3)));
      Set(n + "show_seconds", std::to_string(between(0.05, 2.5)));
      Set(n + "fill", random() % 3 == 0 ? "false" : "true");
    }
    // Both networks share one answer, so the expected count need not know which of them showed the
    // ad.
    const bool watched = random() % 4 != 0;
    Set("admob.rewarded.watched", watched ? "true" : "false");
    Set("levelplay.rewarded.watched", watched ? "true" : "false");
    Set("admob.rewarded.show_fails", flag(6));
    Set("levelplay.rewarded.display_fails", flag(6));
    const int before = AdRecord::Count("rewarded");
    // No new request is made while an ad is up; such a round only lets time pass, perhaps with an
    // extra load.
    if (!engine::FullScreenAds::Showing()) {
      Ads().Option = 0;
      Ads().ShowRewardedVideoAd();
    }
    if (random() % 3 == 0) Ads().RequestRewardedVideoAd();  // a load that crosses the request
    Seconds(between(0.5, 3.5));
    const int now = AdRecord::Count("rewarded");
    EXPECT_LE(now - before, 1);  // at most one ad per request
    // A round that shows one watched ad adds 1 to both sums, and an unwatched one adds only to
    // shown. A show that fails must add to neither, as it pays nothing.
    if (watched) expected += now - before;
    shown += now - before;
    // Every ad shown so far has closed or is still up: what closed has paid its once.
    if (!engine::FullScreenAds::Showing()) {
      EXPECT_EQ(Payouts(), expected);
    }
  }
  // Longer than the slowest load, opening and show together, 1.5 + 0.3 + 2.5 = 4.3 s, so nothing
  // is still pending at the final count.
  Seconds(5);
  EXPECT_FALSE(engine::FullScreenAds::Showing());
  EXPECT_EQ(Payouts(), expected);
  // Without this the test would also pass if no ad ever showed, with 0 pay-outs against 0
  // expected.
  EXPECT_GE(shown, 10);  // the timings did let ads show
}

}  // namespace
}  // namespace ads_tests
