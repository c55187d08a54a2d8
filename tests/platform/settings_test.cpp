/*
 * Exercises the process-wide key and value store behind Settings: JSON files flattened to dotted
 * keys, overrides through Set, typed reads with fallbacks, the record of known keys, and reads
 * from a second thread. That store is static, so the fixture clears it on both sides of a test and
 * nothing set in one can reach the next. Tests that need a file write it into the fixture's temp
 * folder, load it by path and read the result back by key. Where the log is part of the contract,
 * a LogCapture is opened just before the call it watches.
 */
#include "platform/core/settings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "tests/platform/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Settings::Clear(); }
  void TearDown() override { Settings::Clear(); }

  // Returns the full path so that the call can sit inside LoadFile. A failed write is recorded as
  // a test failure, but the path still comes back and the test goes on.
  std::string Write(const std::string& name, std::string_view text) {
    const std::string path = folder_.File(name);
    EXPECT_TRUE(WriteFileAtomic(path, text));
    return path;
  }

  // GoogleTest builds a new fixture for each test, so names such as settings.json can repeat
  // without meeting an older file.
  TempFolder folder_;
};

TEST_F(SettingsTest, NestedObjectsFlattenToDottedKeysWithScalarsAsText) {
  const std::string path = Write("settings.json", R"({
    "links": {"store_page": "https://example.com/app", "deep": {"er": 3}},
    "ads": {"enabled": true, "test_mode": false, "interval": 45.5, "scale": 2.0, "tiny": 0.0015},
    "empty": {},
    "nothing": null,
    "ids": ["a", 1],
    "top": -7
  })");
  ASSERT_TRUE(Settings::LoadFile(path));
  struct Case {
    const char* key;
    const char* text;
  };
  // Numbers are stored in their shortest form, so 2.0 reads back as "2". An array is not
  // flattened: it stays under its own key as compact JSON. A null is a present key with empty
  // text, which Find tells apart from an absent one.
  const Case cases[] = {
      {"links.store_page", "https://example.com/app"},
      {"links.deep.er", "3"},
      {"ads.enabled", "true"},
      {"ads.test_mode", "false"},
      {"ads.interval", "45.5"},
      {"ads.scale", "2"},
      {"ads.tiny", "0.0015"},
      {"nothing", ""},
      {"ids", R"(["a",1])"},
      {"top", "-7"},
  };
  for (const Case& c : cases) EXPECT_EQ(Settings::Find(c.key), std::optional<std::string>(c.text)) << c.key;
  // An object leaves no entry of its own, whether it has members or is empty; its leaves are the
  // entries.
  EXPECT_EQ(Settings::Find("links"), std::nullopt);
  EXPECT_EQ(Settings::Find("empty"), std::nullopt);
  EXPECT_EQ(Settings::GetString("links.missing", "fallback"), "fallback");
}

TEST_F(SettingsTest, SetOverridesAndLaterFilesMerge) {
  ASSERT_TRUE(Settings::LoadFile(Write("a.json", R"({"net": {"host": "a", "port": 1}, "only_a": "kept"})")));
  Settings::Set("net.host", "cli");
  EXPECT_EQ(Settings::GetString("net.host"), "cli");
  // Merging goes by flattened key. b.json has a "net" object without "host", so net.host and
  // only_a stay, while net.port goes from 1 to 2.
  ASSERT_TRUE(Settings::LoadFile(Write("b.json", R"({"net": {"port": 2}})")));
  EXPECT_EQ(Settings::GetString("net.host"), "cli");
  EXPECT_EQ(Settings::GetString("net.port"), "2");
  EXPECT_EQ(Settings::GetString("only_a"), "kept");
}

TEST_F(SettingsTest, BadFilesAreLoggedAndChangeNothing) {
  Settings::Set("keep", "me");
  struct Case {
    std::string path;
    std::vector<std::string> logged;
  };
  const Case cases[] = {
      {Write("broken.json", "{\n  \"keep\": \"no\",\n  oops\n}"), {"broken.json:3:3: ", "expected a quoted member name"}},
      {Write("list.json", R"(["keep"])"), {"list.json", "JSON object"}},
      {folder_.File("absent.json"), {"absent.json", "cannot read"}},
  };
  for (const Case& c : cases) {
    // One capture per case, so a message logged for an earlier file cannot satisfy this one.
    LogCapture capture;
    EXPECT_FALSE(Settings::LoadFile(c.path)) << c.path;
    for (const std::string& part : c.logged) EXPECT_TRUE(capture.Contains(LogLevel::Error, part)) << part;
    EXPECT_EQ(Settings::GetString("keep"), "me") << c.path;
  }
}

TEST_F(SettingsTest, BoolsAndNumbersParseOrFallBack) {
  struct Case {
    const char* text;
    int as_bool;  // -1: falls back
  };
  const Case cases[] = {{"true", 1}, {"TRUE", 1}, {"Yes", 1}, {"1", 1},    {"false", 0}, {"No", 0},
                        {"0", 0},    {"", -1},    {"on", -1}, {"2", -1}, {" true", -1}};
  for (const Case& c : cases) {
    Settings::Set("flag", c.text);
    // Both fallbacks are tried because one alone proves little: "on" read with fallback true looks
    // just like a parsed true. Only text that follows the fallback both times was really rejected.
    EXPECT_EQ(Settings::GetBool("flag", true), c.as_bool == -1 ? true : c.as_bool == 1) << c.text;
    EXPECT_EQ(Settings::GetBool("flag", false), c.as_bool == -1 ? false : c.as_bool == 1) << c.text;
  }
  EXPECT_TRUE(Settings::GetBool("unset", true));

  Settings::Set("n", "2.5");
  EXPECT_DOUBLE_EQ(Settings::GetDouble("n", 0), 2.5);
  Settings::Set("n", "-1e3");
  EXPECT_DOUBLE_EQ(Settings::GetDouble("n", 0), -1000);
  // The whole text has to be one finite number. Trailing letters, a leading space and a double
  // sign are refused, as are the spellings of infinity and nan, and 1e400, which overflows a
  // double.
  for (const char* bad : {"", "2.5x", "x", " 2", "+-1", "nan", "inf", "-infinity", "1e400"}) {
    Settings::Set("n", bad);
    EXPECT_DOUBLE_EQ(Settings::GetDouble("n", 9), 9) << bad;
  }
}

TEST_F(SettingsTest, ANumberOutsideItsRangeIsLoggedOnceAndReadsAsTheFallback) {
  const struct {
    const char* text;
    // 30 doubles as the mark of a fallback: no case has it as its own valid value, so the warning
    // is expected exactly where read is 30. Both ends of the range, 1 and 1000, are accepted.
    double read;
  } cases[] = {{"60", 60}, {"1", 1}, {"1000", 1000}, {"0", 30},   {"-5", 30},   {"1000.5", 30},
               {"nan", 30}, {"inf", 30}, {"1e300", 30}, {"fast", 30}, {"", 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Settings::Set("engine.frame_rate", c.text);
    LogCapture capture;
    EXPECT_DOUBLE_EQ(Settings::GetDouble("engine.frame_rate", 30, 1, 1000), c.read);
    // The second read must give the same answer without a second warning, hence a count of 1 and
    // not 2 below.
    EXPECT_DOUBLE_EQ(Settings::GetDouble("engine.frame_rate", 30, 1, 1000), c.read);
    const std::string warning = "setting engine.frame_rate is '" + std::string(c.text) +
                                "'; expected a number from 1 to 1000; using 30";
    EXPECT_EQ(capture.Count(warning), c.read == 30 ? 1u : 0u);
  }
  EXPECT_DOUBLE_EQ(Settings::GetDouble("unset", 7, 1, 2), 7);  // absent: the fallback, quietly
}

TEST_F(SettingsTest, KeysAreKnownWhenASettingsFileHasThemOrCodeAsksForThem) {
  ASSERT_TRUE(Settings::LoadFile(Write("settings.json", R"({"engine": {"frame_rate": 60}, "links": {"a": ""}})")));
  Settings::Set("engine.frame_rat", "30");
  Settings::Set("sdk.interstitial.fill", "false");
  EXPECT_TRUE(Settings::IsKnown("engine.frame_rate"));
  EXPECT_TRUE(Settings::IsKnown("links.a"));
  EXPECT_FALSE(Settings::IsKnown("engine.frame_rat"));  // set, but no file has it and nothing reads it
  EXPECT_FALSE(Settings::IsKnown("engine"));
  EXPECT_FALSE(Settings::IsKnown("sdk.interstitial.fill"));
  // The result is dropped on purpose: the read itself is what makes the key known.
  Settings::GetBool("sdk.interstitial.fill", true);  // read (by a stand-in's per-kind lookup, say)
  Settings::Find("sdk.banner.fill");                 // asked for, though nobody set it
  EXPECT_TRUE(Settings::IsKnown("sdk.interstitial.fill"));
  EXPECT_TRUE(Settings::IsKnown("sdk.banner.fill"));
  Settings::Clear();
  EXPECT_FALSE(Settings::IsKnown("engine.frame_rate"));
}

TEST_F(SettingsTest, ReadsFromOtherThreadsWhileTheMainThreadWrites) {
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done) {
      // The reader may run before the first Set and see "none", or see some "valueN" later.
      // Anything else would be a string caught halfway through a write.
      const std::string v = Settings::GetString("sdk.key", "none");
      EXPECT_TRUE(v == "none" || v.starts_with("value")) << v;
    }
  });
  for (int i = 0; i < 2000; ++i) Settings::Set("sdk.key", "value" + std::to_string(i));
  done = true;
  // The reader uses done by reference, so it has to be joined before that local goes away.
  reader.join();
}

}  // namespace
}  // namespace engine
