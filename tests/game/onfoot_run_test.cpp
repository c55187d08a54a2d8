// The on-foot player's scripted runs, played headless as the executable
// plays them: the scripts check what the player sees; here, what they cannot
// see for themselves.
#include <gtest/gtest.h>
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/script_run.h"

namespace {

// The player's set-up is whole: no axis, animator or camera fault, nothing
// thrown (the ad manager's lines are its own: no ad network in this build).
void ExpectNoPlayerErrors(const engine::LogCapture& log) {
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.level == engine::LogLevel::Error && e.message.rfind("[ADMOB_DEBUG] ", 0) != 0) ADD_FAILURE() << e.message;
  }
}

TEST(OnFootRunTest, TheWalkSprintJumpAndFlightRunPassesAndTheGoalFlownThroughIsNotTaken) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("onfoot_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  ExpectNoPlayerErrors(log);
  EXPECT_TRUE(log.Contains("******* Level NO : 1"));
  engine::PreferenceStore stored(run.Data().File("prefs.json"));
  EXPECT_EQ(stored.GetInt("_LevelUnlock", -1), 0);  // flown through, not reached
}

TEST(OnFootRunTest, TheCoverRunPassesWithTheLevelUntouched) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("cover_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  ExpectNoPlayerErrors(log);
  engine::PreferenceStore stored(run.Data().File("prefs.json"));
  EXPECT_EQ(stored.GetInt("_LevelUnlock", -1), 0);  // the course lies off the level's way
}

}  // namespace
