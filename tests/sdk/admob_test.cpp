// The primary ad SDK stand-in: consent, start, loads, full-screen shows that
// pause the app, banners, its own thread, and what it keeps after a reset.
#include <atomic>
#include <memory>
#include <mutex>
#include <random>
#include "platform/admob_sdk/banner_view.h"
#include "platform/admob_sdk/consent.h"
#include "platform/admob_sdk/full_screen_ad.h"
#include "platform/admob_sdk/mobile_ads.h"
#include "platform/device/application.h"
#include "platform/engine/run_clock.h"
#include "platform/sdk/ad_record.h"
#include "platform/sdk/full_screen_ads.h"
#include "tests/sdk/sdk_fixture.h"

using namespace engine;
using namespace engine::admob;
using namespace sdk_tests;

namespace {

// What a load callback handed over, from the SDK's thread.
template <class Ad>
struct Loaded {
  std::mutex mutex;
  std::shared_ptr<Ad> ad;
  std::optional<AdError> error;
  typename Ad::LoadCallback Callback(Timeline& timeline) {
    return [this, &timeline](std::shared_ptr<Ad> a, const std::optional<AdError>& e) {
      {
        std::lock_guard<std::mutex> lock(mutex);
        ad = std::move(a);
        error = e;
      }
      timeline.Add(e ? "load failed: " + e->ToString() : "loaded");
    };
  }
  std::shared_ptr<Ad> Get() {
    std::lock_guard<std::mutex> lock(mutex);
    return ad;
  }
};

class AdmobTest : public SdkTest {
 protected:
  template <class Ad>
  std::shared_ptr<Ad> LoadNow(const std::string& unit) {
    Set("admob.load_seconds", "0");
    Loaded<Ad> loaded;
    Ad::Load(unit, AdRequest{}, loaded.Callback(timeline));
    SettledFrames(1);
    timeline.Take();
    return loaded.Get();
  }

  // Records the events of a full-screen ad as they come.
  void Watch(FullScreenAd& ad) {
    ad.OnAdOpened.Add([this] { timeline.Add("opened"); });
    ad.OnAdImpressionRecorded.Add([this] { timeline.Add("impression"); });
    ad.OnAdPaid.Add([this](const AdValue& v) {
      timeline.Add("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode + " " + PrecisionName(v.precision));
    });
    ad.OnAdFailedToShow.Add([this](const AdError& e) { timeline.Add("failed to show: " + e.message); });
    ad.OnAdClosed.Add([this] { timeline.Add("closed"); });
  }

  Timeline timeline;
};

TEST_F(AdmobTest, ConsentOutcomesFollowTheSettingsAndThePlayersAnswer) {
  struct Case {
    const char* name;
    SettingList settings;
    bool offline;
    std::vector<std::string> callbacks;
    int forms;
    bool canRequestAds;
    ConsentStatus status;
  };
  const Case cases[] = {
      {"not required", {}, false, {"update ok (sdk thread)", "dismissed ok (sdk thread)"}, 0, true,
       ConsentStatus::NotRequired},
      {"answered", {{"admob.consent.status", "required"}}, false,
       {"update ok (sdk thread)", "dismissed ok (sdk thread)"}, 1, true, ConsentStatus::Obtained},
      {"left unanswered", {{"admob.consent.status", "Required"}, {"admob.consent.form_answer", "required"}}, false,
       {"update ok (sdk thread)", "dismissed ok (sdk thread)"}, 1, false, ConsentStatus::Required},
      {"form fails", {{"admob.consent.status", "required"}, {"admob.consent.form_error", "no form"}}, false,
       {"update ok (sdk thread)", "dismissed: no form (sdk thread)"}, 0, false, ConsentStatus::Required},
      {"update fails", {{"admob.consent.update_error", "server down"}}, false,
       {"update: server down (sdk thread)"}, 0, false, ConsentStatus::Unknown},
      {"offline", {}, true, {"update: Network error: no internet connection. (sdk thread)"}, 0, false,
       ConsentStatus::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCase(c.settings, c.offline);
    std::atomic<bool> updated{false};
    ConsentInformation::Update({}, [&](const std::optional<FormError>& e) {
      timeline.Add(e ? "update: " + e->message : "update ok");
      updated = !e;
    });
    SettledSeconds(0.2);
    if (updated) {
      ConsentForm::LoadAndShowConsentFormIfRequired(
          [&](const std::optional<FormError>& e) { timeline.Add(e ? "dismissed: " + e->message : "dismissed ok"); });
      SettledSeconds(2);
    }
    EXPECT_EQ(timeline.Take(), c.callbacks);
    EXPECT_EQ(AdRecord::Count("admob:consent_form"), c.forms);
    EXPECT_EQ(ConsentInformation::CanRequestAds(), c.canRequestAds);
    EXPECT_STREQ(ConsentStatusName(ConsentInformation::GetConsentStatus()), ConsentStatusName(c.status));
  }
}

TEST_F(AdmobTest, AnAnsweredFormIsRememberedByLaterUpdatesOfTheRun) {
  Set("admob.consent.status", "required");
  Set("admob.consent.update_seconds", "0");
  Set("admob.consent.form_seconds", "0");
  ConsentInformation::Update({}, nullptr);
  SettledFrames(1);
  ConsentForm::LoadAndShowConsentFormIfRequired(nullptr);
  SettledFrames(1);
  ConsentInformation::Update({}, nullptr);
  SettledFrames(1);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Obtained);
  ShutdownPlatform();  // a new run asks again
  ConsentInformation::Update({}, nullptr);
  SettledFrames(1);
  EXPECT_EQ(ConsentInformation::GetConsentStatus(), ConsentStatus::Required);
}

TEST_F(AdmobTest, TheStartCompletesOnItsThreadAfterItsLatency) {
  Set("admob.start_seconds", "0.5");
  MobileAds::Initialize([this](const InitializationStatus& s) { timeline.Add("started: " + s.ToString()); });
  SettledFrames(29);
  EXPECT_TRUE(timeline.Entries().empty());
  SettledFrames(1);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"started: AdMobAdapter: Ready (sdk thread)"});
}

TEST_F(AdmobTest, LoadsFillOrFailByTheSettingsAndFinishWhileTheGameIsPaused) {
  struct Case {
    const char* name;
    SettingList settings;
    bool offline;
    const char* unit;
    const char* outcome;
  };
  const Case cases[] = {
      {"fill", {}, false, "unit-1", "loaded (sdk thread)"},
      {"no fill", {{"admob.fill", "false"}}, false, "unit-1",
       "load failed: Code: 3, Message: No fill., Domain: admob (sdk thread)"},
      {"no fill of this format only",
       {{"admob.fill", "true"}, {"admob.interstitial.fill", "no"}, {"admob.interstitial.no_fill_code", "9"},
        {"admob.interstitial.no_fill_message", "Nothing today."}},
       false, "unit-1", "load failed: Code: 9, Message: Nothing today., Domain: admob (sdk thread)"},
      {"offline", {}, true, "unit-1", "load failed: Code: 2, Message: Network error: no internet connection., Domain: admob (sdk thread)"},
      {"no unit", {}, false, "", "load failed: Code: 1, Message: Invalid request: the ad unit ID is empty., Domain: admob (sdk thread)"},
      {"a bad latency reads as the default", {{"admob.load_seconds", "nan"}}, false, "unit-1", "loaded (sdk thread)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshCase(c.settings, c.offline);
    Time::SetTimeScale(0);
    Loaded<InterstitialAd> loaded;
    InterstitialAd::Load(c.unit, AdRequest{}, loaded.Callback(timeline));
    SettledSeconds(0.5);
    EXPECT_EQ(timeline.Take(), std::vector<std::string>{c.outcome});
    if (std::shared_ptr<InterstitialAd> ad = loaded.Get()) {
      EXPECT_TRUE(ad->CanShowAd());
      EXPECT_EQ(ad->AdUnitId(), c.unit);
      EXPECT_EQ(ad->GetResponseInfo().responseId, "admob-interstitial-1");
      EXPECT_EQ(ad->GetResponseInfo().mediationAdapterClassName, "AdMobAdapter");
    }
  }
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "setting admob.load_seconds is 'nan'"));
}

TEST_F(AdmobTest, AShownAdPausesTheAppUntilItClosesThenTheAppHearsItPausedAndResumed) {
  AppProbe* probe = MakeProbe(timeline);
  std::shared_ptr<InterstitialAd> ad = LoadNow<InterstitialAd>("unit-int");
  ASSERT_TRUE(ad);
  Watch(*ad);
  Set("admob.show_seconds", "3");
  SettledFrames(2);
  const double gameTime = Time::timeAsDouble();
  const double shownAt = RunClock::Now();
  const int framesBefore = probe->updates;
  ad->Show();
  EXPECT_FALSE(ad->CanShowAd());
  SettledSeconds(3);
  EXPECT_EQ(probe->updates, framesBefore);  // no game frame while the ad is up
  EXPECT_EQ(Time::timeAsDouble(), gameTime);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"opened (sdk thread)", "impression (sdk thread)",
                                                       "paid 1500 USD Estimated (sdk thread)"}));
  SettledSeconds(0.05);  // 0.05 s to open, 3 s up
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"closed (sdk thread)"});
  SettledFrames(1);
  const std::string after = " after " + std::to_string(framesBefore);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"app paused" + after, "app resumed" + after}));
  EXPECT_EQ(probe->updates, framesBefore + 1);
  const std::vector<ShownAd> shown = AdRecord::All();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].network + " " + shown[0].kind + " " + shown[0].adUnit, "admob interstitial unit-int");
  EXPECT_NEAR(shown[0].time, shownAt + 0.05, 1e-9);
}

TEST_F(AdmobTest, ARewardIsPaidBeforeTheCloseOnlyWhenTheAdIsWatched) {
  for (const char* watched : {"true", "false"}) {
    SCOPED_TRACE(watched);
    Set("admob.rewarded.watched", watched);
    Set("admob.reward_amount", "500");
    std::shared_ptr<RewardedAd> ad = LoadNow<RewardedAd>("unit-rew");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetRewardItem().amount, 500);
    ad->OnAdClosed.Add([this] { timeline.Add("closed"); });
    ad->Show([this](const Reward& r) { timeline.Add("earned " + std::to_string(static_cast<int>(r.amount)) + " " + r.type); });
    SettledSeconds(3);
    std::vector<std::string> expected = {"closed (sdk thread)"};
    if (std::string(watched) == "true") expected.insert(expected.begin(), "earned 500 coins (sdk thread)");
    EXPECT_EQ(timeline.Take(), expected);
  }
  EXPECT_EQ(AdRecord::Count("rewarded"), 2);
}

TEST_F(AdmobTest, ARefusedShowFailsWithItsReasonAndNeitherShowsNorPausesTheApp) {
  std::shared_ptr<InterstitialAd> first = LoadNow<InterstitialAd>("unit-a");
  std::shared_ptr<AppOpenAd> second = LoadNow<AppOpenAd>("unit-b");
  std::shared_ptr<InterstitialAd> third = LoadNow<InterstitialAd>("unit-c");
  ASSERT_TRUE(first && second && third);
  Watch(*first);
  Watch(*second);
  Watch(*third);

  first->Show();
  second->Show();  // while the first is up
  first->Show();   // again
  SettledSeconds(3);
  std::vector<std::string> got = timeline.Take();
  EXPECT_EQ(std::count(got.begin(), got.end(), "failed to show: Another full-screen ad is being shown. (sdk thread)"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "failed to show: The ad has already been shown. (sdk thread)"), 1);
  EXPECT_TRUE(second->CanShowAd());  // it was never shown

  Set("admob.app_open.show_fails", "true");
  second->Show();
  third->Destroy();
  third->Show();
  SettledSeconds(3);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"failed to show: The ad failed to show. (sdk thread)"});
  EXPECT_FALSE(second->CanShowAd());
  EXPECT_FALSE(FullScreenAds::Showing());
  EXPECT_EQ(AdRecord::Count("admob:interstitial"), 1);
  EXPECT_EQ(AdRecord::Count("app_open"), 0);
}

TEST_F(AdmobTest, ABannerIsRecordedEachTimeItComesOnScreenAndPaysOncePerLoad) {
  Set("admob.load_seconds", "0.1");
  auto adaptive = BannerView::Create("unit-banner", AdSize::AnchoredAdaptiveForCurrentOrientation(AdSize::kFullWidth),
                                     AdPosition::Bottom);
  auto rect = BannerView::Create("unit-rect", AdSize::MediumRectangle(), AdPosition::Center);
  EXPECT_EQ(adaptive->Size().width, 1920);
  for (auto* view : {adaptive.get(), rect.get()}) {
    const std::string name = view == rect.get() ? "rect " : "banner ";
    view->OnBannerAdLoaded.Add([this, name] { timeline.Add(name + "loaded"); });
    view->OnAdPaid.Add([this, name](const AdValue& v) { timeline.Add(name + "paid " + std::to_string(v.valueMicros)); });
  }
  adaptive->LoadAd({});
  rect->LoadAd({});
  rect->Hide();  // before its load completes: it stays off screen
  SettledSeconds(0.1);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"banner loaded (sdk thread)", "banner paid 1500 (sdk thread)",
                                                       "rect loaded (sdk thread)"}));
  EXPECT_TRUE(adaptive->IsOnScreen());
  EXPECT_FALSE(rect->IsOnScreen());

  rect->Show();
  adaptive->Hide();
  adaptive->Show();
  SettledSeconds(0.1);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"rect paid 1500 (sdk thread)"});
  EXPECT_EQ(AdRecord::Count("admob:banner"), 2);
  EXPECT_EQ(AdRecord::Count("rect_banner"), 1);

  adaptive->SetPosition(AdPosition::Top);
  EXPECT_EQ(adaptive->Position(), AdPosition::Top);
  adaptive->LoadAd({});  // a new ad: another impression
  SettledSeconds(0.1);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"banner loaded (sdk thread)", "banner paid 1500 (sdk thread)"}));
}

TEST_F(AdmobTest, ABannerThatFailsToLoadStaysOffScreenAndADestroyedOneIgnoresCalls) {
  Set("admob.banner.fill", "false");
  auto view = BannerView::Create("unit-banner", AdSize::Banner(), AdPosition::Bottom);
  view->OnBannerAdLoadFailed.Add([this](const AdError& e) { timeline.Add("failed " + std::to_string(e.code)); });
  view->LoadAd({});
  SettledSeconds(0.5);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"failed 3 (sdk thread)"});
  EXPECT_FALSE(view->IsOnScreen());

  Set("admob.banner.fill", "true");
  view->LoadAd({});
  view->Destroy();  // while loading: the load's completion is dropped
  view->LoadAd({});
  view->Show();
  SettledSeconds(1);
  EXPECT_TRUE(timeline.Entries().empty());
  EXPECT_FALSE(view->IsOnScreen());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ad SDK: LoadAd on a destroyed banner view (unit-banner); ignored"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Ad SDK: Show on a destroyed banner view (unit-banner); ignored"));
  EXPECT_EQ(AdRecord::Count("banner"), 0);
}

TEST_F(AdmobTest, AClickedBannerOpensItsContentForAWhile) {
  Set("admob.load_seconds", "0");
  auto view = BannerView::Create("unit-banner", AdSize::Banner(), AdPosition::Bottom);
  view->OnAdClicked.Add([this] { timeline.Add("clicked"); });
  view->OnAdOpened.Add([this] { timeline.Add("opened"); });
  view->OnAdClosed.Add([this] { timeline.Add("closed"); });
  view->Click();  // not on screen yet: nothing
  view->LoadAd({});
  SettledFrames(1);
  view->Click();
  SettledFrames(1);
  EXPECT_EQ(timeline.Take(), (std::vector<std::string>{"clicked (sdk thread)", "opened (sdk thread)"}));
  SettledSeconds(1);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"closed (sdk thread)"});
}

TEST_F(AdmobTest, AskedToTheEventsArriveOnTheMainThreadAtTheNextFrame) {
  MobileAds::SetRaiseAdEventsOnMainThread(true);
  Set("admob.load_seconds", "0.1");
  Loaded<RewardedAd> loaded;
  RewardedAd::Load("unit-rew", AdRequest{}, loaded.Callback(timeline));
  SettledSeconds(0.1);
  EXPECT_TRUE(timeline.Entries().empty());
  SettledFrames(1);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"loaded"});
  ShutdownPlatform();  // and the option goes with the run
  RewardedAd::Load("unit-rew", AdRequest{}, loaded.Callback(timeline));
  SettledSeconds(0.1);
  EXPECT_EQ(timeline.Take(), std::vector<std::string>{"loaded (sdk thread)"});
}

TEST_F(AdmobTest, NothingOfARunArrivesAfterItsEndAndItsAdsAreDead) {
  std::shared_ptr<InterstitialAd> ad = LoadNow<InterstitialAd>("unit-int");
  ASSERT_TRUE(ad);
  Watch(*ad);
  Set("admob.load_seconds", "0.5");
  Loaded<InterstitialAd> pending;
  InterstitialAd::Load("unit-int", AdRequest{}, pending.Callback(timeline));
  MobileAds::Initialize([this](const InitializationStatus&) { timeline.Add("started"); });
  ShutdownPlatform();
  SettledSeconds(2);
  EXPECT_TRUE(timeline.Entries().empty());
  EXPECT_FALSE(ad->CanShowAd());
  ad->Show();
  SettledSeconds(3);
  EXPECT_TRUE(timeline.Entries().empty());
  EXPECT_FALSE(FullScreenAds::Showing());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "was loaded before the SDK was reset; Show ignored"));
}

TEST_F(AdmobTest, AShutdownWhileAnAdIsUpGivesTheAppBack) {
  std::shared_ptr<InterstitialAd> ad = LoadNow<InterstitialAd>("unit-int");
  ASSERT_TRUE(ad);
  ad->Show();
  SettledFrames(2);
  EXPECT_TRUE(world().Suspended());
  ShutdownPlatform();
  EXPECT_FALSE(world().Suspended());
  EXPECT_FALSE(FullScreenAds::Showing());
}

// The same settings give the same frames for every callback, run after run.
std::vector<std::string> OneTimeline(Timeline& timeline, const std::function<void(int)>& frames) {
  for (auto [key, value] : std::vector<std::pair<const char*, const char*>>{
           {"admob.load_seconds", "0.37"}, {"admob.rewarded.load_seconds", "0.61"}, {"admob.show_seconds", "1.3"},
           {"admob.start_seconds", "0.12"}}) {
    Settings::Set(key, value);
  }
  auto interstitial = std::make_shared<Loaded<InterstitialAd>>();
  auto rewarded = std::make_shared<Loaded<RewardedAd>>();
  MobileAds::Initialize([&timeline](const InitializationStatus&) { timeline.Add("started"); });
  InterstitialAd::Load("unit-int", AdRequest{}, interstitial->Callback(timeline));
  RewardedAd::Load("unit-rew", AdRequest{}, rewarded->Callback(timeline));
  auto banner = BannerView::Create("unit-banner", AdSize::Banner(), AdPosition::Bottom);
  banner->OnAdPaid.Add([&timeline](const AdValue&) { timeline.Add("banner paid"); });
  banner->LoadAd({});
  std::vector<std::string> seen;
  for (int frame = 1; frame <= 180; ++frame) {
    frames(1);
    if (frame == 40) {
      interstitial->Get()->OnAdClosed.Add([&timeline] { timeline.Add("interstitial closed"); });
      interstitial->Get()->Show();
    }
    for (const std::string& e : timeline.Take()) seen.push_back(std::to_string(frame) + ": " + e);
  }
  for (const ShownAd& s : AdRecord::All()) seen.push_back(s.Text());
  return seen;
}

TEST_F(AdmobTest, TheSameDelaysGiveTheSameTimelineInEveryRun) {
  const auto frames = [this](int n) { SettledFrames(n); };
  const std::vector<std::string> first = OneTimeline(timeline, frames);
  ShutdownPlatform();
  World::Reset();
  const std::vector<std::string> second = OneTimeline(timeline, frames);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, (std::vector<std::string>{"8: started (sdk thread)", "23: loaded (sdk thread)",
                                             "23: banner paid (sdk thread)", "37: loaded (sdk thread)",
                                             "121: interstitial closed (sdk thread)",
                                             "admob banner unit-banner at 0.383", "admob interstitial unit-int at 0.717"}));
}

}  // namespace

namespace {

// Calls from the main thread crossing events raised on the SDK's thread, as
// fast as they come: nothing may race (the thread sanitizer watches) and an
// impression is never paid twice for one load.
TEST_F(AdmobTest, CallsAndEventsCrossingEachOtherStayConsistent) {
  Set("admob.load_seconds", "0");
  Set("admob.open_seconds", "0");
  Set("admob.expanded_seconds", "0");
  std::atomic<int> loads{0}, paid{0};
  std::vector<std::shared_ptr<BannerView>> views;
  for (int i = 0; i < 16; ++i) {
    auto view = BannerView::Create("unit-" + std::to_string(i), AdSize::Banner(), AdPosition::Bottom);
    view->OnBannerAdLoaded.Add([&loads] { ++loads; });
    view->OnAdPaid.Add([&paid](const AdValue&) { ++paid; });
    views.push_back(view);
  }
  std::mt19937 random(7);
  for (int frame = 0; frame < 300; ++frame) {
    for (auto& view : views) {
      switch (random() % 6) {
        case 0: view->LoadAd({}); break;
        case 1: view->Show(); break;
        case 2: view->Hide(); break;
        case 3: view->SetPosition(AdPosition::Top); break;
        case 4: view->Click(); break;
        default: (void)view->IsOnScreen(); break;
      }
    }
    if (frame == 200) views.front()->Destroy();
    Frames(1);  // not settled: the SDK's thread runs alongside
  }
  SettleWorkers();
  ShutdownPlatform();
  EXPECT_LE(paid.load(), loads.load());
  EXPECT_GT(paid.load(), 0);
}

}  // namespace
