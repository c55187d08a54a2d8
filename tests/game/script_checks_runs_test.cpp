// Runs that check what a player sees with the script's own checks, that
// start at a scene of their choice, and that set the game's clock.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/script_run.h"
#include "tests/platform/temp_folder.h"

namespace {

TEST(ScriptChecksRunsTest, ALoaderLeftWithItsLoadHeldDoesNotKeepTheLevelFromLoading) {
  const game_tests::ScriptRun run("leave_a_loader_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  EXPECT_EQ(run.Output(), "distance Player Levels/Level1/GoalPoint = 30.413813\n");
  // The events carry the clock the run set, on the run's own clock.
  const auto text = engine::ReadFile(run.Data().File("analytics_events.jsonl"));
  ASSERT_TRUE(text);
  std::istringstream lines(*text);
  std::vector<std::string> times;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    const engine::Value event = engine::ParseJson(line);
    // The game's own event; the banners' revenue events come as they pay.
    if (event.Find("name")->AsString() != "ad_impression") times.push_back(event.Find("time")->AsString());
  }
  EXPECT_EQ(times, (std::vector<std::string>{"2027-01-01T12:00:01.100Z"}));
}

TEST(ScriptChecksRunsTest, ARunStartsAtTheSceneItNamesOrIsRefused) {
  struct Case {
    const char* scene;
    const char* script;
    int exitCode;
  };
  const Case cases[] = {
      {"", "expect scene Splash\n", 0},
      {"MainMenu", "expect scene MainMenu\nexpect count CanvasMenu 1\nexpect count AdmobManager 0\n", 0},
      {"Demonstration_Trafic", "expect scene GamePlay\nexpect count tag Player 1\n", 0},
      {"Nowhere", "expect scene Splash\n", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::testing_support::TempFolder folder;
    ASSERT_TRUE(engine::WriteFileAtomic(folder.File("run.txt"), c.script));
    engine::LogCapture log;
    const game_tests::ScriptRun run(folder.File("run.txt"), c.scene);
    EXPECT_EQ(run.ExitCode(), c.exitCode) << run.Output();
    EXPECT_EQ(run.Output(), "");
    if (c.exitCode == 2) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no scene 'Nowhere' in the build list"));
    }
  }
}

}  // namespace
