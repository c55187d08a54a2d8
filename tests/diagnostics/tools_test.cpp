// The diagnostics tools driven through the engine: without a mediation
// manager, with the report switched off, the report's timing and its
// network line, and the test panel's buttons, status text and toggle label
// against a manager whose ads load.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/device/application.h"
#include "tests/diagnostics/diagnostics_fixture.h"

namespace diagnostics_tests {
namespace {

using engine::LogLevel;
using engine::NetworkReachability;

// Runs the report and the test panel against a world with or without a mediation manager and
// judges them by the log, the status text and the buttons. Tests that need the manager start the
// ad services before MakeTools builds the tools, and a frame then lets the tools start. All tools
// write to one shared log, so a test clears it, or notes a count first, where lines from earlier
// steps would blur the result.
constexpr const char* kReportHeader = "=== 🔍 AD DIAGNOSTICS ===";
constexpr const char* kNotFoundStatus = "[LevelPlayTest] LevelPlayAdsManager not found!";

// StartAds is not called here, so the tools start in a world with no manager.
TEST_F(DiagnosticsTest, WithoutAManagerTheReportErrsOnceAndThePanelSaysSoEveryFiveSecondsWithItsButtonsUnbound) {
  MakeTools();
  Frames(1);
  EXPECT_EQ(log.Count("❌ AdDiagnosticScript: LevelPlayAdsManager not found in scene!"), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "❌ AdDiagnosticScript: LevelPlayAdsManager not found in scene!"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LevelPlayTestScript: LevelPlayAdsManager is missing from the scene"));
  EXPECT_EQ(StatusShown(), "LevelPlayAdsManager not found!");

  // The status is written again in each 5-second period's first tenth of a second, and only then.
  std::vector<size_t> counts;
  // The samples fall on both sides of the writing windows at 5.0 to 5.1 and 10.0 to 10.1 seconds:
  // the count must grow from 4.5 to 5.5, stand still until 9.5 and grow again by 10.5. Only growth
  // is compared, since several frames can fall within one window.
  for (double until : {4.5, 5.5, 9.5, 10.5}) {
    while (engine::Time::timeAsDouble() < until) Frames(1);
    counts.push_back(log.Count(kNotFoundStatus));
  }
  EXPECT_LT(counts[0], counts[1]);
  EXPECT_EQ(counts[1], counts[2]);
  EXPECT_LT(counts[2], counts[3]);

  // Start-up errors are dropped here, so the emptiness check below covers just the clicks and the
  // report's four calls.
  log.Clear();
  for (const char* field : kButtons) ButtonOf(field)->Click();
  Report().TestShowRewardedAd();
  Report().TestShowInterstitialAd();
  Report().TestShowBannerAd();
  Report().TestHideBannerAd();
  EXPECT_TRUE(log.Messages().empty()) << ::testing::PrintToString(log.Messages());
  // Called by name, the panel's operations still answer for the missing manager.
  Panel().ToggleBannerRefresh();
  EXPECT_EQ(StatusShown(), "LevelPlayAdsManager not found!");
  EXPECT_EQ(log.Count(kReportHeader), 0u);
}

TEST_F(DiagnosticsTest, SwitchedOffTheReportStaysSilentAndOnDemandFindsNoManagerAsItNeverLooked) {
  StartAds();
  MakeTools(R"("enableDiagnostics": false)");
  // Twelve seconds is longer than the default ten-second interval, so a report that was merely
  // late would show up too.
  Seconds(12);
  EXPECT_EQ(log.Count("AdDiagnosticScript"), 0u);
  EXPECT_EQ(log.Count(kReportHeader), 0u);
  Report().RunDiagnosticsNow();
  const auto messages = log.Messages();
  // Guards the index below, which would wrap around on a log of fewer than two messages. The error
  // must directly follow the header and be the last line: without a manager the report stops there
  // and writes no end line.
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2], kReportHeader);
  EXPECT_EQ(messages.back(), "❌ LevelPlayAdsManager is null!");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "❌ LevelPlayAdsManager is null!"));
}

TEST_F(DiagnosticsTest, TheReportRepeatsEveryTenSecondsOfGameTimeAndWaitsWhileTheGameStandsStill) {
  NoStartUp();
  StartAds();
  MakeTools();
  Frames(1);
  // Taken after the frame that logs the first report, so the later report times can be read as
  // distances from it.
  const double start = engine::Time::timeAsDouble();
  // The first report, whole, before any ad has loaded.
  const std::vector<std::string> first = {
      "🔍 AdDiagnosticScript: Starting ad diagnostics...",
      kReportHeader,
      "📊 Ad Status:",
      "   Rewarded Ad: ❌ Not Ready",
      "   Interstitial Ad: ❌ Not Ready",
      "   Banner Ad: ❌ Not Ready",
      "   Banner Loaded: ❌ No",
      "   Banner Visible: ❌ No",
      "   Banner Auto-Refresh: ✅ Enabled",
      "🔧 Configuration Check:",
      "⚠️  Using test/default App Key. Replace with your real IronSource App Key.",
      "⚠️  Using test Rewarded Video Ad Unit ID",
      "⚠️  Using test Interstitial Ad Unit ID",
      "⚠️  Using test Banner Ad Unit ID",
      "🌐 Network Check:",
      "✅ Internet connection via WiFi",
      "=== END DIAGNOSTICS ===",
  };
  const auto messages = log.Messages();
  const int from = log.IndexOf(first[0]);
  ASSERT_GE(from, 0);
  // Keeps the slice below inside the log. The slice must match line for line, so a message from
  // another component in the middle of the report would fail the test.
  ASSERT_GE(messages.size(), from + first.size());
  EXPECT_EQ(std::vector<std::string>(messages.begin() + from, messages.begin() + from + first.size()), first);

  const auto reports = [&] { return static_cast<int>(log.Count(kReportHeader)); };
  // Within 25 seconds the repeats are due at 10 and 20; the next would come at 30. Two frames of
  // slack allow for a timer that is checked once a frame.
  std::vector<double> times = TimesWhen(reports, 25);
  for (double& t : times) t -= start;
  ASSERT_EQ(times.size(), 2u) << ::testing::PrintToString(times);
  EXPECT_NEAR(times[0], 10, 2 * kFrame);
  EXPECT_NEAR(times[1], 20, 2 * kFrame);

  // Offline, the primary manager holds the time scale at 0: no report comes.
  engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
  const int before = reports();
  // Longer than a whole interval, so a report timed by real seconds would appear here.
  Seconds(15);
  EXPECT_EQ(reports(), before);
  engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  // The last report came at about 20 seconds and the watch ended near 25, leaving about 5 seconds
  // of the interval. Six seconds of running game time cover that remainder but are too short for a
  // second report.
  Seconds(6);
  EXPECT_EQ(reports(), before + 1);
}

TEST_F(DiagnosticsTest, AnIntervalThatIsNoPositiveNumberIsWarnedOfAndTheReportKeepsTenSeconds) {
  // (A number beyond a float's range is refused by the scene loader itself.)
  for (const char* interval : {"0", "-3"}) {
    SCOPED_TRACE(interval);
    FreshStart();
    NoStartUp();
    StartAds();
    MakeTools(std::string(R"("diagnosticInterval": )") + interval);
    Frames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "diagnosticInterval is not a positive number of seconds"));
    // The rejected value is replaced in the field itself, so later readers of the interval see the
    // default.
    EXPECT_EQ(Report().diagnosticInterval, AdDiagnosticScript::kDefaultInterval);
    // One report at the start and one at 10 seconds make the two expected; the extra half second
    // keeps the second clear of the boundary.
    Seconds(10.5);
    EXPECT_EQ(log.Count(kReportHeader), 2u);
  }
}

TEST_F(DiagnosticsTest, TheNetworkLineFollowsTheReachability) {
  NoStartUp();
  StartAds();
  MakeTools();
  Frames(1);
  struct Case {
    NetworkReachability reachability;
    LogLevel level;
    const char* line;
  };
  const Case cases[] = {
      {NetworkReachability::NotReachable, LogLevel::Error, "❌ No internet connection detected!"},
      {NetworkReachability::ReachableViaCarrierDataNetwork, LogLevel::Info, "✅ Internet connection via mobile data"},
      {NetworkReachability::ReachableViaLocalAreaNetwork, LogLevel::Info, "✅ Internet connection via WiFi"},
  };
  for (const Case& c : cases) {
    // No frame runs between this change and the report, so the report has to read the reachability
    // at the moment of the call.
    engine::Application::SetInternetReachability(c.reachability);
    log.Clear();
    Report().RunDiagnosticsNow();
    const auto entries = log.Entries();
    const int at = log.IndexOf("🌐 Network Check:");
    ASSERT_GE(at, 0) << c.line;
    // The log was cleared just before the report, so its length fixes the ending: heading, one
    // network line, end line, and nothing after them.
    ASSERT_EQ(entries.size(), at + 3u) << c.line;
    EXPECT_EQ(entries[at + 1].message, c.line);
    EXPECT_EQ(entries[at + 1].level, c.level) << c.line;
    EXPECT_EQ(entries[at + 2].message, "=== END DIAGNOSTICS ===");
  }
}

TEST_F(DiagnosticsTest, ThePanelsButtonsFollowTheAdsAndDriveTheManager) {
  NoStartUp();
  Set("levelplay.banner.fill", "false");  // the banner never loads: its test button stays clickable all the same
  StartAds();
  MakeTools();
  Frames(1);
  EXPECT_FALSE(ButtonOf("testRewardedAdButton")->interactable);
  EXPECT_FALSE(ButtonOf("testInterstitialAdButton")->interactable);
  EXPECT_TRUE(ButtonOf("testBannerAdButton")->interactable);
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(StatusShown().rfind("Ad Status:\nRewarded: ❌ Not Ready\n", 0), 0u) << StatusShown();

  // The named delayed call refreshes the status 2 s in, between two periods.
  Seconds(1);
  // Counted at about 1 second and again at about 2.5, a span that misses the periodic writes at 0
  // and 5, so the one added line can come only from the delayed call.
  const size_t statusLines = log.Count("[LevelPlayTest] Ad Status:");
  Seconds(1.5);
  EXPECT_EQ(log.Count("[LevelPlayTest] Ad Status:"), statusLines + 1);

  // Waits for both ads for at most 1800 frames; the assertion after the loop tells readiness from
  // a wait that ran out.
  for (int frame = 0; frame < 60 * 30 && !(Mediation().IsRewardedAdReady() && Mediation().IsInterstitialAdReady());
       ++frame)
    Frames(1);
  ASSERT_TRUE(Mediation().IsRewardedAdReady() && Mediation().IsInterstitialAdReady());
  // The click updates the panel at once, so the checks below need not wait for the next periodic
  // status.
  ButtonOf("checkAdStatusButton")->Click();
  EXPECT_TRUE(ButtonOf("testRewardedAdButton")->interactable);
  EXPECT_TRUE(ButtonOf("testInterstitialAdButton")->interactable);
  EXPECT_TRUE(ButtonOf("testBannerAdButton")->interactable);
  EXPECT_NE(StatusShown().find("Rewarded: ✅ Ready\nInterstitial: ✅ Ready\nBanner: ❌ Not Available (Auto-load)"),
            std::string::npos)
      << StatusShown();

  struct Toggle {
    bool on;
    const char* word;
    const char* label;
  };
  // Auto-refresh starts enabled, so the first click turns it off and the second restores it for
  // the presses below. The label names what the next click will do, the opposite of the current
  // state.
  for (const Toggle& t : {Toggle{false, "disabled", "Enable Auto-Refresh"}, Toggle{true, "enabled", "Disable Auto-Refresh"}}) {
    ButtonOf("toggleBannerRefreshButton")->Click();
    EXPECT_EQ(Mediation().IsBannerAutoRefreshEnabled(), t.on);
    EXPECT_EQ(StatusShown(), std::string("Banner auto-refresh ") + t.word);
    EXPECT_EQ(ToggleLabel(), t.label);
    EXPECT_TRUE(log.Contains(std::string("🔄 Banner auto-refresh ") + t.word));
  }

  struct Press {
    const char* button;
    const char* line;
    const char* status;
    const char* shown;  // what the stand-ins show, if anything
  };
  const Press presses[] = {
      {"testRewardedAdButton", "🎬 Testing Rewarded Ad...", "Testing Rewarded Ad...", "levelplay:rewarded"},
      {"testInterstitialAdButton", "🎬 Testing Interstitial Ad...", "Testing Interstitial Ad...",
       "levelplay:interstitial"},
      {"testBannerAdButton", "🎬 Testing Banner Ad...", "Testing Banner Ad...", nullptr},
      {"hideBannerAdButton", "🎬 Hiding Banner Ad...", "Hiding Banner Ad...", nullptr},
      {"refreshBannerAdButton", "🔄 Manually refreshing Banner Ad...", "Manually refreshing Banner Ad...", nullptr},
  };
  for (const Press& p : presses) {
    // Cleared for each press, so a line left by an earlier button cannot satisfy the checks. It
    // also means that the log after the loop holds the last row's lines alone.
    log.Clear();
    ButtonOf(p.button)->Click();
    EXPECT_TRUE(log.Contains(p.line)) << p.button;
    EXPECT_TRUE(log.Contains(std::string("[LevelPlayTest] ") + p.status)) << p.button;
    // A full-screen ad comes up at the next frame and covers the game until it closes.
    Frames(1);
    for (int frame = 0; frame < 60 * 10 && world().Suspended(); ++frame) Frames(1);
    // The next press needs a running game, so an ad that is still covering it ends the test here.
    ASSERT_FALSE(world().Suspended());
    if (p.shown) {
      EXPECT_EQ(ads_tests::AdRecord::Count(p.shown), 1) << p.button;
    }
  }
  // Depends on the refresh button being the last row of the table, because every press clears the
  // log first. The banner was set never to fill, so the manual refresh has nothing loaded to work
  // on.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[LevelPlaySample] Banner ad is not loaded, cannot refresh safely"));
}

}  // namespace
}  // namespace diagnostics_tests
