// The executable as a person runs it: options from the command line, and
// Ctrl+C or SIGTERM in the middle of a long run.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/run_session.h"
#include "platform/core/files.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/child_process.h"
#include "tests/platform/temp_folder.h"

namespace {

using game_tests::ChildProcess;

class ExecutableTest : public ::testing::Test {
 protected:
  std::vector<std::string> Args(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--headless", "--data-dir", data.Path(), "--log-level", "warning"};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
  std::string Errors() { return engine::ReadFile(folder.File("stderr.txt")).value_or(""); }

  engine::testing_support::TempFolder folder, data;
};

TEST_F(ExecutableTest, NonsenseLimitsAreRefusedBeforeTheRunStarts) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--seconds", "nan"}, "--seconds takes a number from 0 to 1000000: 'nan' is not a finite number"},
      {{"--seconds", "-inf"}, "'-inf' is not a finite number"},
      {{"--seconds", "1e9"}, "'1e9' is more than 1000000"},
      {{"--frames", "9223372036854775807"}, "--frames takes a whole number from 0 to 100000000"},
      {{"--frames", "10.5"}, "'10.5' is not a whole number"},
      {{"--fps", "0"}, "--fps takes a whole number from 1 to 1000: '0' is less than 1"},
      {{"--fps", "1e300"}, "'1e300' is not a whole number"},
      {{"--script", "/dev/zero"}, "cannot read the script /dev/zero: it is not a regular file"},
  };
  for (const auto& [extra, message] : cases) {
    SCOPED_TRACE(extra[1]);
    ChildProcess run(CITYGAME_EXE, Args(extra), folder.File("stderr.txt"));
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(run.Wait(), game::kExitRefused);
    EXPECT_NE(Errors().find(message), std::string::npos) << Errors();
    EXPECT_FALSE(engine::FileExists(data.File("prefs.json")));
  }
}

TEST_F(ExecutableTest, ASignalStopsALongStepSavesAndSaysItWasInterrupted) {
#if defined(__SANITIZE_THREAD__)
  // The thread sanitizer holds a signal that arrives outside a blocking call
  // until one comes, and a run at full speed makes none: the handler would
  // never run. The other builds run this test.
  GTEST_SKIP() << "signals are held back by the thread sanitizer";
#endif
  ASSERT_TRUE(engine::WriteFileAtomic(folder.File("long.txt"),
                                      "set pref Coins 321\nprint pref Coins\nwait 1000000\nprint scene\n"));
  for (int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    std::filesystem::remove(data.File("prefs.json"));
    ChildProcess run(CITYGAME_EXE, Args({"--script", folder.File("long.txt")}), folder.File("stderr.txt"));
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.WaitForOutput("pref Coins = 321\n"));
    run.Signal(signal);
    EXPECT_EQ(run.Wait(), game::kExitSignalBase + signal);
    EXPECT_EQ(run.Output(), "pref Coins = 321\n");  // the rest of the script did not run
    EXPECT_NE(Errors().find("at line 3 (wait 1000000); the rest of the script was not run"), std::string::npos)
        << Errors();
    EXPECT_EQ(engine::PreferenceStore(data.File("prefs.json")).GetInt("Coins"), 321);
  }
}

}  // namespace
