// The target course's scripted run, played headless as the executable plays
// it: the script checks what the player sees; here, what the player heard
// (both stages' switches and targets, the end switch, the footsteps of the
// walk there) and what the services heard (one reload, one interstitial
// asked for by it), and the best time left in the store.
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <string>
#include "platform/audio/audio_log.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/script_run.h"

namespace {

int Plays(std::initializer_list<const char*> clips) {
  int n = 0;
  for (const engine::AudioEvent& e : engine::AudioLog::Events()) {
    for (const char* c : clips) n += e.kind == "at_point" && e.clip == c;
  }
  return n;
}

TEST(CourseRunTest, TheCoursePlayedThroughIsHeardAndTimedAndItsOneReloadAskedForOneInterstitial) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("course_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.level >= engine::LogLevel::Warning && e.message.rfind("[ADMOB_DEBUG] ", 0) != 0 &&
        e.message.rfind("LevelPlay: ", 0) != 0)
      ADD_FAILURE() << e.message;
  }
  const struct {
    const char* clip;
    int plays;
  } sounds[] = {
      {"switch_on", 2},       // the two stages' switches
      {"course_end", 1},      // the last one
      {"target_toggle", 14},  // three minions and then four rise and fall
      {"boss_toggle", 6},     // each boss kept down, raised and felled
  };
  for (const auto& s : sounds) EXPECT_EQ(Plays({s.clip}), s.plays) << s.clip;
  // Some 220 units walked and sprinted, two footfalls a cycle of at least 2 units.
  EXPECT_GE(Plays({"footstep_1", "footstep_2", "footstep_3"}), 100);
  EXPECT_EQ(Plays({"footstep_4"}), 0);  // the last clip is never drawn

  // The countdown's interstitial came first; the reload asked for the second, then sent its event.
  const auto events = run.GameEventNames();
  EXPECT_EQ(std::count(events.begin(), events.end(), "user_relaod"), 1);
  const auto request = [](const std::string& name) { return name.rfind("showinterstitialad_", 0) == 0; };
  EXPECT_EQ(std::count_if(events.begin(), events.end(), request), 2);
  const auto reload = std::find(events.begin(), events.end(), "user_relaod");
  const auto lastRequest = std::find_if(std::make_reverse_iterator(reload), events.rend(), request);
  ASSERT_NE(lastRequest, events.rend());
  EXPECT_EQ(*lastRequest, "showinterstitialad_2");
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("bestTime", -1), 20.233334f);
}

}  // namespace
