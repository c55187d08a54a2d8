// The target course's scripted run, played headless as the executable plays
// it: the script checks what the player sees; the audio record holds what
// the player heard.
#include <gtest/gtest.h>
#include <string>
#include "platform/audio/audio_log.h"
#include "platform/core/log.h"
#include "tests/game/script_run.h"

namespace {

int Plays(const std::string& clip) {
  int n = 0;
  for (const engine::AudioEvent& e : engine::AudioLog::Events()) n += e.kind == "at_point" && e.clip == clip;
  return n;
}

TEST(CourseRunTest, TheCourseRunPassesWithTheSwitchAndItsTargetsHeard) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("course_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  EXPECT_EQ(Plays("switch_on"), 1);
  EXPECT_EQ(Plays("target_toggle"), 3);  // the three minions rise
  EXPECT_EQ(Plays("boss_toggle"), 1);    // the boss is kept down
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "exception in"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "InteractiveSwitch"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "HintManagement"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "ControlsTutorial"));
}

}  // namespace
