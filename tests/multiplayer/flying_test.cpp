// The flying bot: targets above the player and a capped speed.
#include "platform/physics/rigidbody.h"
#include "tests/multiplayer/multiplayer_fixture.h"

using namespace multiplayer_tests;

namespace {

constexpr const char* kOneFlyer = R"("autoAdjustByRAM": false, "maxPlayers": 1, "spawnInterval": 1000,
    "walkingPlayerChance": 0, "drivingPlayerChance": 0, "helicopterPlayerChance": 0,
    "flyingPlayerPrefab": "Templates/Flyer")";
// The game's flyer, living long enough to be watched.
constexpr const char* kFlyer = R"({"template": "BotFlyer", "name": "Flyer",
    "components": [{"type": "FakePlayerAI", "minLifetime": 1000, "maxLifetime": 1000}]})";

TEST_F(MultiplayerTest, AFlyerClimbsIntoItsBandAboveThePlayerAndStaysThere) {
  Arena(kOneFlyer, kFlyer);
  Frames(2);
  ASSERT_EQ(Bots().size(), 1u);
  const engine::Ref<FakePlayerAI> bot(Bots()[0]);
  auto* body = bot->GetComponent<engine::Rigidbody>();
  EXPECT_FALSE(body->useGravity);
  Seconds(30);  // the climb: at most about 90 units, at about 5 a second against its drag
  float lowest = 1e9f, highest = -1e9f, farthest = 0;
  for (int second = 0; second < 100; ++second) {
    Seconds(1);
    const Vector3 at = bot->transform()->position();
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
    farthest = std::max(farthest, Vector3::Distance({at.x, 0, at.z}, Vector3::zero()));
  }
  EXPECT_GE(lowest, 14.0f);
  EXPECT_LE(highest, 26.0f);
  EXPECT_LE(farthest, 45.0f);
}

TEST_F(MultiplayerTest, AFlyerFoundFasterThanItsFlyingSpeedIsSlowedToItInThatFrame) {
  Arena(kOneFlyer, kFlyer);
  Frames(2);
  FakePlayerAI* bot = Bots()[0];
  auto* body = bot->GetComponent<engine::Rigidbody>();
  body->SetVelocity({30, 0, 40});
  Frames(1);
  EXPECT_NEAR(body->velocity().Magnitude(), bot->flySpeed, 1e-4f);
  // It faces where it flies.
  Seconds(3);
  EXPECT_GT(Vector3::Dot(bot->transform()->forward(), body->velocity().Normalized()), 0.95f);
}

}  // namespace
