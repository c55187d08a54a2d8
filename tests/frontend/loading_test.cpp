// The loading screen: when the scene loader lets the load switch, and the
// banner-only overlay on real time.
#include "frontend/loading.h"
#include "frontend_fixture.h"
#include "platform/sdk/ad_record.h"

namespace frontend_tests {
namespace {

using engine::Time;

class LoadingTest : public FrontendTest {};

TEST_F(LoadingTest, TheLoaderSwitchesOnceAPollFindsTheLoadReady) {
  // Polls at 0.1 s after the first frame, then every 1.5 s; a ready poll
  // fills the bar over 1 s and then lets the scene switch, to the frame.
  struct Case {
    double loadSeconds;  // until the load reports 0.9
    int polls;           // the last one finds it ready
  };
  const Case cases[] = {{0, 1}, {1.55, 2}, {1.65, 3}, {3.5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("load of " + std::to_string(c.loadSeconds) + " s");
    FreshStart();
    world().SetAsyncLoadSeconds(c.loadSeconds);
    Open("Loading");
    const double switchAt = 0.1 + 1.5 * (c.polls - 1) + 1.0;
    EXPECT_NEAR(SecondsUntilScene("GamePlay", 8), switchAt, kFrame / 2);
  }
}

TEST_F(LoadingTest, TheBarFollowsTheLoadBetweenPolls) {
  world().SetAsyncLoadSeconds(10);
  Open("Loading");
  auto* bar = At("Canvas/Loader/Fill")->GetComponent<engine::Image>();
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  // Each poll aims the bar at the progress it finds (0.9 at the end of the
  // load's 10 s), over 1 s: polls at 0.1 and 1.6 s after the first frame.
  Seconds(1.2);
  EXPECT_NEAR(bar->fillAmount(), 0.9 * 0.1 / 10, 0.003);
  Seconds(1.5);
  EXPECT_NEAR(bar->fillAmount(), 0.9 * 1.6 / 10, 0.004);
}

TEST_F(LoadingTest, TheBannerOnlyOverlayGoesAfterOneAndAHalfRealSecondsEvenAtTimeScaleZero) {
  StartServices();
  Open("MainMenu");
  Seconds(4);  // the ad SDK has started and loaded the rectangle, hidden
  ASSERT_TRUE(AdmobManager::initializeOnce);
  const auto& rect = AdmobManager::Instance->rectBannerReference;
  ASSERT_TRUE(rect.isLoaded);
  log.Clear();
  Click("PlayerSelection", "PressPlayer", 1);
  EXPECT_FALSE(Shown("Canvas/PlayerSelectionDialog"));
  EXPECT_TRUE(Shown("Canvas/BannerOverlay"));
  Frames(1);  // the overlay's first frame sets the time scale to 1
  // Shown on enable and again by the routine.
  EXPECT_TRUE(rect.isShowing);
  Time::SetTimeScale(0);
  Seconds(1.5 - 2 * kFrame);
  EXPECT_TRUE(Shown("Canvas/BannerOverlay"));
  Seconds(2 * kFrame);
  EXPECT_FALSE(Shown("Canvas/BannerOverlay"));
  EXPECT_FALSE(rect.isShowing);
  EXPECT_EQ(engine::AdRecord::Count("admob:rect_banner"), 1);  // on screen meanwhile
  EXPECT_EQ(log.Count("[ADMOB_DEBUG] Rect banner ad hidden (destroyed)! ID: citygame-rect-banner"), 2u);  // by the routine and on disable
  auto* bar = At("Canvas/BannerOverlay/Fill")->GetComponent<engine::Image>();
  EXPECT_LT(bar->fillAmount(), 0.1f);  // its fill runs on game time
  EXPECT_EQ(SceneName(), "MainMenu");
}

TEST_F(LoadingTest, APlayerNeverWaitsForeverOnALoadingScreen) {
  // A loader the player leaves while its load is held back, and a loader run
  // again (its second run goes on with its first load).
  struct Case {
    const char* name;
    std::vector<double> startagainAt;  // seconds into "Loading"; none: leave a menu loader for the level grid
    double switchAt;                   // seconds into "Loading"
  };
  const Case cases[] = {
      // The load takes 0.3 s: the poll at 0.1 s finds it not ready, the one at 1.6 s ready.
      {"the level grid after the next panel", {}, 2.6},
      // The second run's poll, 0.1 s after it, finds the first load ready.
      {"run again 0.5 s in", {0.5}, 1.6},
      {"run again twice", {0.5, 1.0}, 1.6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    RemoteValues(R"({"LoadGame": false})");
    StartServices();
    Open("MainMenu");
    if (c.startagainAt.empty()) {
      Click("CanvasMenu", "LoadNextPanel");  // its loader holds a load of the gameplay scene
      Frames(2);
    }
    Click("CanvasMenu", "BtnPlay");
    Click("LevelSelection", "PressLevel", 1);
    Frames(2);  // the switch, then the loader's first frame
    ASSERT_EQ(SceneName(), "Loading");
    auto* loader = At("Canvas/Loader")->GetComponent<game::Loading>();
    double at = 0;
    for (double when : c.startagainAt) {
      Seconds(when - at);
      at = when;
      loader->startagain();
    }
    EXPECT_NEAR(SecondsUntilScene("GamePlay", 10) + at, c.switchAt, kFrame / 2);
  }
}

TEST_F(LoadingTest, TheSplashLastsSixteenSecondsShowsTheBannerAtTenAndFillsFastOnceLoaded) {
  StartServices();
  AdmobManager::initializeOnce = true;  // so that the first banner show is a load of the rectangle
  log.Clear();
  ASSERT_TRUE(world().LoadSceneNow("Loading"));
  auto* loader = At("Canvas/Loader")->GetComponent<game::Loading>();
  auto* bar = At("Canvas/Loader/Fill")->GetComponent<engine::Image>();
  const auto& rect = AdmobManager::Instance->rectBannerReference;
  loader->isSplash = true;
  Frames(1);
  EXPECT_EQ(log.Count("RequestRectBanner() called"), 1u);  // on enable; it loads hidden
  // The load is ready at once, but the splash's own fill takes 15 s.
  Seconds(1);
  EXPECT_LT(bar->fillAmount(), 0.2f);
  EXPECT_TRUE(rect.isLoaded);
  // Run again now that the load is ready: the fill takes one second.
  loader->startagain();
  Seconds(1);
  EXPECT_EQ(bar->fillAmount(), 1.0f);
  Seconds(10 - 2 - kFrame);
  EXPECT_FALSE(rect.isShowing);
  Seconds(2 * kFrame);
  EXPECT_TRUE(rect.isShowing);
  Seconds(16 - 10 - 2 * kFrame);
  EXPECT_EQ(SceneName(), "Loading");
  Seconds(2 * kFrame);
  EXPECT_EQ(SceneName(), "GamePlay");
}

TEST_F(LoadingTest, ALoaderShownASecondTimeResetsItsBarAndRunsNoSecondRoutine) {
  StartServices();
  Open("MainMenu");
  Seconds(4);  // the ad SDK has started and loaded the rectangle, hidden
  const auto& rect = AdmobManager::Instance->rectBannerReference;
  Click("PlayerSelection", "PressPlayer", 1);
  Seconds(1.6);
  GameObject* overlay = At("Canvas/BannerOverlay");
  ASSERT_FALSE(overlay->activeSelf());
  EXPECT_FALSE(rect.isShowing);
  auto* bar = At("Canvas/BannerOverlay/Fill")->GetComponent<engine::Image>();
  EXPECT_EQ(bar->fillAmount(), 1.0f);
  overlay->SetActive(true);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_TRUE(rect.isShowing);  // the banner, on enable
  Seconds(3);
  EXPECT_TRUE(Shown("Canvas/BannerOverlay"));  // nothing hides it this time
  EXPECT_TRUE(rect.isShowing);
  EXPECT_EQ(bar->fillAmount(), 0.0f);
}

TEST_F(LoadingTest, TheRectangleShowsOnlyOnceTheSdkHasStartedAndOnDevicesWithEnoughMemory) {
  struct Case {
    bool sdkStarted;
    float memory;
    bool shown;
  };
  const Case cases[] = {{false, 8000, false}, {true, 999, false}, {true, 1000, true}};
  StartServices();
  Frames(1);
  Seconds(4);  // the rectangle has loaded, hidden
  AdmobManager* ads = AdmobManager::Instance.get();
  ASSERT_TRUE(ads->rectBannerReference.isLoaded);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.memory) + (c.sdkStarted ? " MB, started" : " MB, not started"));
    AdmobManager::initializeOnce = c.sdkStarted;
    ads->memorySize = c.memory;
    log.Clear();
    engine::AdRecord::Clear();
    ads->ShowRectBannerAd();
    Seconds(0.5);
    // Before the SDK's start, a show asks for consent instead.
    EXPECT_EQ(log.Count("Admob OnConsentInfoUpdated"), c.sdkStarted ? 0u : 1u);
    EXPECT_EQ(ads->rectBannerReference.isShowing, c.shown);
    EXPECT_EQ(engine::AdRecord::Count("admob:rect_banner"), c.shown ? 1 : 0);
    ads->HideRectBannerAd();
  }
}

}  // namespace
}  // namespace frontend_tests
