// The bot manager: the memory cap, the kind draw, names, the distance sweep,
// and the manager's place beside level play.
#include <cmath>
#include <limits>
#include <regex>
#include <set>
#include "multiplayer/memory_cap.h"
#include "multiplayer/player_type.h"
#include "platform/device/system_info.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "tests/multiplayer/multiplayer_fixture.h"

using namespace multiplayer_tests;

namespace {

std::set<std::string> Names(const std::vector<FakePlayerAI*>& bots) {
  std::set<std::string> out;
  for (const FakePlayerAI* b : bots) out.insert(b->playerName);
  return out;
}

TEST(MemoryCapTest, TheTableGivesTheCapAndItsLine) {
  struct Case {
    int megabytes;
    int cap;
    const char* line;
  };
  const Case cases[] = {
      {0, 25, "[FakeMultiplayer] System RAM information not available. Using default max players: 25"},
      {-1, 7, "[FakeMultiplayer] System RAM information not available. Using default max players: 7"},
      {1, 10, "[FakeMultiplayer] RAM: 0.00GB - Setting max players to 10"},
      {3072, 10, "[FakeMultiplayer] RAM: 3.00GB - Setting max players to 10"},
      {3073, 15, "[FakeMultiplayer] RAM: 3.00GB - Setting max players to 15"},
      {4096, 15, "[FakeMultiplayer] RAM: 4.00GB - Setting max players to 15"},
      {4097, 20, "[FakeMultiplayer] RAM: 4.00GB - Setting max players to 20"},
      {5000, 20, "[FakeMultiplayer] RAM: 4.88GB - Setting max players to 20"},
      {6143, 20, "[FakeMultiplayer] RAM: 6.00GB - Setting max players to 20"},
      {6144, 25, "[FakeMultiplayer] RAM: 6.00GB - Setting max players to 25"},
  };
  for (const Case& c : cases) {
    const game::MemoryCap cap = game::CapForMemory(c.megabytes, c.megabytes < 0 ? 7 : 25);
    EXPECT_EQ(cap.maxPlayers, c.cap) << c.megabytes;
    EXPECT_EQ(cap.logLine, c.line);
    EXPECT_EQ(cap.known, c.megabytes > 0) << c.megabytes;
  }
}

TEST_F(MultiplayerTest, TheManagerTakesItsCapFromTheDeviceAndFillsUpToIt) {
  const int cases[][2] = {{3072, 10}, {4096, 15}, {6144, 25}};
  for (const auto& [megabytes, cap] : cases) {
    SCOPED_TRACE(megabytes);
    engine::World::Reset();
    UseGameContent();
    log.Clear();
    engine::SystemInfo::SetSystemMemorySize(megabytes);
    Arena(R"("maxPlayers": 7, "spawnInterval": 0, "walkingPlayerChance": 1, "playerCharacterPrefabs": ["Templates/Walker"])");
    Frames(40);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, game::CapForMemory(megabytes, 7).logLine));
    EXPECT_EQ(log.Count("[FakeMultiplayer] "), 1u);
    // One attempt a frame, each one a bot: the population stops at the cap.
    EXPECT_EQ(Bots().size(), static_cast<size_t>(cap));
  }
}

TEST_F(MultiplayerTest, TheKindDrawFallsToTheEarlierKindAtARunningSum) {
  const float w = 0.4f, d = 0.35f, h = 0.15f;
  struct Case {
    float r;
    PlayerType kind;
  };
  const Case cases[] = {
      {0, PlayerType::Walking},
      {w, PlayerType::Walking},
      {std::nextafter(w, 1.0f), PlayerType::Driving},
      {w + d, PlayerType::Driving},
      {std::nextafter(w + d, 1.0f), PlayerType::Helicopter},
      {w + d + h, PlayerType::Helicopter},
      {std::nextafter(w + d + h, 1.0f), PlayerType::Flying},
      {1, PlayerType::Flying},
  };
  for (const Case& c : cases) EXPECT_EQ(game::ChoosePlayerType(c.r, w, d, h), c.kind) << c.r;
  // The weights are not normalised: three that fill [0, 1] leave the flyers nothing.
  EXPECT_EQ(game::ChoosePlayerType(1, 1, 1, 1), PlayerType::Walking);
  EXPECT_EQ(game::ChoosePlayerType(1, 0.1f, 0.1f, 0.1f), PlayerType::Flying);
}

TEST_F(MultiplayerTest, TheDrawnKindPicksTheTemplate) {
  struct Case {
    float draw;  // every draw of the source
    const char* spawned;
  };
  const Case cases[] = {{0.2f, "Walker(Clone)"}, {0.5f, "Car(Clone)"}, {0.8f, "Heli(Clone)"}, {0.95f, "Flyer(Clone)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spawned);
    engine::World::Reset();
    UseGameContent();
    engine::Random::SetSource(std::make_shared<FixedRandom>(static_cast<uint32_t>(c.draw * 16777215.0f) << 8));
    // Car and helicopter templates without their controllers: the bots walk,
    // but the template tells which kind was drawn.
    Arena(R"("autoAdjustByRAM": false, "maxPlayers": 1, "playerCharacterPrefabs": ["Templates/Walker"],
             "carPrefabs": ["Templates/Car"], "helicopterPrefabs": ["Templates/Heli"],
             "flyingPlayerPrefab": "Templates/Flyer")",
          R"({"name": "Walker", "components": [{"type": "FakePlayerAI", "wanderTimer": 1e9}]},
             {"name": "Car"}, {"name": "Heli"}, {"name": "Flyer"})");
    Frames(1);
    const auto bots = Bots();
    ASSERT_EQ(bots.size(), 1u);
    EXPECT_EQ(bots[0]->gameObject()->name(), c.spawned);
  }
}

TEST_F(MultiplayerTest, AnAttemptWithoutATemplateOrGroundSpawnsNothing) {
  struct Case {
    const char* fields;
    size_t bots;
  };
  const Case cases[] = {
      // Every kind's template missing: every attempt is lost, silently.
      {R"("walkingPlayerChance": 1, "playerCharacterPrefabs": [])", 0},
      // No ground anywhere near: walkers fail the ground test, helicopters need none.
      {R"("minSpawnDistance": 300, "maxSpawnDistance": 310, "walkingPlayerChance": 0.5, "drivingPlayerChance": 0,
          "helicopterPlayerChance": 0.5, "helicopterPrefabs": ["Templates/Walker"], "despawnDistance": 1000)",
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    engine::World::Reset();
    UseGameContent();
    Arena(std::string(R"("autoAdjustByRAM": false, "maxPlayers": 5, "spawnInterval": 0, )") + c.fields);
    Frames(200);
    EXPECT_EQ(Bots().size(), c.bots);
    for (const FakePlayerAI* b : Bots()) EXPECT_GE(b->transform()->position().y, 20.0f);
  }
}

TEST_F(MultiplayerTest, LiveBotsHoldDistinctNamesUntilThePoolRunsDry) {
  Arena(R"("autoAdjustByRAM": false, "maxPlayers": 41, "spawnInterval": 0, "walkingPlayerChance": 1, "playerCharacterPrefabs": ["Templates/Walker"])");
  Frames(40);
  const std::vector<std::string>& pool = game::DefaultBotNames();
  ASSERT_EQ(pool.size(), 40u);
  ASSERT_EQ(Bots().size(), 40u);
  EXPECT_EQ(Names(Bots()), std::set<std::string>(pool.begin(), pool.end()));
  // The 41st draws from the whole pool again: a name a live bot shows.
  Frames(1);
  ASSERT_EQ(Bots().size(), 41u);
  EXPECT_EQ(Names(Bots()).size(), 40u);
}

TEST_F(MultiplayerTest, AnEmptyPoolNamesBotsPlayerAndFourDigits) {
  Arena(R"("autoAdjustByRAM": false, "maxPlayers": 30, "spawnInterval": 0, "playerNames": [], "walkingPlayerChance": 1,
           "playerCharacterPrefabs": ["Templates/Walker"])");
  Frames(30);
  ASSERT_EQ(Bots().size(), 30u);
  const std::regex form("Player([0-9]{4})");
  for (const FakePlayerAI* b : Bots()) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(b->playerName, m, form)) << b->playerName;
    const int n = std::stoi(m[1]);
    EXPECT_GE(n, 1000);
    EXPECT_LE(n, 9998);
  }
}

TEST_F(MultiplayerTest, TheSweepKeepsABotAtTheDespawnDistanceAndFreesTheNameOfOneBeyondOnce) {
  // Every draw 0: each bot spawns at (10, 0, 0) and takes the first free name.
  engine::Random::SetSource(std::make_shared<FixedRandom>(0));
  FakeMultiplayerManager* manager =
      Arena(R"("autoAdjustByRAM": false, "maxPlayers": 2, "spawnInterval": 0, "playerNames": ["Alpha", "Beta", "Gamma"],
               "playerCharacterPrefabs": ["Templates/Walker"])");
  Frames(2);
  auto bots = Bots();
  ASSERT_EQ(bots.size(), 2u);
  ASSERT_EQ(bots[0]->playerName, "Alpha");
  ASSERT_EQ(bots[1]->playerName, "Beta");
  const engine::Ref<GameObject> far(bots[1]->gameObject());
  bots[0]->transform()->SetPosition({0, 0, 100});
  bots[1]->transform()->SetPosition({0, 0, -100.01f});
  // The sweep frees "Beta" and, in the same frame, the spawn loop fills the
  // place with a new "Beta"; the old one's destruction at the end of the frame
  // must not free the name the new one now holds.
  Frames(1);
  EXPECT_FALSE(far);
  EXPECT_EQ(Names(Bots()), (std::set<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(Bots()[0]->transform()->position(), Vector3(0, 0, 100));
  manager->maxPlayers = 3;
  Frames(1);
  EXPECT_EQ(Names(Bots()), (std::set<std::string>{"Alpha", "Beta", "Gamma"}));
}

TEST_F(MultiplayerTest, InSinglePlayNoBotAppearsWhereverTheRootStandsInTheScene) {
  struct Case {
    int multiplayer;
    size_t bots;
  };
  for (const Case c : {Case{0, 0}, Case{1, 3}}) {
    SCOPED_TRACE(c.multiplayer);
    engine::World::Reset();
    UseGameContent();
    engine::PlayerPrefs::SetInt("multiplayer", c.multiplayer);
    // The bot root comes first in the file, so its components start first.
    world().BuildObjects(engine::ParseJson(R"({"objects": [
      {"name": "Multiplayer", "children": [{"name": "Bots", "components": [{"type": "FakeMultiplayerManager",
        "autoAdjustByRAM": false, "maxPlayers": 3, "spawnInterval": 0.5, "walkingPlayerChance": 1, "playerCharacterPrefabs": ["Templates/Walker"]}]}]},
      {"name": "Ground", "layer": "Ground", "position": [0, -1, 0],
       "components": [{"type": "BoxCollider", "size": [400, 1, 400], "center": [0, 0.5, 0]}]},
      {"name": "Templates", "active": false, "children": [)" +
                                           std::string(kStandingWalker) + R"(]},
      {"name": "Start0", "position": [40, 0, 40]},
      {"name": "Player"},
      {"name": "GameManager", "components": [{"type": "GameManager", "multiplayer": "Multiplayer", "player": "Player",
        "allStartPosition": ["Start0"]}]}]})"),
                         "level");
    Seconds(3);
    EXPECT_EQ(Bots().size(), c.bots);
    // The bots gather round the player where the gameplay manager put it.
    for (const FakePlayerAI* b : Bots()) {
      EXPECT_LE(Vector3::Distance(b->transform()->position(), {40, 0, 40}), 50.001f);
    }
  }
}

TEST_F(MultiplayerTest, ASecondManagerRemovesItselfAndTheFirstRunsOn) {
  FakeMultiplayerManager* first = Arena(
      R"("autoAdjustByRAM": false, "maxPlayers": 2, "spawnInterval": 0, "walkingPlayerChance": 1, "playerCharacterPrefabs": ["Templates/Walker"])");
  // A second one with templates of its own: in the frame it lives it must neither log its cap nor spawn.
  world().BuildObjects(engine::ParseJson(std::string(R"({"objects": [{"name": "Second", "components": [
      {"type": "FakeMultiplayerManager", "player": "Player2", "walkingPlayerChance": 1, "spawnInterval": 0,
       "playerCharacterPrefabs": ["Templates2/Walker"]}]}, {"name": "Player2"},
      {"name": "Templates2", "active": false, "children": [)") + kStandingWalker + "]}]}"),
                       "second");
  Frames(5);
  EXPECT_EQ(FakeMultiplayerManager::Instance.get(), first);
  EXPECT_EQ(world().FindByPath("Second"), nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<FakeMultiplayerManager>().size(), 1u);
  EXPECT_EQ(Bots().size(), 2u);
  EXPECT_EQ(log.Count("[FakeMultiplayer] "), 0u);  // the first one has no memory tier
}

TEST_F(MultiplayerTest, NumbersThatAreNotNumbersFallBackAndAPlayerNowhereLeavesTheBotsStanding) {
  FakeMultiplayerManager* manager = Arena(
      R"("autoAdjustByRAM": false, "maxPlayers": 3, "walkingPlayerChance": 1, "playerCharacterPrefabs": ["Templates/Walker"])",
      R"({"name": "Walker", "components": [{"type": "FakePlayerAI", "movementMethod": 3, "wanderTimer": 1}]})");
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  manager->spawnInterval = nan;
  manager->maxSpawnDistance = inf;
  manager->walkingPlayerChance = nan;  // back to 0.4: some draws are other kinds, which have no templates
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // Each new bot, before its first frame, as if its template had said so.
    for (FakePlayerAI* b : Bots()) {
      if (b->GetRemainingLifetime() == 0 && !b->NameTag()) b->walkSpeed = nan;
    }
    Frames(1);
  }
  for (const char* field : {"spawnInterval", "maxSpawnDistance", "walkingPlayerChance"}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string(field) + " is not a finite number"));
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "walkSpeed is not a finite number; using 3"));
  ASSERT_FALSE(Bots().empty());
  for (const FakePlayerAI* b : Bots()) {
    EXPECT_EQ(b->walkSpeed, 3);
    EXPECT_LE(Vector3::Distance(b->transform()->position(), Vector3::zero()), 50.0f + 30 + 1);
  }
  // The player lost somewhere that is not a number: nothing spawns and no bot moves.
  const size_t before = Bots().size();
  const Vector3 at = Bots()[0]->transform()->position();
  Player()->SetPosition({nan, 0, 0});
  Seconds(10);
  EXPECT_EQ(Bots().size(), before);
  EXPECT_EQ(Bots()[0]->transform()->position(), at);
}

TEST_F(MultiplayerTest, ATemplateTheEngineWillNotCopyLosesItsAttemptAndItsNotificationIsBuilt) {
  Arena(R"("autoAdjustByRAM": false, "maxPlayers": 3, "spawnInterval": 0.1, "walkingPlayerChance": 1,
           "playerCharacterPrefabs": ["Templates/Walker"])",
        std::string(kStandingWalker) + R"(, {"name": "Bad", "components": [{"type": "FakePlayerAI"}]},
           {"name": "Note", "components": [{"type": "RectTransform"}]})",
        true);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  At("Templates/Bad")->GetComponent<FakePlayerAI>()->walkSpeed = nan;
  At("Templates/Note")->GetComponent<engine::RectTransform>()->SetSizeDelta({nan, 50});
  FakeMultiplayerManager::Instance->playerCharacterPrefabs.push_back(At("Templates/Bad"));
  game::MultiplayerHUD::Instance->notificationPrefab = At("Templates/Note");
  Seconds(3);
  EXPECT_EQ(Bots().size(), 3u);
  for (const FakePlayerAI* b : Bots()) EXPECT_EQ(b->gameObject()->name(), "Walker(Clone)");
  EXPECT_TRUE(world().FindByPath("HUD/Notifications/Notification_" + Bots()[0]->playerName));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Instantiate failed"));
  log.Clear();  // the engine's own refusals, expected here
}

}  // namespace
