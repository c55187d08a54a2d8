// Property tests over hostile input. Scene, template, script and store files
// damaged at random (a seeded generator: the same cases every run; set
// CITYGAME_PROPERTY_RUNS to try more) never crash or hang the game nor lose
// what was stored: each is refused with an error naming its file, or read.
// A crash leaves the damaged content in its temporary folder to replay.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/core/settings.h"
#include "platform/headless/script.h"
#include "platform/prefs/player_prefs.h"
#include "platform/shutdown.h"
#include "tests/platform/temp_folder.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/hostile_input.h"

namespace {

using engine::Value;
using engine::World;
using testing_support::HostileInput;
using testing_support::PropertyRuns;

class HostileInputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    game::RegisterGameTypes();
    engine::Settings::Clear();
    engine::Settings::Set("analytics.dependency_check_seconds", "0");
    engine::Settings::Set("analytics.events_file", "");
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Settings::Clear();
  }
  // A fresh world over the content in `folder`, with nothing loaded yet.
  void FreshWorld(const std::string& folder) {
    engine::EndRun();
    engine::ResetPlatformState();
    engine::ContentFolder::SetPath(folder);
    world().LoadBuildList(engine::ContentFolder::File("build.json"));
    log.Clear();
  }
};

TEST_F(HostileInputTest, DamagedScenesAndTemplatesAreRefusedOrLoadedAndTheGameRunsOn) {
  engine::testing_support::TempFolder content;
  std::filesystem::copy(engine::ContentFolder::Path(), content.Path(), std::filesystem::copy_options::recursive);
  struct File {
    std::string relative;
    std::string scene;  // the scene that reads it
  };
  const std::vector<File> files = {
      {"scenes/Splash.json", "Splash"},         {"scenes/MainMenu.json", "MainMenu"},
      {"scenes/GameSelection.json", "GameSelection"}, {"scenes/Loading.json", "Loading"},
      {"scenes/GamePlay.json", "GamePlay"},     {"templates/LevelButton.json", "MainMenu"},
      {"templates/TrafficCar.json", "GamePlay"}, {"templates/TrafficTaxi.json", "GamePlay"},
      {"templates/Helicopter.json", "GamePlay"},
  };
  HostileInput hostile(20270101);
  const int runs = PropertyRuns(120);
  int loaded = 0;
  for (int run = 0; run < runs; ++run) {
    const File& file = hostile.Pick(files);
    const std::string path = content.File(file.relative);
    const std::string original = engine::ReadFile(path).value();
    Value doc = engine::ParseJson(original);
    for (int m = 0, n = 1 + static_cast<int>(hostile.Below(3)); m < n; ++m) hostile.Mutate(doc);
    std::string text = engine::DumpJson(doc, 2);
    if (hostile.Chance(10)) hostile.Damage(text);
    ASSERT_TRUE(engine::WriteFileAtomic(path, text));
    SCOPED_TRACE("run " + std::to_string(run) + ": " + file.relative);

    FreshWorld(content.Path());
    const std::string before = world().ActiveScene()->name();
    if (world().LoadSceneNow(file.scene)) {
      ++loaded;
      world().RunFrames(3);  // the game's own code meets the values it was given
    } else {
      EXPECT_EQ(world().ActiveScene()->name(), before);
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot load scene '" + file.scene + "'"));
    }
    ASSERT_TRUE(engine::WriteFileAtomic(path, original));
  }
  // Enough cases get past the reader for the game's code to meet odd values too.
  EXPECT_GT(loaded, runs / 8);
}

TEST_F(HostileInputTest, ScriptsOfAnyShapeAreRefusedOrRunWithinTheirLimit) {
  HostileInput hostile(424242);
  const int runs = PropertyRuns(150);
  int ran = 0;
  FreshWorld({});
  ASSERT_TRUE(world().LoadSceneNow("MainMenu"));
  for (int run = 0; run < runs; ++run) {
    const std::string text = hostile.Script();
    SCOPED_TRACE("run " + std::to_string(run) + ":\n" + text);
    engine::Script script;
    try {
      script = engine::ParseScript(text, "hostile.txt");
    } catch (const engine::ScriptError& e) {
      EXPECT_EQ(std::string(e.what()).rfind("hostile.txt:", 0), 0u) << e.what();
      continue;
    }
    ++ran;
    std::ostringstream out;
    engine::ScriptRunner runner(out, 1.0 / 60);
    long long frames = 0;
    runner.stepFrame = [&] {
      world().Step(1.0 / 60);
      ++frames;
    };
    runner.stopRequested = [&] { return frames >= 120; };
    runner.Run(script);
    EXPECT_LE(frames, 120);
    engine::ResetPlatformState();  // a "quit" or an input held is not carried into the next script
    if (world().ActiveScene()->name() != "MainMenu") {
      ASSERT_TRUE(world().LoadSceneNow("MainMenu"));
    }
  }
  EXPECT_GT(ran, runs / 4);  // and do not all stop at the parser
}

// Two stores hold the same entries; NaN equals NaN here, as a store reads it back.
bool SameEntries(const engine::PreferenceStore::EntryMap& a, const engine::PreferenceStore::EntryMap& b) {
  if (a.size() != b.size()) return false;
  for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
    if (ia->first != ib->first || ia->second.index() != ib->second.index()) return false;
    const float* fa = std::get_if<float>(&ia->second);
    const float* fb = std::get_if<float>(&ib->second);
    if (fa && std::isnan(*fa) && std::isnan(*fb)) continue;
    if (ia->second != ib->second) return false;
  }
  return true;
}

TEST_F(HostileInputTest, AStoreReadsBackWhatItWroteAndADamagedOneIsNeverLost) {
  HostileInput hostile(777);
  const int runs = PropertyRuns(80);
  engine::LogLevel quiet = engine::Log::StderrLevel();
  engine::Log::SetStderrLevel(engine::LogLevel::None);
  for (int run = 0; run < runs; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    engine::testing_support::TempFolder folder;
    const std::string path = folder.File("prefs.json");
    engine::PreferenceStore::EntryMap written;
    {
      engine::PreferenceStore store(path);
      for (size_t e = 0, n = hostile.Below(8); e < n; ++e) {
        const std::string key = hostile.Chance(80) ? hostile.Word() : hostile.Bytes(6);
        switch (hostile.Below(3)) {
          case 0: store.SetInt(key, static_cast<int32_t>(hostile.Below(1ull << 32))); break;
          case 1: {
            const uint32_t bits = static_cast<uint32_t>(hostile.Below(1ull << 32));
            float f;
            std::memcpy(&f, &bits, sizeof f);
            store.SetFloat(key, f);
            break;
          }
          default: store.SetString(key, hostile.Chance(50) ? hostile.Word() : hostile.Bytes(30));
        }
      }
      ASSERT_TRUE(store.Save());
      written = store.Entries();
    }
    // What the store writes, it reads back, without a word of complaint.
    log.Clear();
    EXPECT_TRUE(SameEntries(engine::PreferenceStore(path).Entries(), written));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Preferences")) << testing::PrintToString(log.Messages());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Preferences"));

    // A damaged file is read as far as it can be, and its bytes are kept.
    std::string damaged = engine::ReadFile(path).value_or("");
    hostile.Damage(damaged);
    ASSERT_TRUE(engine::WriteFileAtomic(path, damaged));
    engine::PreferenceStore reread(path);
    bool kept = engine::ReadFile(path) == std::optional<std::string>(damaged);
    for (const std::string& name : folder.List()) {
      if (name.starts_with("prefs.json.corrupt-")) kept = kept || engine::ReadFile(folder.File(name)) == damaged;
    }
    EXPECT_TRUE(kept);
    const engine::PreferenceStore::EntryMap loaded = reread.Entries();
    ASSERT_TRUE(reread.Save());
    EXPECT_TRUE(SameEntries(engine::PreferenceStore(path).Entries(), loaded));
  }
  engine::Log::SetStderrLevel(quiet);
}

}  // namespace
