// A bot's lifetime: it ages in game time from its first frame, expires once,
// and the manager puts one of its kind back unless the place is filled.
#include "multiplayer/multiplayer_hud.h"
#include "platform/engine/time.h"
#include "tests/multiplayer/multiplayer_fixture.h"

using namespace multiplayer_tests;

namespace {

constexpr const char* kNinetySeconds =
    R"("autoAdjustByRAM": false, "maxPlayers": 1, "spawnInterval": 1000, "walkingPlayerChance": 1,
       "playerCharacterPrefabs": ["Templates/Walker"])";
constexpr const char* kNinetySecondWalker =
    R"({"name": "Walker", "components": [{"type": "FakePlayerAI", "movementMethod": 3, "wanderTimer": 1e9,
        "minLifetime": 90, "maxLifetime": 90}]})";

// Runs frames until `done` holds (at most `seconds`); the game time then.
template <class Pred>
double RunUntil(engine::World& w, Pred done, double seconds) {
  for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) w.RunFrames(1);
  return engine::Time::timeAsDouble();
}

TEST_F(MultiplayerTest, ABotLivesItsLifetimeOfGameTimeAndIsReplacedNearItsSpotOneToThreeSecondsLater) {
  Arena(kNinetySeconds, kNinetySecondWalker, true);
  Frames(2);
  ASSERT_EQ(Bots().size(), 1u);
  const engine::Ref<FakePlayerAI> first(Bots()[0]);
  EXPECT_FLOAT_EQ(first->GetRemainingLifetime(), 90);
  const double born = engine::Time::timeAsDouble();
  const Vector3 spot = first->transform()->position();

  // Ten real seconds of pause do not count.
  engine::Time::SetTimeScale(0);
  Seconds(10);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(first->GetRemainingLifetime(), 90);

  const double gone = RunUntil(world(), [&] { return !first; }, 100);
  EXPECT_GE(gone - born, 90 - 1e-6);
  EXPECT_LT(gone - born, 90 + 1.0 / 60);
  EXPECT_TRUE(Bots().empty());

  const double back = RunUntil(world(), [&] { return !Bots().empty(); }, 5);
  ASSERT_EQ(Bots().size(), 1u);
  EXPECT_GE(back - gone, 1 - 1e-6);
  EXPECT_LE(back - gone, 3 + 1.0 / 60);
  const Vector3 again = Bots()[0]->transform()->position();
  EXPECT_LE(Vector3::Distance({again.x, 0, again.z}, {spot.x, 0, spot.z}), 10.001f);
  EXPECT_NE(Bots()[0]->playerName, "");
  Frames(1);
  EXPECT_EQ(engine::FindObjectOfType<game::MultiplayerHUD>()->currentPlayerCount, 1);
}

TEST_F(MultiplayerTest, AnExpiredBotIsReplacedNearItsSpotOnlyWhileTheSpotIsInsideTheSpawnBand) {
  struct Case {
    float x;       // where the bot stands when it expires
    float backAt;  // where its replacement comes
  };
  // Every draw 0: no scatter near the old spot, and a fresh point at (10, 0, 0).
  for (const Case c : {Case{49.9f, 49.9f}, Case{50, 10}}) {
    SCOPED_TRACE(c.x);
    engine::World::Reset();
    UseGameContent();
    engine::Random::SetSource(std::make_shared<FixedRandom>(0));
    Arena(kNinetySeconds, kNinetySecondWalker);
    Frames(2);
    Bots()[0]->transform()->SetPosition({c.x, 0, 0});
    Seconds(89.5);
    ASSERT_EQ(Bots().size(), 1u);
    Seconds(2);  // expired, and waited the shortest delay
    ASSERT_EQ(Bots().size(), 1u);
    EXPECT_EQ(Bots()[0]->transform()->position(), Vector3(c.backAt, 0, 0));
  }
}

TEST_F(MultiplayerTest, AReplacementFindsNoRoomWhenTheSpawnLoopFilledThePlaceFirst) {
  Arena(R"("autoAdjustByRAM": false, "maxPlayers": 3, "spawnInterval": 0.25, "walkingPlayerChance": 1,
           "playerCharacterPrefabs": ["Templates/Walker"])",
        R"({"name": "Walker", "components": [{"type": "FakePlayerAI", "movementMethod": 3, "wanderTimer": 1e9,
            "minLifetime": 2, "maxLifetime": 4}]})");
  size_t most = 0;
  std::set<uint64_t> seen;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Frames(1);
    const auto bots = Bots();
    most = std::max(most, bots.size());
    for (const FakePlayerAI* b : bots) seen.insert(b->InstanceId());
  }
  EXPECT_EQ(most, 3u);
  // Bots come and go all the time, yet never one too many.
  EXPECT_GT(seen.size(), 40u);
}

TEST_F(MultiplayerTest, ABotWithoutItsPlayerStandsAndDoesNotExpire) {
  world().BuildObjects(engine::ParseJson(std::string(R"({"objects": [)") + kNinetySecondWalker + "]}"), "lone");
  auto* bot = Bots()[0];
  Seconds(100);
  ASSERT_EQ(Bots().size(), 1u);
  EXPECT_EQ(bot->GetRemainingLifetime(), 0);
  EXPECT_FALSE(bot->IsExpired());
}

TEST_F(MultiplayerTest, WithoutAManagerAnExpiredBotRemovesItselfForGood) {
  world().BuildObjects(engine::ParseJson(std::string(R"({"objects": [{"name": "Player"}, )") +
                                         R"({"name": "Walker", "components": [{"type": "FakePlayerAI",
                                             "realPlayer": "Player", "movementMethod": 3, "wanderTimer": 1e9,
                                             "minLifetime": 5, "maxLifetime": 5}]}]})"),
                       "lone");
  Seconds(4.9);
  EXPECT_EQ(Bots().size(), 1u);
  Seconds(0.2);
  EXPECT_TRUE(Bots().empty());
  Seconds(5);
  EXPECT_TRUE(Bots().empty());
}

}  // namespace
