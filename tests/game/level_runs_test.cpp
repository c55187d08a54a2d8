// Level play's scripted runs, played headless as the executable plays them:
// each script checks itself with its expect steps.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "app/run_session.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "tests/platform/temp_folder.h"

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
  const engine::LogLevel stderrLevel = engine::Log::StderrLevel();
  engine::Log::SetStderrLevel(engine::LogLevel::None);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    engine::LogCapture log;
    engine::testing_support::TempFolder data;
    game::RunOptions options;
    options.scriptPath = engine::ContentFolder::File(std::string("scripts/") + c.script);
    options.dataDir = data.Path();
    std::ostringstream out;
    EXPECT_EQ(game::RunSession(options, out), 0) << out.str();
    for (const std::string& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "exception in"));
    engine::PlayerPrefs::UseInMemory();
  }
  engine::Log::SetStderrLevel(stderrLevel);
}

}  // namespace
