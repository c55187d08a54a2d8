// A run of the game against the limits, signals and failures that come from
// outside: it stops where it is told, says why with its exit code, and the
// stored progress stays whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_session.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/prefs/player_prefs.h"
#include "tests/platform/temp_folder.h"

namespace {

using engine::LogLevel;

// Plays short scripts through game::RunSession in this process and compares the exit code, the
// printed text, the log and prefs.json. The script and the stored data live in separate temporary
// folders. The data folder lasts for the whole test, so a second Run starts from what the first
// one saved unless the test removes the file. Errors are expected here, so stderr is silenced for
// the test's duration and they are read from the log capture instead.
class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stderrLevel_ = engine::Log::StderrLevel();
    engine::Log::SetStderrLevel(LogLevel::None);
  }
  void TearDown() override {
    engine::PlayerPrefs::UseInMemory();
    engine::Log::SetStderrLevel(stderrLevel_);
  }

  // Runs `script` in the data folder `data`, with the options `adjust` sets.
  int Run(const std::string& script, const std::function<void(game::RunOptions&)>& adjust = {}) {
    // The fatal ASSERT form returns without a value, which does not compile in a function that
    // returns int.
    EXPECT_TRUE(engine::WriteFileAtomic(files.File("script.txt"), script));
    return RunWritten(adjust);
  }
  // Runs the script last written.
  int RunWritten(const std::function<void(game::RunOptions&)>& adjust = {}) {
    const std::string path = files.File("script.txt");
    game::RunOptions options;
    options.scriptPath = path;
    options.dataDir = data.Path();
    // Runs after the defaults are set, so a test can override any of them.
    if (adjust) adjust(options);
    std::ostringstream out;
    const int code = game::RunSession(options, out);
    output = out.str();
    // The session leaves the store on prefs.json; moving it to memory lets a test delete, read or
    // replace that file before the next run.
    engine::PlayerPrefs::UseInMemory();
    return code;
  }
  // Reads the file through a store of its own, so it reports what was saved. An absent key gives
  // nullopt, which keeps "not stored" apart from a stored 0.
  std::optional<int> StoredInt(const std::string& key) {
    const engine::PreferenceStore stored(data.File("prefs.json"));
    if (!stored.HasKey(key)) return std::nullopt;
    return stored.GetInt(key);
  }

  engine::testing_support::TempFolder data, files;
  engine::LogCapture log;
  std::string output;

 private:
  LogLevel stderrLevel_ = LogLevel::Info;
};

TEST_F(SessionTest, ALimitOrASignalEndsTheScriptWhereItIsSavesAndLogsNothingElse) {
  // Already set when the run begins, so that case stops before its first step and after 0 frames.
  std::atomic<int> sigterm{SIGTERM};
  struct Case {
    const char* script;
    std::function<void(game::RunOptions&)> options;
    int code;
    const char* printed;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {"set pref Coins 7\nframes 100000000\nprint scene\n", [](auto& o) { o.frames = 10; }, game::kExitLimitReached,
       "", "the run reached its limit (--frames 10) at line 2 (frames 100000000); the rest of the script was not run"},
      {"set pref Coins 7\nwait 1000000\nprint scene\n", [](auto& o) { o.seconds = 3; }, game::kExitLimitReached, "",
       "the run reached its limit (--seconds 3) at line 2 (wait 1000000)"},
      {"set pref Coins 7\nframes 10\nprint scene\n", [](auto& o) { o.frames = 10; }, game::kExitLimitReached, "",
       "at line 3 (print scene); the rest of the script was not run"},
      {"set pref Coins 7\nprint scene\n", [](auto& o) { o.frames = 10; }, game::kExitOk, "scene = Splash\n", ""},
      {"set pref Coins 7\nwait 3\n", {}, game::kExitOk, "", ""},  // the ads are up by then
      {"set pref Coins 7\nwait 1000000\nprint scene\n", [&](auto& o) { o.stopSignal = &sigterm; },
       game::kExitSignalBase + SIGTERM, "", "the run was stopped by SIGTERM after 0 frames at line 1 (set pref Coins 7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The folder is shared by the cases; a Coins value left by an earlier one would break the
    // signal case, which expects none.
    std::filesystem::remove(data.File("prefs.json"));
    log.Clear();
    EXPECT_EQ(Run(c.script, c.options), c.code);
    EXPECT_EQ(output, c.printed);
    // The scene's ad managers let go of their ads before the SDKs shut down:
    // the end of a run adds nothing to the log beyond why it ended.
    std::vector<std::string> faults;
    for (const engine::LogEntry& e : log.Entries()) {
      if (e.level != LogLevel::Info) faults.push_back(e.message);
    }
    // Fatal, because faults[0] is read below. `*c.warning` is the text's first character, so an
    // empty text asks for no entries above Info.
    ASSERT_EQ(faults.size(), *c.warning ? 1u : 0u) << testing::PrintToString(faults);
    if (*c.warning) {
      EXPECT_NE(faults[0].find(c.warning), std::string::npos) << faults[0];
    }
    // A run stopped by its limit still saves the steps it completed, so only the signal case
    // leaves Coins unset.
    const bool ranFirstStep = c.code != game::kExitSignalBase + SIGTERM;
    EXPECT_EQ(StoredInt("Coins"), ranFirstStep ? std::optional<int>(7) : std::nullopt);
  }
}

TEST_F(SessionTest, AFinalSaveThatFailsIsAFailureAndTheStoredProgressStaysAsItWas) {
  // The store cannot be read at the start: it is kept, and not saved over.
  ASSERT_EQ(::mkdir(data.File("prefs.json").c_str(), 0700), 0);
  EXPECT_EQ(Run("set pref Coins 900\n"), game::kExitNotSaved);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the stored progress was not saved (" + data.File("prefs.json") +
                                                " could not be read when the store opened (it is a folder)"));
  EXPECT_TRUE(std::filesystem::is_directory(data.File("prefs.json")));
  // Removes a directory only if it is empty, so this step also depends on the run having put
  // nothing inside.
  std::filesystem::remove(data.File("prefs.json"));

  // The disk takes no more: the save fails, and the last good file stays.
  ASSERT_EQ(Run("set pref Coins 5\n"), game::kExitOk);
  const std::optional<std::string> good = engine::ReadFile(data.File("prefs.json"));
  ASSERT_TRUE(good);
  log.Clear();
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct sigaction quiet {}, previous {};
  quiet.sa_handler = SIG_IGN;  // past the limit a write fails with EFBIG instead of raising SIGXFSZ
  // The signal handling and the size limit apply to the whole process, so both are put back
  // straight after the run, before its results are checked.
  ASSERT_EQ(::sigaction(SIGXFSZ, &quiet, &previous), 0);
  struct rlimit tiny = old;
  // Only the soft limit drops; with the hard limit untouched, the process may raise it again
  // without privileges.
  tiny.rlim_cur = 16;
  // Written before the limit applies: the script is 19 bytes long and would not fit in 16. That is
  // why RunWritten is used below and not Run.
  ASSERT_TRUE(engine::WriteFileAtomic(files.File("script.txt"), "set pref Coins 900\n"));
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const int code = RunWritten();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
  ASSERT_EQ(::sigaction(SIGXFSZ, &previous, nullptr), 0);
  EXPECT_EQ(code, game::kExitNotSaved);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the stored progress was not saved (cannot save " +
                                                data.File("prefs.json")));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "File too large"));
  EXPECT_EQ(engine::ReadFile(data.File("prefs.json")), good);
  EXPECT_EQ(StoredInt("Coins"), 5);
  for (const std::string& name : data.List()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

TEST_F(SessionTest, TheNextStartRemovesWhatAKilledSaveLeft) {
  // A child that has exited and been waited for supplies the process number of a save whose owner
  // is gone. It leaves by _exit so that it runs none of the test program's exit handlers.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  const std::string leftover = "prefs.json.tmp-" + std::to_string(child) + "-3";
  ASSERT_TRUE(engine::WriteFileAtomic(data.File(leftover), "{\"format\": 1, \"val"));
  EXPECT_EQ(Run("set pref Coins 1\n"), game::kExitOk);
  EXPECT_FALSE(engine::FileExists(data.File(leftover)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "removed " + data.File(leftover) + ", left by a save that did not finish"));
  EXPECT_EQ(StoredInt("Coins"), 1);
}

TEST_F(SessionTest, SettingsFromOutsideAreCheckedAndAMalformedScriptRunsNothing) {
  const int code = Run("wait 1.1\nprint scene\n", [](game::RunOptions& o) {
    o.settings = {{"engine.frame_rat", "30"}, {"engine.frame_rate", "0"}, {"engine.scene_load_seconds", "nan"}};
  });
  EXPECT_EQ(code, game::kExitOk);
  EXPECT_EQ(output, "scene = MainMenu\n");  // a second at 60 frames a second passed the splash
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "--set engine.frame_rat: no such setting (the settings file has none, "
                                               "and nothing in this run read it)"));
  // The name exists, so only its value is complained about; the colon ends the name in the
  // searched text.
  EXPECT_FALSE(log.Contains("--set engine.frame_rate:"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "setting engine.frame_rate is '0'; expected a number from 1 to 1000"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "setting engine.scene_load_seconds is 'nan'"));

  // The bad second line refuses the whole script, so the valid first line must not run either: no
  // output and no stored file.
  EXPECT_EQ(Run("set pref Coins 3\nwait inf\n"), game::kExitRefused);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "script.txt:2: the seconds must be a number from 0 to 1000000"));
  EXPECT_EQ(output, "");
  EXPECT_FALSE(engine::FileExists(data.File("prefs.json")));
}

}  // namespace
