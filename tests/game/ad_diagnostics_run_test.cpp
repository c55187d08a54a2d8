// The ad test scene played headless from its own start, as a developer opens
// it: the script checks the tools' lines and the ads they showed.
#include <gtest/gtest.h>
#include "tests/game/script_run.h"

namespace {

TEST(AdDiagnosticsRunTest, TheTestSceneRunsItsToolsAndShowsTheTestAds) {
  const game_tests::ScriptRun run("adtest_run.txt", "AdTest");
  EXPECT_EQ(run.ExitCode(), 0) << run.Output();
  EXPECT_EQ(run.Output().find("error:"), std::string::npos) << run.Output();
}

}  // namespace
