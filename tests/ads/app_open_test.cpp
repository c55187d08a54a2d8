// App-open ads: the held ad shows half a second of game time after the app
// comes back, unless one of the gates holds, and is good for 4 hours.
#include <functional>
#include "ads/admob_manager.h"
#include "platform/device/utc_clock.h"
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

constexpr int64_t kHourMs = 3600LL * 1000;
constexpr const char* kLoaded = "[ADMOB_DEBUG] App open ad loaded successfully! ID: unit-app-open";

class AppOpenTest : public AdsTest {
 protected:
  // A new world whose SDK has started and whose app-open ad has loaded.
  void HeldAd() {
    FreshStart();
    StartAds();
    Frames(1);
    ASSERT_TRUE(GameTimeOf(kLoaded));
    ASSERT_TRUE(Ads().AppOpenAd);
  }
  static void ComeBack() {
    engine::Application::EnterBackground();
    engine::Application::ReturnFromBackground();
  }
  static void SetClock(int64_t unixMs) { engine::World::Get().System<engine::UtcClock>().Set(unixMs); }
  static int Shown() { return AdRecord::Count("admob:app_open"); }
};

TEST_F(AppOpenTest, TheGatesOfAResume) {
  struct Case {
    const char* name;
    std::function<void(AdmobManager&)> before;  // just before the app comes back
    const char* line;                           // the gate's line; null when it shows
    bool shows;
  };
  const Case cases[] = {
      {"nothing holds", [](AdmobManager&) {}, nullptr, true},
      {"an interstitial flag left over is cleared first", [](AdmobManager& m) { m.ishowingint = true; }, nullptr, true},
      {"a rewarded ad was asked for", [](AdmobManager& m) { m.CanShowRewarded = true; },
       "[ADMOB_DEBUG] App open ad blocked - rewarded ad is showing", false},
      {"an app-open ad is up", [](AdmobManager& m) { m.isShowingAd = true; },
       "[ADMOB_DEBUG] App open ad blocked - another ad is showing", false},
      {"the game is paused", [](AdmobManager&) { Time::SetTimeScale(0); },
       "[ADMOB_DEBUG] App open ad blocked - game is paused", false},
      {"app-open ads are off", [](AdmobManager& m) { m.canShowAd = false; },
       "[ADMOB_DEBUG] App open ad blocked - canShowAd is false", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeldAd();
    c.before(Ads());
    log.Clear();
    ComeBack();
    EXPECT_FALSE(Ads().ishowingint);
    Seconds(0.45);
    EXPECT_EQ(Shown(), 0);  // not before half a second of game time
    Seconds(0.2);
    EXPECT_EQ(Shown(), c.shows ? 1 : 0);
    if (c.line) {
      EXPECT_TRUE(log.Contains(c.line));
      EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] App open ad cannot be shown - conditions not met"));
    } else {
      EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] Showing app open ad"));
    }
  }
}

TEST_F(AppOpenTest, NoneAfterARewardedRequestNorWithinThreeSecondsOfAnInterstitial) {
  HeldAd();
  log.Clear();
  Ads().ShowInterstitialAd();
  Seconds(3);  // it covers the app for 2 s; its close brings the app back
  EXPECT_EQ(AdRecord::Count("interstitial"), 1);
  EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] App resumed"));
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(log.Contains("App open ad blocked"));  // held back silently
  Seconds(3);  // the 3 s of game time are over
  ComeBack();
  Seconds(1);
  EXPECT_EQ(Shown(), 1);
  Seconds(3);  // it closes and the next one loads

  Ads().ShowRewardedVideoAd();
  Seconds(10);
  for (int resume = 0; resume < 2; ++resume) {
    log.Clear();
    ComeBack();
    Seconds(1);
    EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] App open ad blocked - rewarded ad is showing"));
  }
  EXPECT_EQ(Shown(), 1);
}

TEST_F(AppOpenTest, AnAdIsGoodForFourHoursFromItsLoad) {
  struct Case {
    int64_t laterMs;
    bool shows;
  };
  const Case cases[] = {{4 * kHourMs - 1000, true}, {4 * kHourMs, false}, {30 * kHourMs, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.laterMs);
    HeldAd();
    SetClock(*Ads()._appOpenAdLoadTime + c.laterMs);
    log.Clear();
    ComeBack();
    Seconds(1);
    EXPECT_EQ(Shown(), c.shows ? 1 : 0);
    if (!c.shows) {
      // An ad past its time is neither shown nor replaced.
      Ads().ShowAppOpenAdManually();
      Seconds(1);
      EXPECT_EQ(Shown(), 0);
      EXPECT_FALSE(log.Contains("[ADMOB_DEBUG] RequestOpenAD() called"));
    }
  }
}

TEST_F(AppOpenTest, AClosedAdIsReplacedAndAManualShowBeforeTheStartAsksForConsent) {
  HeldAd();
  Ads().ShowAppOpenAdManually();
  Seconds(2.5);  // up for 2 s, then closed
  EXPECT_LT(log.IndexOf("[ADMOB_DEBUG] App open ad presented full screen"), log.IndexOf("[ADMOB_DEBUG] App open ad closed"));
  EXPECT_FALSE(Ads().isShowingAd);
  EXPECT_TRUE(Ads().canShowAd);
  EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] App open ad closed"));
  EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] App open ad paid event! ID: unit-app-open"));
  Seconds(1);
  EXPECT_TRUE(Ads().AppOpenAd);  // loaded again
  EXPECT_EQ(Shown(), 1);

  FreshStart();
  NoStartUp();
  StartAds();
  Frames(1);
  log.Clear();
  ComeBack();
  Seconds(1);
  EXPECT_EQ(Shown(), 0);  // nothing held, nothing started
  Ads().ShowAppOpenAdManually();
  EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] AdMob not initialized yet, requesting consent"));
}

}  // namespace
}  // namespace ads_tests
