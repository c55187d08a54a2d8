// The target course's scripted run, played headless as the executable plays
// it: the script checks what the player sees; the audio record holds what
// the player heard, the switch and its targets and then the footsteps of a
// run of about 8 units (the walk cycle covers 2 units with two footfalls).
#include <gtest/gtest.h>
#include <initializer_list>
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
int Plays(std::initializer_list<const char*> clips) {
  int n = 0;
  for (const char* c : clips) n += Plays(c);
  return n;
}

TEST(CourseRunTest, TheCourseRunPassesWithTheSwitchItsTargetsAndFootstepsHeard) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("course_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  EXPECT_EQ(Plays("switch_on"), 1);
  EXPECT_EQ(Plays("target_toggle"), 3);  // the three minions rise
  EXPECT_EQ(Plays("boss_toggle"), 1);    // the boss is kept down
  const int steps = Plays({"footstep_1", "footstep_2", "footstep_3"});
  EXPECT_GE(steps, 6);
  EXPECT_LE(steps, 9);
  EXPECT_EQ(Plays("footstep_4"), 0);  // the last clip is never drawn
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "exception in"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "InteractiveSwitch"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "HintManagement"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "ControlsTutorial"));
}

}  // namespace
