// The on-foot player's scripted run, played headless as the executable
// plays it: the script checks what the player sees; here, what it cannot
// see for itself.
#include <gtest/gtest.h>
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/script_run.h"

namespace {

TEST(OnFootRunTest, TheWalkSprintJumpAndFlightRunPassesAndTheGoalFlownThroughIsNotTaken) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("onfoot_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  // The player's set-up is whole: no axis, animator or camera fault, nothing thrown.
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.level == engine::LogLevel::Error && e.message.rfind("[ADMOB_DEBUG] ", 0) != 0) ADD_FAILURE() << e.message;
  }
  EXPECT_TRUE(log.Contains("******* Level NO : 1"));
  engine::PreferenceStore stored(run.Data().File("prefs.json"));
  EXPECT_EQ(stored.GetInt("_LevelUnlock", -1), 0);  // flown through, not reached
}

}  // namespace
