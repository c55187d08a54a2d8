// The rewarded and app-open runs, played headless as the executable plays
// them: police mode and the shop's free coins with each network filled,
// unfilled or closed early; the helicopter, tank and monster-car rewards
// with the mediation ad filled and unfilled; the app-open ad after a resume.
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>
#include "tests/game/script_run.h"

namespace {

using Settings = game_tests::ScriptRun::SettingList;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

int Sent(const game_tests::ScriptRun& run, const std::string& event) {
  const auto events = run.EventNames();
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

TEST(RewardedRunsTest, FreeCoinsAddFiveHundredPerWatchedAdAndNoneOtherwise) {
  struct Case {
    const char* name;
    Settings settings;
    std::vector<std::string> printed;
    int payouts;  // police mode's and the coins'
  };
  const Case cases[] = {
      {"mediation filled", {},
       {"ads rewarded = 1", "pref Coins = 1500", "pref Coins = 2000", "ads levelplay:rewarded = 3", "ads admob:rewarded = 0"},
       3},
      // Police mode's request comes before the primary ad has loaded; the first coins' shows it.
      {"mediation unfilled", {{"levelplay.rewarded.fill", "false"}},
       {"ads rewarded = 0", "pref Coins = 1500", "pref Coins = 1500", "ads levelplay:rewarded = 0", "ads admob:rewarded = 1"},
       1},
      {"neither filled", {{"levelplay.rewarded.fill", "false"}, {"admob.rewarded.fill", "false"}},
       {"ads rewarded = 0", "pref Coins = 1000", "pref Coins = 1000", "ads levelplay:rewarded = 0", "ads admob:rewarded = 0"},
       0},
      {"closed early", {{"levelplay.rewarded.watched", "false"}, {"admob.rewarded.watched", "false"}},
       {"ads rewarded = 1", "pref Coins = 1000", "pref Coins = 1000", "ads levelplay:rewarded = 3", "ads admob:rewarded = 0"},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const game_tests::ScriptRun run("ads_rewarded_coins.txt", {}, c.settings);
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    EXPECT_EQ(Lines(run.Output()), c.printed) << run.Output();
    EXPECT_EQ(Sent(run, "rewarded_reward"), c.payouts);
    EXPECT_EQ(Sent(run, "rewarded_gameplay"), 3);
  }
}

TEST(RewardedRunsTest, TheVehicleRewardsComeFromEitherNetwork) {
  struct Case {
    const char* name;
    Settings settings;
    std::vector<std::string> printed;
    int payouts;
  };
  const Case cases[] = {
      {"mediation filled", {}, {"ads levelplay:rewarded = 5", "ads admob:rewarded = 0"}, 5},
      {"mediation unfilled", {{"levelplay.rewarded.fill", "false"}}, {"ads levelplay:rewarded = 0", "ads admob:rewarded = 3"}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const game_tests::ScriptRun run("ads_rewarded_vehicles.txt", {}, c.settings);
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    EXPECT_EQ(Lines(run.Output()), c.printed) << run.Output();
    EXPECT_EQ(Sent(run, "rewarded_reward"), c.payouts);
    EXPECT_EQ(Sent(run, "spawn_tank"), 2);  // the tank and the monster car
  }
}

TEST(RewardedRunsTest, AnAppOpenAdFollowsAResumeOnlyWhenNothingHoldsItBack) {
  const game_tests::ScriptRun run("ads_app_open.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
}

}  // namespace
