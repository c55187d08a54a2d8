/*
 * Tests the log through its two outputs: LogCapture objects, which store entries while they live,
 * and stderr, which is filtered by a minimum level. That level is global, so the fixture saves it
 * before each of its tests and puts it back afterwards. Most tests set it to None to keep stderr
 * quiet and then query a capture. Two tests write from other threads, one checking for lost or
 * reordered lines, the other creating and dropping captures meanwhile.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

// Restores the stderr level a test changed.
class LogTest : public ::testing::Test {
 protected:
  void TearDown() override { Log::SetStderrLevel(saved_); }
  // Read when the fixture is constructed, before the test body can change the level.
  LogLevel saved_ = Log::StderrLevel();
};

TEST_F(LogTest, CaptureRecordsEveryLevelWhateverTheStderrLevel) {
  // None silences stderr only. The capture must still receive all three entries.
  Log::SetStderrLevel(LogLevel::None);
  LogCapture capture;
  Log::Info("starting", "Garage");
  Log::Warning("low fuel");
  Log::Error("engine stalled");
  const std::vector<LogEntry> entries = capture.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].level, LogLevel::Info);
  EXPECT_EQ(entries[0].message, "starting");
  EXPECT_EQ(entries[0].context, "Garage");
  EXPECT_EQ(entries[1].level, LogLevel::Warning);
  EXPECT_EQ(entries[1].context, "");
  EXPECT_EQ(entries[2].level, LogLevel::Error);
}

TEST_F(LogTest, CapturesSeeOnlyLinesWrittenWhileTheyLive) {
  Log::SetStderrLevel(LogLevel::None);
  // Captures may overlap: "both" reaches the outer and the inner one, and the end of the inner one
  // does not disturb the outer.
  LogCapture outer;
  Log::Info("before inner");
  {
    LogCapture inner;
    Log::Info("both");
    EXPECT_EQ(inner.Messages(), std::vector<std::string>{"both"});
  }
  Log::Info("after inner");
  EXPECT_EQ(outer.Messages(), (std::vector<std::string>{"before inner", "both", "after inner"}));
}

TEST_F(LogTest, QueriesMatchSubstringsAndLevels) {
  Log::SetStderrLevel(LogLevel::None);
  LogCapture capture;
  Log::Info("loaded scene city");
  Log::Warning("missing texture road");
  Log::Info("loaded scene harbour");
  EXPECT_TRUE(capture.Contains("texture"));
  EXPECT_FALSE(capture.Contains("Texture"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "road"));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, "road"));
  EXPECT_EQ(capture.Count("loaded scene"), 2u);
  EXPECT_EQ(capture.IndexOf("loaded scene"), 0);
  // The second argument is the index to start from. The matches are at 0 and 2, so starting at 1
  // gives 2, starting at 3 is past the last entry and gives -1, and a negative start counts as 0.
  EXPECT_EQ(capture.IndexOf("loaded scene", 1), 2);
  EXPECT_EQ(capture.IndexOf("loaded scene", 3), -1);
  EXPECT_EQ(capture.IndexOf("loaded scene", -5), 0);
  capture.Clear();
  EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(LogTest, ConcurrentWritersLoseNoLinesAndKeepTheirOwnOrder) {
  Log::SetStderrLevel(LogLevel::None);
  constexpr int kLines = 2000;
  LogCapture capture;
  auto writer = [](const std::string& name) {
    // The name is also passed as the context, so the reader can tell which thread wrote an entry.
    for (int i = 0; i < kLines; ++i) Log::Info(name + " " + std::to_string(i), name);
  };
  std::thread a(writer, "alpha");
  std::thread b(writer, "beta");
  // Both writers must be finished before the counts are read.
  a.join();
  b.join();

  EXPECT_EQ(capture.Count("alpha "), static_cast<size_t>(kLines));
  EXPECT_EQ(capture.Count("beta "), static_cast<size_t>(kLines));
  int next_alpha = 0;
  int next_beta = 0;
  for (const LogEntry& entry : capture.Entries()) {
    // The two threads may interleave freely, but each one's numbers must come in sequence. A
    // separate counter per context checks just that.
    int& next = entry.context == "alpha" ? next_alpha : next_beta;
    EXPECT_EQ(entry.message, entry.context + " " + std::to_string(next));
    ++next;
  }
  EXPECT_EQ(next_alpha + next_beta, 2 * kLines);
}

TEST_F(LogTest, CapturesComingAndGoingWhileOthersWrite) {
  Log::SetStderrLevel(LogLevel::None);
  std::thread writer([] {
    for (int i = 0; i < 2000; ++i) Log::Warning("tick");
  });
  for (int i = 0; i < 200; ++i) {
    LogCapture capture;
    Log::Info("mark");
    // Each pass has a fresh capture, so marks of earlier passes do not count, and the writer's
    // "tick" lines do not match.
    EXPECT_EQ(capture.Count("mark"), 1u);
  }
  // A std::thread destroyed while still joinable ends the program, so the join is required.
  writer.join();
}

TEST_F(LogTest, StderrLinesFollowTheFormatFromTheChosenLevelUp) {
  struct Case {
    LogLevel minimum;
    std::string expected;
  };
  const Case cases[] = {
      {LogLevel::Info, "[info] hello\n[warning] careful (context: Bridge)\n[error] broken\n"},
      {LogLevel::Warning, "[warning] careful (context: Bridge)\n[error] broken\n"},
      {LogLevel::Error, "[error] broken\n"},
      {LogLevel::None, ""},
  };
  for (const Case& c : cases) {
    // The level is set before the redirection starts, and the captured text is fetched in the same
    // pass, because gtest allows only one stderr capture at a time.
    Log::SetStderrLevel(c.minimum);
    ::testing::internal::CaptureStderr();
    Log::Info("hello");
    Log::Warning("careful", "Bridge");
    Log::Error("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.expected) << Log::LevelName(c.minimum);
  }
}

TEST(LogLevelTest, ParsesNamesInAnyCase) {
  struct Case {
    const char* text;
    bool ok;
    LogLevel level;
  };
  const Case cases[] = {
      {"info", true, LogLevel::Info},       {"WARNING", true, LogLevel::Warning}, {"Error", true, LogLevel::Error},
      {"none", true, LogLevel::None},       {"", false, LogLevel::Info},          {"warn", false, LogLevel::Info},
      {"errors", false, LogLevel::Info},    {" info", false, LogLevel::Info},
  };
  // The whole name must match apart from case: prefixes, longer words and leading spaces are
  // refused. The resulting level is compared only on success.
  for (const Case& c : cases) {
    LogLevel level = LogLevel::Info;
    EXPECT_EQ(Log::ParseLevel(c.text, level), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(level, c.level) << c.text;
    }
  }
}

}  // namespace
}  // namespace engine
