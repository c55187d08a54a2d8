// The revenue event, and the events file the SDK keeps of everything it receives.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include "platform/core/line_file.h"
#include "tests/analytics/analytics_fixture.h"
#include "tests/platform/temp_folder.h"

using namespace engine;
using namespace analytics_tests;

namespace {

// Follows events into the SDK's two records: the list in memory that ReceivedEvents returns, and
// the events file with one JSON object per line. The file tests give the SDK a temporary data
// folder, log events and read the file back. Writer and reader share one rule: a record counts
// only when its closing newline is there. The tests therefore cover torn tails, writes that stop
// half-way and settings that point outside the data folder.
class RevenueTest : public AnalyticsTest {};

TEST_F(RevenueTest, TheRevenueEventNeedsNoServiceAndAlwaysCarriesUsd) {
  // No service exists and the SDK is not started: the event still goes out.
  FirebaseManager::SendRevenueDataToFirebase("AdMob", "com.google.ads.mediation.Adapter", "Banner", "Banner", 0.0015);
  const auto events = AnalyticsSdk::ReceivedEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "ad_impression");
  // The vectors compare in order, so the parameter order is part of the contract. The value stays
  // a number, and the currency is added by the call itself, since no argument carries it.
  EXPECT_EQ(events[0].parameters, (std::vector<AnalyticsParameter>{{"ad_platform", "AdMob"},
                                                                   {"ad_source", "com.google.ads.mediation.Adapter"},
                                                                   {"ad_unit_name", "Banner"},
                                                                   {"ad_format", "Banner"},
                                                                   {"value", 0.0015},
                                                                   {"currency", "USD"}}));
  EXPECT_TRUE(log.Contains("Firebase Revenue: 0.0015"));
}

// The events file goes to a data folder of the test's own.
class EventsFileTest : public AnalyticsTest {
 protected:
  // The base class must run first: it resets analytics.events_file, and would wipe the name set
  // here if it ran later.
  void SetUp() override {
    AnalyticsTest::SetUp();
    DataFolder::SetPath(data_.Path());
    Settings::Set("analytics.events_file", "analytics_events.jsonl");
    AnalyticsSdk::SetEventsFileEnabled(true);
  }
  // GoogleTest destroys the fixture after TearDown, so data_ still exists while the data folder is
  // switched away from it.
  void TearDown() override {
    DataFolder::SetPath("");
    AnalyticsTest::TearDown();
  }
  engine::testing_support::TempFolder data_;
};

TEST_F(EventsFileTest, EveryEventReceivedIsAppendedToTheEventsFileAsOneJsonLine) {
  Settings::Set("analytics.events_file", "events.jsonl");
  AnalyticsSdk::LogEvent("spawn_car2");
  FirebaseManager::SendRevenueDataToFirebase("AdMob", "Adapter", "Rewarded", "Rewarded", 0.5);

  const auto lines = ReadWholeLines(data_.File("events.jsonl"));
  ASSERT_TRUE(lines);
  std::vector<Value> parsed;
  for (const std::string& line : *lines) parsed.push_back(ParseJson(line));
  ASSERT_EQ(parsed.size(), 2u);
  // Only the position of the time is checked, as its value changes with each run.
  EXPECT_EQ(parsed[0].AsObject()[0].first, "time");
  EXPECT_EQ(parsed[0].Find("name")->AsString(), "spawn_car2");
  // An event without parameters still writes the member, with nothing in it.
  EXPECT_EQ(parsed[0].Find("parameters")->Size(), 0u);
  const ValueObject& parameters = parsed[1].Find("parameters")->AsObject();
  ASSERT_EQ(parameters.size(), 6u);
  EXPECT_EQ(parameters[4], (ValueMember{"value", Value(0.5)}));
  EXPECT_EQ(parameters[5], (ValueMember{"currency", Value("USD")}));
}

TEST_F(EventsFileTest, ATornLastLineIsCutOffAndNeverGluedToTheNextRecord) {
  const std::string path = data_.File("analytics_events.jsonl");
  const std::string whole = R"({"time":"t","name":"earlier","parameters":{}})";
  // None of these tails ends in a newline. The empty one is the control: the file is whole, so
  // nothing may be cut and no warning may appear.
  const std::string cases[] = {"", "{\"time\":\"2027-01-01", "{", "x"};
  for (const std::string& torn : cases) {
    SCOPED_TRACE(torn);
    ASSERT_TRUE(WriteFileAtomic(path, whole + "\n" + torn));
    // A reader never takes the torn tail for a record.
    EXPECT_EQ(ReadWholeLines(path), std::optional<std::vector<std::string>>({whole}));
    log.Clear();
    AnalyticsSdk::LogEvent("next");
    const auto lines = ReadWholeLines(path);
    ASSERT_TRUE(lines);
    // Two lines mean that the torn bytes are gone: the earlier record is unchanged and the new one
    // starts on a line of its own.
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0], whole);
    EXPECT_EQ(ParseJson((*lines)[1]).Find("name")->AsString(), "next");
    EXPECT_EQ(ReadFile(path)->back(), '\n');
    // The warning gives the number of bytes cut, so the tail "x" must be reported as "(1 bytes".
    EXPECT_EQ(log.Contains(LogLevel::Warning, "ended in a torn line (" + std::to_string(torn.size()) + " bytes"),
              !torn.empty());
  }
}

TEST_F(EventsFileTest, ALineThatCannotBeWrittenWholeIsNotWrittenAtAll) {
  // What is no regular file is refused before a byte goes to it (a pipe would block, a device swallow).
  ASSERT_EQ(::mkfifo(data_.File("pipe").c_str(), 0600), 0);
  std::string error;
  for (const std::string& path : {std::string("/dev/full"), data_.File("pipe")}) {
    EXPECT_FALSE(AppendWholeLine(path, R"({"name":"lost"})", &error));
    EXPECT_EQ(error, path + " is not a regular file");
  }

  // A file that takes only part of a line: the part comes out again.
  const std::string path = data_.File("limited.jsonl");
  // This line takes 16 bytes with its newline. Under the limit of 24 set below, 8 bytes remain,
  // while the new record needs 27, so the write can only succeed in part.
  ASSERT_TRUE(WriteFileAtomic(path, "{\"name\":\"kept\"}\n"));
  struct rlimit old {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  struct sigaction quiet {}, previous {};
  quiet.sa_handler = SIG_IGN;  // a write past the limit raises SIGXFSZ; ignored, it fails with EFBIG
  ASSERT_EQ(::sigaction(SIGXFSZ, &quiet, &previous), 0);
  struct rlimit limit = old;
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one again without privileges.
  limit.rlim_cur = 24;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  const bool appended = AppendWholeLine(path, R"({"name":"too long to fit"})", &error);
  // The limit applies to the whole process, so it is lifted before the result is checked. It also
  // goes before the old signal action returns, because the default action of SIGXFSZ ends the
  // process.
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &old), 0);
  ASSERT_EQ(::sigaction(SIGXFSZ, &previous, nullptr), 0);
  EXPECT_FALSE(appended);
  EXPECT_EQ(ReadFile(path), std::optional<std::string>("{\"name\":\"kept\"}\n"));
}

TEST_F(EventsFileTest, TheSettingNamesAFileInsideTheDataFolderOnly) {
  const struct {
    const char* setting;
    const char* written;  // relative to the data folder
    const char* warning;  // empty: none
  } cases[] = {
      {"logs/events.jsonl", "logs/events.jsonl", ""},
      {"/tmp/citygame-escaped.jsonl", "analytics_events.jsonl", "not an absolute path"},
      {"../escaped.jsonl", "analytics_events.jsonl", "must stay inside the data folder"},
      {"logs/../../escaped.jsonl", "analytics_events.jsonl", "must stay inside the data folder"},
      {"logs//events.jsonl", "analytics_events.jsonl", "must stay inside the data folder"},
  };
  // A refused name does not lose the event: it goes to analytics_events.jsonl and a warning quotes
  // the setting. "logs//events.jsonl" is refused as well, although it would resolve to a place
  // inside the folder.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    // Four cases write to the same fallback file, so without this the count of one line below
    // would fail from the second of them on.
    std::filesystem::remove(data_.File(c.written));
    Settings::Set("analytics.events_file", c.setting);
    log.Clear();
    AnalyticsSdk::LogEvent("where");
    // A missing file counts as zero lines, so it fails the comparison instead of dereferencing an
    // empty optional.
    EXPECT_EQ(ReadWholeLines(data_.File(c.written)).value_or(std::vector<std::string>{}).size(), 1u);
    if (*c.warning) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("setting analytics.events_file is '") + c.setting));
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
    } else {
      EXPECT_TRUE(log.Entries().empty());
    }
  }
  EXPECT_FALSE(std::filesystem::exists("/tmp/citygame-escaped.jsonl"));
  EXPECT_FALSE(std::filesystem::exists(data_.File("../escaped.jsonl")));
}

}  // namespace
