// The advertising runs, played headless as the executable plays them: the
// start-up, the offline launch, the interstitials of the menu, the pause and
// a car choice (with the remote switch on and off), the loading screen's rectangle on a device of 1000 and of 999 MB,
// the countdown cycle and the interval timer. The scripts check what they
// can see; the printed counts, the events and the data folder are read here.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/log.h"
#include "tests/game/script_run.h"

namespace {

using Settings = game_tests::ScriptRun::SettingList;

// The lines a run printed that start with `prefix`.
std::vector<std::string> Printed(const game_tests::ScriptRun& run, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream out(run.Output());
  for (std::string line; std::getline(out, line);) {
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  }
  return lines;
}

bool Sent(const game_tests::ScriptRun& run, const std::string& event) {
  const auto text = engine::ReadFile(run.Data().File("analytics_events.jsonl"));
  return text && text->find("\"name\":\"" + event + "\"") != std::string::npos;
}

TEST(AdRunsTest, TheSelfCheckingRunsPass) {
  for (const char* script : {"ads_startup.txt", "ads_offline_launch.txt", "ads_countdown.txt", "ads_interval_timer.txt"}) {
    SCOPED_TRACE(script);
    engine::LogCapture log;
    const game_tests::ScriptRun run(script);
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    if (std::string(script) == "ads_startup.txt") {
      EXPECT_EQ(log.Count("Ad SDK: starting"), 1u);  // although two start routines ran
      EXPECT_EQ(log.Count("[ADMOB_DEBUG] Starting AdMob SDK initialization..."), 2u);
    }
    if (std::string(script) == "ads_interval_timer.txt") {
      EXPECT_TRUE(Sent(run, "user_showad_timebase"));
    }
  }
}

TEST(AdRunsTest, TheMenuButtonThePauseAndACarChoiceEachShowOneInterstitialUnlessTheRemoteSwitchIsOff) {
  engine::testing_support::TempFolder remote;
  ASSERT_TRUE(engine::WriteFileAtomic(remote.File("off.json"), R"({"AllAds": false, "ADTimer": 60, "LoadGame": true})"));
  struct Case {
    const char* name;
    Settings settings;
    std::vector<std::string> counts;
    const char* network;  // whose interstitials showed
  };
  const std::vector<std::string> shown = {"ads interstitial = 1", "ads interstitial = 2", "ads interstitial = 3"};
  const Case cases[] = {
      {"mediation", {}, shown, "levelplay"},
      {"primary alone (no mediation app key)", {{"ad_config.app_key", ""}}, shown, "admob"},
      {"off", {{"analytics.remote_config_file", remote.File("off.json")}},
       {"ads interstitial = 0", "ads interstitial = 0", "ads interstitial = 0"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const game_tests::ScriptRun run("ads_interstitials.txt", {}, c.settings);
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    EXPECT_EQ(Printed(run, "ads interstitial ="), c.counts);
    // A closed mediation interstitial is counted in analytics, the primary's is not.
    EXPECT_EQ(Sent(run, "levelplayintcount3"), std::string(c.network) == "levelplay");
    // The revenue records of what paid: the banners always, the primary's interstitials when shown.
    const auto interstitial = engine::ReadFile(run.Data().File("interstitial_data.json"));
    EXPECT_EQ(interstitial.has_value(), std::string(c.network) == "admob");
    if (interstitial) {
      EXPECT_EQ(engine::ParseJson(*interstitial).Find("ad_unit_id")->AsString(), "citygame-interstitial");
    }
    const auto banner = engine::ReadFile(run.Data().File("banner_data.json"));
    ASSERT_TRUE(banner);
    EXPECT_EQ(engine::ParseJson(*banner).Find("publisher_revenue_micro")->AsInt(), 1500);
  }
}

TEST(AdRunsTest, TheLoadingScreenShowsTheRectangleOnDevicesOfAThousandMegabytes) {
  for (const auto& [memory, shown] : {std::pair{"1000", "ads rect_banner = 1"}, std::pair{"999", "ads rect_banner = 0"}}) {
    SCOPED_TRACE(memory);
    const game_tests::ScriptRun run("ads_rect_banner.txt", {}, {{"device.memory_mb", memory}});
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    EXPECT_EQ(Printed(run, "ads rect_banner ="), std::vector<std::string>{shown});
  }
}

}  // namespace
