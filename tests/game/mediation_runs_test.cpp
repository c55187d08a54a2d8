// The mediation network's scripted runs, played headless as the executable
// plays them: its interstitials and their counter events, a start that keeps
// failing, and the banner switching between the networks. The scripts check
// what they can see; the events and the whole log are read here.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "platform/core/log.h"
#include "tests/game/script_run.h"

namespace {

TEST(MediationRunsTest, EachRunPassesAndTheLogNeverHoldsTheAppKey) {
  struct Case {
    const char* script;
    game_tests::ScriptRun::SettingList settings;
    std::vector<std::string> sent;  // analytics events, each once
    size_t starts;                  // mediation starts made
    size_t retries;                 // start retries logged
  };
  const Case cases[] = {
      {"ads_mediation_interstitials.txt", {}, {"levelplayintcount1", "levelplayintcount2"}, 1, 0},
      {"ads_mediation_retries.txt", {{"levelplay.init_failures", "4"}}, {}, 4, 3},
      {"ads_banner_switch.txt", {}, {}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::LogCapture log;
    const game_tests::ScriptRun run(c.script, {}, c.settings);
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    const auto events = run.EventNames();
    for (const std::string& e : c.sent) EXPECT_EQ(std::count(events.begin(), events.end(), e), 1) << e;
    EXPECT_EQ(log.Count("LevelPlay: starting (attempt"), c.starts);
    EXPECT_EQ(log.Count("[LevelPlaySample] Retrying SDK initialization attempt"), c.retries);
    EXPECT_EQ(log.Count("attempt 4/3"), 0u);
    EXPECT_EQ(log.Count("3c7b9e21"), 0u);  // the app key of content/settings.json
  }
}

}  // namespace
