// The weapons' scripted run, played headless as the executable plays it:
// the script checks what the player sees; here, what the services heard.
#include <gtest/gtest.h>
#include <algorithm>
#include "platform/core/log.h"
#include "tests/game/script_run.h"

namespace {

TEST(WeaponsRunTest, TheArmedRunPassesAndItsOneReloadAskedForOneInterstitialAndSentOneEvent) {
  engine::LogCapture log;
  const game_tests::ScriptRun run("weapons_run.txt");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.level == engine::LogLevel::Error && e.message.rfind("[ADMOB_DEBUG] ", 0) != 0) ADD_FAILURE() << e.message;
  }
  const auto events = run.EventNames();
  EXPECT_EQ(std::count(events.begin(), events.end(), "user_relaod"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "showinterstitialad_1"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "showinterstitialad_2"), 0);
}

}  // namespace
