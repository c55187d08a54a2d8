// The splash and the main menu: timing, the coin text, the mode choices with
// and without an ad manager, the next-panel paths, the interstitial button,
// the exit dialog and the links.
#include "frontend/canvas_menu.h"
#include "frontend_fixture.h"
#include "platform/audio/audio_log.h"
#include "platform/device/application.h"
#include "platform/sdk/ad_record.h"

namespace frontend_tests {
namespace {

using engine::Time;

class MainMenuTest : public FrontendTest {
 protected:
  void OpenMenu(bool withAdManager = true) {
    StartServices(withAdManager);
    Open("MainMenu");
  }
};

TEST_F(MainMenuTest, TheSplashOpensTheMenuOneSecondOfGameTimeAfterItsFirstFrame) {
  ASSERT_TRUE(world().LoadSceneNow("Splash"));
  Frames(1);
  EXPECT_NEAR(SecondsUntilScene("MainMenu", 3), 1.0, 1.5 * kFrame);
}

TEST_F(MainMenuTest, TheSplashStandsStillAtTimeScaleZero) {
  ASSERT_TRUE(world().LoadSceneNow("Splash"));
  // The ad manager writes the time scale itself while it starts the ad SDK.
  world().DestroyImmediate(AdmobManager::Instance->gameObject());
  Time::SetTimeScale(0);
  Frames(1);
  Seconds(5);
  EXPECT_EQ(SceneName(), "Splash");
  Time::SetTimeScale(1);
  EXPECT_NEAR(SecondsUntilScene("MainMenu", 3), 1.0, 1.5 * kFrame);
}

TEST_F(MainMenuTest, TheCoinTextShowsTheStoredBalance) {
  struct Case {
    std::optional<int> stored;
    const char* shown;
  };
  for (const Case& c : {Case{std::nullopt, "0"}, Case{1234, "1234"}}) {
    SCOPED_TRACE(c.shown);
    if (c.stored) engine::PlayerPrefs::SetInt("Coins", *c.stored);
    Time::SetTimeScale(0.5f);
    Open("MainMenu");
    EXPECT_EQ(TextAt("Canvas/MainMenuDialog/CoinText"), c.shown);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown("Canvas/MainMenuDialog"));
  }
}

TEST_F(MainMenuTest, AModeWithAnAdIsStoredAtOnceWhetherOrNotThereIsAnAdManager) {
  struct Case {
    const char* choose;
    const char* undo;
    const char* key;
    const char* event;
  };
  const Case cases[] = {
      {"PoliceMode", "DrovaneMode", "PoliceMode", "police_mode"},
      {"MultiplayerMode", "SingleMode", "multiplayer", "multiplayer"},
  };
  for (const Case& c : cases) {
    for (bool withAds : {true, false}) {
      SCOPED_TRACE(std::string(c.choose) + (withAds ? " with ads" : " without ads"));
      FreshStart();
      OpenMenu(withAds);
      if (withAds) AdmobManager::Instance->Option = 2;  // left over from the shop
      Click("CanvasMenu", c.choose);
      EXPECT_EQ(GetInt(c.key), 1);  // before the ad has even started
      Seconds(0.1);
      const auto events = SentEvents();
      EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end());
      const bool adStarted = std::find(events.begin(), events.end(), "rewarded_gameplay") != events.end();
      EXPECT_EQ(adStarted, withAds);
      if (withAds) {
        EXPECT_EQ(AdmobManager::Instance->Option, 0);  // the ad grants nothing
        EXPECT_TRUE(AdmobManager::Instance->CanShowRewarded);
      }
      // No ad shows; the choice stays. The other button takes it back without an ad.
      Seconds(3);
      EXPECT_EQ(GetInt(c.key), 1);
      // Meanwhile the ad SDK's first banners pay ("ad_impression"): only the game's own events count here.
      const auto ownEvents = [] {
        auto own = SentEvents();
        std::erase(own, std::string("ad_impression"));
        return own.size();
      };
      const size_t sent = ownEvents();
      Click("CanvasMenu", c.undo);
      EXPECT_EQ(GetInt(c.key, -1), 0);
      Seconds(0.1);
      EXPECT_EQ(ownEvents(), sent);
    }
  }
}

TEST_F(MainMenuTest, TheModeKeysAreStoredWithoutWritingTheStore) {
  struct Case {
    const char* button;
    const char* key;
    int stored;
  };
  const Case cases[] = {{"PoliceMode", "PoliceMode", 1},   {"DrovaneMode", "PoliceMode", 0},
                        {"MultiplayerMode", "multiplayer", 1}, {"SingleMode", "multiplayer", 0},
                        {"LoadNextPanel", "multiplayer", 1}};
  RemoteValues(R"({"LoadGame": false})");  // the next panel's direct path
  OpenMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    engine::PlayerPrefs::Save();
    Click("CanvasMenu", c.button);
    EXPECT_EQ(GetInt(c.key, -1), c.stored);
    EXPECT_TRUE(engine::PlayerPrefs::Store().Dirty());
  }
}

TEST_F(MainMenuTest, TheNextPanelFollowsTheRemoteSwitchAndTheDirectPathTurnsMultiplayerOn) {
  struct Case {
    const char* name;
    const char* remote;  // null: the remote configuration has not arrived
    const char* loader;
    const char* event;
    int multiplayer;
    const char* loads;
  };
  const Case cases[] = {
      {"switch on", R"({"LoadGame": true})", "Canvas/LoadingShop", "user_not_direct_load_scene", -1, "GameSelection"},
      {"switch off", R"({"LoadGame": false})", "Canvas/LoadingGamePlay", "user_direct_load_scene", 1, "GamePlay"},
      {"not fetched yet", nullptr, "Canvas/LoadingGamePlay", "user_direct_load_scene", 1, "GamePlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    if (c.remote) {
      RemoteValues(c.remote);
    } else {
      engine::Settings::Set("analytics.dependency_check_seconds", "60");
    }
    StartServices(true, c.remote != nullptr);
    Open("MainMenu");
    Click("CanvasMenu", "LoadNextPanel");
    EXPECT_TRUE(Shown(c.loader));
    EXPECT_EQ(GetInt("multiplayer", -1), c.multiplayer);
    if (c.remote) {
      EXPECT_TRUE(Sent(c.event));
    } else {
      const auto queued = FirebaseManager::Main->OfflineEvents();
      EXPECT_NE(std::find(queued.begin(), queued.end(), c.event), queued.end());
    }
    EXPECT_GT(SecondsUntilScene(c.loads, 5), 0);
  }
}

TEST_F(MainMenuTest, TheInterstitialButtonCountsAndReportsRequestsThatPassTheRemoteSwitch) {
  struct Case {
    const char* name;
    const char* remote;
    bool withAds;
    int requests;
  };
  const Case cases[] = {
      {"switch on", R"({"AllAds": true})", true, 2},
      {"switch off", R"({"AllAds": false})", true, 0},
      {"no ad manager", R"({"AllAds": true})", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    RemoteValues(c.remote);
    engine::Settings::Set("ad_config.app_key", "");  // no mediation start: the primary network alone serves
    OpenMenu(c.withAds);
    log.Clear();
    Click("CanvasMenu", "ShowInt");
    Seconds(2);  // inside the 5-second window of the summary event
    Click("CanvasMenu", "ShowInt");
    Frames(5);  // a shown ad opens
    const auto events = SentEvents();
    const auto count = [&](const char* e) { return std::count(events.begin(), events.end(), e); };
    EXPECT_EQ(count("showinterstitialad_1"), c.requests > 0 ? 1 : 0);
    EXPECT_EQ(count("showinterstitialad_2"), c.requests > 1 ? 1 : 0);
    EXPECT_EQ(count("showinterstitialad"), c.requests > 0 ? 1 : 0);
    if (c.withAds) {
      EXPECT_EQ(AdmobManager::Instance->showCount, c.requests);
    }
    // Before the SDK's own first loads, the first request finds no ad and loads
    // one (slot 0's unit) into slot 1; the second shows it and loads slot 0.
    EXPECT_EQ(log.Count("RequestInterstitial() called for ID: citygame-interstitial"), static_cast<size_t>(c.requests));
    EXPECT_EQ(engine::AdRecord::Count("admob:interstitial"), c.requests > 1 ? 1 : 0);
  }
}

TEST_F(MainMenuTest, AnInterstitialRequestHidesTheRectangleAndItsReportWindowRunsOnRealTime) {
  // The summary event goes out once per 5-second window of real time, also
  // while the game stands still (or an ad covers it).
  struct Case {
    double secondsBetween;
    size_t summaries;
  };
  for (const Case c : {Case{4.9, 1}, Case{5.1, 2}}) {
    SCOPED_TRACE(c.secondsBetween);
    FreshStart();
    OpenMenu();
    Seconds(4);  // the ad SDK has started and loaded the rectangle
    AdmobManager* ads = AdmobManager::Instance.get();
    ads->ShowRectBannerAd();
    ASSERT_TRUE(ads->rectBannerReference.isShowing);
    Click("CanvasMenu", "ShowInt");
    EXPECT_FALSE(ads->rectBannerReference.isShowing);
    Time::SetTimeScale(0);
    Seconds(c.secondsBetween);
    ads->ShowRectBannerAd();
    Click("CanvasMenu", "ShowInt");
    EXPECT_FALSE(ads->rectBannerReference.isShowing);
    const auto events = SentEvents();
    EXPECT_EQ(static_cast<size_t>(std::count(events.begin(), events.end(), "showinterstitialad")), c.summaries);
  }
}

TEST_F(MainMenuTest, TheExitDialogAndTheLinks) {
  OpenMenu();
  engine::AudioLog::Clear();
  Click("CanvasMenu", "BtnExit");
  EXPECT_FALSE(Shown("Canvas/MainMenuDialog"));
  EXPECT_TRUE(Shown("Canvas/ExitDialog"));
  Click("CanvasMenu", "BtnExitNo");
  EXPECT_TRUE(Shown("Canvas/MainMenuDialog"));
  EXPECT_FALSE(Shown("Canvas/ExitDialog"));
  EXPECT_EQ(engine::AudioLog::Events().size(), 2u);  // a click each

  Click("CanvasMenu", "RateNow");
  Click("CanvasMenu", "MoreGames");
  Click("CanvasMenu", "Policy");
  EXPECT_EQ(engine::Application::OpenedUrls(),
            (std::vector<std::string>{engine::Settings::GetString("links.rate_game"),
                                      engine::Settings::GetString("links.more_games"),
                                      engine::Settings::GetString("links.privacy_policy")}));
  EXPECT_EQ(engine::AudioLog::Events().size(), 4u);  // the policy link plays no click
  for (const std::string& url : engine::Application::OpenedUrls()) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;

  EXPECT_FALSE(engine::Application::QuitRequested());
  Click("CanvasMenu", "BtnExit");
  Click("CanvasMenu", "BtnExitYes");
  EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
}  // namespace frontend_tests
