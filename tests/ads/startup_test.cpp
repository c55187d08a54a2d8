// The primary ad manager's start-up: the consent outcomes, the single SDK
// start, the timed first requests, and the offline freeze with its panel.
#include "ads/admob_manager.h"
#include "tests/ads/ads_fixture.h"

namespace ads_tests {
namespace {

using engine::Application::SetInternetReachability;
using engine::NetworkReachability;

class StartupTest : public AdsTest {};

TEST_F(StartupTest, OneSdkStartThenTheFirstRequestsAtTheirDelaysAfterItsCompletion) {
  StartAds();
  Frames(1);
  const auto started = GameTimeOf("[ADMOB_DEBUG] MobileAds initialization completed. Status: AdMobAdapter: Ready");
  ASSERT_TRUE(started);
  struct Request {
    const char* line;
    double after;  // game seconds after the completion
  };
  const Request requests[] = {
      {"[ADMOB_DEBUG] Requesting banner ad, ID: unit-banner-0", 1.15},
      {"[ADMOB_DEBUG] RectBannerAdReference.RequestRectBanner() called for ID: unit-rect", 1.30},
      {"[ADMOB_DEBUG] RequestInterstitialAd() called", 1.55},
      {"[ADMOB_DEBUG] RequestOpenAD() called", 6.55},
      {"[ADMOB_DEBUG] Requesting banner ad, ID: unit-banner-1", 11.15},
      {"[ADMOB_DEBUG] RequestRewardedVideoAd() called", 11.55},
  };
  for (const Request& r : requests) {
    SCOPED_TRACE(r.line);
    const auto at = GameTimeOf(r.line);
    ASSERT_TRUE(at);
    // A queued request runs at the next frame's hand-over.
    EXPECT_NEAR(*at - *started, r.after, 1.5 * kFrame);
  }
  // Consent not required: the update's answer and the form's dismissal both
  // start a routine, and only the first starts the SDK.
  EXPECT_EQ(log.Count("[ADMOB_DEBUG] Starting AdMob SDK initialization..."), 2u);
  EXPECT_EQ(log.Count("Ad SDK: starting"), 1u);
  EXPECT_EQ(log.Count("[ADMOB_DEBUG] AdMob already initialized or conditions not met"), 1u);
  EXPECT_TRUE(AdmobManager::initializeOnce);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StartupTest, ConsentOutcomes) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> settings;
    int forms;  // put on screen
    bool started;
    const char* error;  // logged as an error, or null
  };
  const Case cases[] = {
      {"not required", {}, 0, true, nullptr},
      {"required and answered", {{"admob.consent.status", "required"}}, 1, true, nullptr},
      {"left unanswered", {{"admob.consent.status", "required"}, {"admob.consent.form_answer", "required"}}, 1, false,
       nullptr},
      {"form fails", {{"admob.consent.status", "required"}, {"admob.consent.form_error", "no form"}}, 0, false,
       "no form"},
      {"update fails", {{"admob.consent.update_error", "server down"}}, 0, false, "server down"},
      // Still required, but an earlier session's consent lets ads be requested:
      // asking again would bring the form back over and over.
      {"required again after an earlier consent",
       {{"admob.consent.status", "required"}, {"admob.consent.form_answer", "required"},
        {"admob.consent.consented_before", "true"}},
       1, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    for (const auto& [key, value] : c.settings) Set(key, value);
    StartAds();
    Frames(1);
    Seconds(1);  // the update has answered; a required form takes 2 s, shown or failing
    const bool formRequired = !c.settings.empty() && std::string(c.settings[0].first) == "admob.consent.status";
    EXPECT_EQ(Time::timeScale(), formRequired ? 0.0f : 1.0f);
    Seconds(30);
    EXPECT_EQ(AdRecord::Count("admob:consent_form"), c.forms);
    EXPECT_EQ(log.Count("Ad SDK: starting"), c.started ? 1u : 0u);
    EXPECT_EQ(AdmobManager::initializeOnce, c.started);
    EXPECT_EQ(Time::timeScale(), 1.0f);  // no consent pause outlives the form
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, c.error ? c.error : "(none)"), c.error != nullptr);
  }
}

TEST_F(StartupTest, OfflineAtLaunchFreezesTheGameUntilTheConnectionReturns) {
  SetInternetReachability(NetworkReachability::NotReachable);
  StartAds();
  Frames(1);
  EXPECT_TRUE(log.Contains("Admob Start1"));
  EXPECT_FALSE(log.Contains("Admob Start2"));  // no consent update, no SDK start
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // Held every frame; the close button hides the panel for one frame only.
  Time::SetTimeScale(1);
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  Ads().CLoseInternet();
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Frames(1);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(Time::timeScale(), 0.0f);

  SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Frames(1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Time::timeScale(), 1.0f);
  // Online, the game's own time scale stays.
  Time::SetTimeScale(0.1f);
  Seconds(3);
  EXPECT_EQ(Time::timeScale(), 0.1f);
  EXPECT_FALSE(log.Contains("Ad SDK: starting"));
  // The SDK starts only when a later call needs it, through a consent update.
  Ads().ShowRectBannerAd();
  EXPECT_TRUE(GameTimeOf("[ADMOB_DEBUG] MobileAds initialization completed"));
  EXPECT_EQ(log.Count("Ad SDK: starting"), 1u);

  // Lost during play, even while paused: frozen, then back to full speed.
  Time::SetTimeScale(0);
  SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  Frames(2);
  EXPECT_FALSE(PanelShown());
  SetInternetReachability(NetworkReachability::NotReachable);
  Frames(2);
  EXPECT_TRUE(PanelShown());
  SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
  Frames(1);
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StartupTest, ASceneWithoutThePanelThawsOnceTheConnectionReturns) {
  SetInternetReachability(NetworkReachability::NotReachable);
  StartAds();
  Ads().noInternetPanel = nullptr;
  Frames(2);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StartupTest, ALaterManagerTakesOverAndFindsTheSdkStarted) {
  AdmobManager* first = StartAds();
  Frames(1);
  ASSERT_TRUE(GameTimeOf("[ADMOB_DEBUG] MobileAds initialization completed"));
  Seconds(2);
  log.Clear();
  engine::Value doc = engine::ParseJson(R"({"objects": [{"name": "Later", "components": [{"type": "AdmobManager"}]}]})");
  world().BuildObjects(doc, "later scene");
  EXPECT_NE(AdmobManager::Instance.get(), first);
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());  // the earlier one stays
  Frames(1);
  Seconds(3);
  EXPECT_EQ(log.Count("Admob OnConsentInfoUpdated"), 1u);
  EXPECT_EQ(log.Count("[ADMOB_DEBUG] AdMob already initialized or conditions not met"), 2u);
  EXPECT_FALSE(log.Contains("Ad SDK: starting"));
}

TEST_F(StartupTest, TheRequestsGoOnWhenTheConnectionIsLostMidway) {
  StartAds();
  Frames(1);
  const auto started = GameTimeOf("[ADMOB_DEBUG] MobileAds initialization completed");
  ASSERT_TRUE(started);
  // The interstitials' request is queued 1.55 s in and goes out at the next
  // frame's hand-over: the connection is lost in between.
  while (Time::timeAsDouble() < *started + 1.55 - 1e-6) Frames(1);
  EXPECT_FALSE(log.Contains("[ADMOB_DEBUG] RequestInterstitialAd() called"));
  SetInternetReachability(NetworkReachability::NotReachable);
  Seconds(1);
  EXPECT_TRUE(log.Contains("[ADMOB_DEBUG] RequestInterstitialAd() called"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "[ADMOB_DEBUG] Failed to load interstitial ad! ID: unit-int, Error: Code: 2"));
  // Frozen offline, game time stands still; the sequence goes on once the game runs again.
  SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(GameTimeOf("[ADMOB_DEBUG] All ad requests completed"));
}

}  // namespace
}  // namespace ads_tests
