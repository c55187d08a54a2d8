// Level play's scripted runs, played headless as the executable plays them:
// each script checks itself with its expect steps.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/log.h"
#include "tests/game/script_run.h"

namespace {

TEST(LevelRunsTest, TheLevelHazardAndMemoryRunsPass) {
  struct Case {
    const char* script;
    std::vector<std::string> logged;  // what the script cannot see for itself
  };
  const Case cases[] = {
      {"level_run.txt", {"******* Level NO : 1", "******* Level NO : 2"}},
      {"hazard_run.txt", {"Game Over"}},
      {"memory_high.txt", {"Total System RAM: 4000 MB"}},
      {"memory_low.txt", {"Total System RAM: 3999 MB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::LogCapture log;
    const game_tests::ScriptRun run(c.script);
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    for (const std::string& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "exception in"));
  }
}

}  // namespace
