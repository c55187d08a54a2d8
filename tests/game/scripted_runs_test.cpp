// The front end's two scripted runs, played headless as the executable plays
// them: each script checks itself; the store and the events file hold what
// the runs did.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include "platform/core/files.h"
#include "platform/core/json.h"
#include "platform/prefs/player_prefs.h"
#include "tests/game/script_run.h"

namespace {

// Plays each script in its own fresh data folder through ScriptRun and checks what it left behind:
// the exit code, the ordered analytics events without "ad_impression", and chosen keys of the
// saved store. A script that fails its own expect steps shows up in the exit code, with its output
// as the message.
TEST(ScriptedRunsTest, BothFrontEndRunsPassAndLeaveTheirProgressAndEvents) {
  struct Case {
    const char* script;
    std::vector<std::string> events;
    std::map<std::string, int> stored;
  };
  const Case cases[] = {
      {"shop_run.txt",
       {"police_mode", "user_not_direct_load_scene", "rewarded_gameplay", "character_selection_screen",
        "user_purchase_charatcer", "startposition_2"},
       {{"Coins", 700},
        {"CharacterUnlocked_0", 1},
        {"CharacterUnlocked_1", 1},
        {"SelectedCharacter", 1},
        {"startposition", 2},
        {"PoliceMode", 1},
        {"multiplayer", 0}}},
      {"level_grid_run.txt",
       {"multiplayer", "rewarded_gameplay"},
       {{"_Level", 3}, {"_LevelUnlock", 2}, {"_sound", 0}, {"_score", 0}, {"PoliceMode", 0}, {"multiplayer", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const game_tests::ScriptRun run(c.script);
    EXPECT_EQ(run.ExitCode(), 0) << run.Output();
    EXPECT_EQ(run.GameEventNames(), c.events);
    // A second store opened on the file shows what reached the disk, not what PlayerPrefs holds in
    // memory; it needs `run` alive, whose folder goes with it.
    engine::PreferenceStore stored(run.Data().File("prefs.json"));
    for (const auto& [key, value] : c.stored) {
      EXPECT_TRUE(stored.HasKey(key)) << key;
      EXPECT_EQ(stored.GetInt(key, -1), value) << key;
    }
  }
}

}  // namespace
