// The four walking methods on open ground, with the game's walker templates.
#include <cmath>
#include "platform/animation/animator.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigidbody.h"
#include "tests/multiplayer/multiplayer_fixture.h"

using namespace multiplayer_tests;

namespace {

// A manager of one walker from "Templates/Walker".
std::string OneWalker() {
  // These are the members of a JSON object without its outer braces, so a test can append more
  // members by plain concatenation, as the controller test does with "despawnDistance".
  return R"("autoAdjustByRAM": false, "maxPlayers": 1, "spawnInterval": 1000, "walkingPlayerChance": 1,
            "playerCharacterPrefabs": ["Templates/Walker"])";
}
// The walker: a game template, fields of its FakePlayerAI overridden by `ai`.
std::string WalkerTemplate(const std::string& prefab, const std::string& ai = "") {
  // `ai` lands inside the component object right after its type, so it must be bare members
  // without braces. The comma is added only when there is something to follow it: an empty `ai`
  // would otherwise leave a trailing comma in the JSON.
  return R"({"template": ")" + prefab + R"(", "name": "Walker", "components": [{"type": "FakePlayerAI")" +
         (ai.empty() ? "" : ", " + ai) + "}]}";
}

TEST_F(MultiplayerTest, EveryWalkingMethodWalksOverTheGround) {
  struct Case {
    const char* prefab;
    float standHeight;  // above the ground
  };
  // Three of the walkers keep their origin on the ground; the transform walker carries it one unit
  // higher.
  const Case cases[] = {{"BotWalkerNavMesh", 0}, {"BotWalkerPhysics", 0}, {"BotWalkerController", 0},
                        {"BotWalkerTransform", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prefab);
    // The world is reset for each case, so that the walker of the case before is not counted when
    // exactly one bot is asserted.
    engine::World::Reset();
    UseGameContent();
    Arena(OneWalker(), WalkerTemplate(c.prefab, R"("wanderTimer": 2)"));
    Frames(2);
    ASSERT_EQ(Bots().size(), 1u);
    FakePlayerAI* bot = Bots()[0];
    const Vector3 start = bot->transform()->position();
    // Both start values lie far outside any height on the ground, so the first sample replaces
    // them.
    float walked = 0, lowest = 1e9f, highest = -1e9f;
    Vector3 last = start;
    for (int frame = 0; frame < 40 * 60; ++frame) {
      Frames(1);
      const Vector3 at = bot->transform()->position();
      // The height is left out and the steps are added up frame by frame, so walking back and
      // forth counts in full while moving up or down counts nothing.
      walked += Vector3::Distance({at.x, 0, at.z}, {last.x, 0, last.z});
      last = at;
      if (frame > 4 * 60) {  // walking by then
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
      }
    }
    // About the walking speed, once the first target is drawn.
    EXPECT_GT(walked, 40.0f);
    // With the lowest and the highest sample both in the band, every sampled frame from 241 on was
    // in it too.
    EXPECT_NEAR(lowest, c.standHeight, 0.1f);
    EXPECT_NEAR(highest, c.standHeight, 0.1f);
    EXPECT_LT(Vector3::Distance(last, Player()->position()), 45.0f);
  }
}

TEST_F(MultiplayerTest, ATransformWalkerStandsOneUnitAboveTheGroundAheadAndNeverOnItself) {
  // Half the arena lies half a unit higher; with every layer taken for
  // ground the walker's own capsule must still not count.
  const auto groundAt = [](float x) { return x >= 0 ? 0.5f : 0.0f; };
  for (const char* layers : {"4096", "-1"}) {
    SCOPED_TRACE(layers);
    engine::World::Reset();
    UseGameContent();
    Arena(OneWalker(),
          WalkerTemplate("BotWalkerTransform", std::string(R"("wanderTimer": 1, "groundLayer": )") + layers));
    // The box is centred on x = 100 and 200 wide, so it covers x from 0 to 200, and its top lies
    // at 0.25 + 0.25 = 0.5. That is the step groundAt describes.
    world().BuildObjects(engine::ParseJson(R"({"objects": [{"name": "Raised", "layer": "Ground", "position": [100, 0, 0],
        "components": [{"type": "BoxCollider", "size": [200, 0.5, 400], "center": [0, 0.25, 0]}]}]})"),
                         "raised");
    Frames(2);
    const engine::Ref<FakePlayerAI> bot(Bots()[0]);
    auto* animator = bot->GetComponent<engine::Animator>();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), bot->walkSpeed);  // also while it waits for a target
    int onRaised = 0, onLow = 0;
    Vector3 last = bot->transform()->position();
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Frames(1);
      ASSERT_TRUE(bot);
      const Vector3 at = bot->transform()->position();
      // Both skipped cases still update `last`, or the next comparison would be with an older
      // position. Near the edge the ground ahead and the ground below can differ: at x = -0.1,
      // walking right, the walker may already stand at 1.5 where groundAt says 0.
      if (at == last || std::fabs(at.x) < 0.2f) {
        last = at;
        continue;  // standing, or at the edge where the ground ahead changes
      }
      last = at;
      ASSERT_NEAR(at.y - groundAt(at.x), 1, 1e-3f) << "frame " << frame << " at " << engine::ToString(at);
      ++(at.x >= 0 ? onRaised : onLow);
    }
    // The height check runs only on frames that moved, so both levels need enough of them for it
    // to mean anything.
    EXPECT_GT(onRaised, 60);
    EXPECT_GT(onLow, 60);
  }
}

TEST_F(MultiplayerTest, APhysicsWalkerOnTheGroundHasNoDownwardSpeedAndNeverOutrunsItsWalkingSpeed) {
  Arena(OneWalker(), WalkerTemplate("BotWalkerPhysics", R"("wanderTimer": 1)"));
  Frames(2);
  FakePlayerAI* bot = Bots()[0];
  auto* body = bot->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(body->drag, 5);
  Seconds(1.5);             // it has a target by then
  // This speed is both downward and faster than walking. The first check comes one frame later, so
  // the walker has to correct both within a single frame.
  body->SetVelocity({0, -3, 20});  // knocked about
  for (int frame = 0; frame < 20 * 60; ++frame) {
    Frames(1);
    const Vector3 v = body->velocity();
    ASSERT_GE(v.y, 0) << frame;
    ASSERT_LE(v.Magnitude(), bot->walkSpeed + 1e-4f) << frame;
  }
  EXPECT_TRUE(bot->GetComponent<engine::Animator>()->GetBool("Grounded"));
}

TEST_F(MultiplayerTest, AControllerWalkerWithNoGroundSinksAtAConstantRateOnlyWhileItHasATarget) {
  struct Case {
    float wanderTimer;
    float sunk;  // in one second
  };
  // With a timer of 0.01 the walker has a target almost at once; with 1e9 it gets none during the
  // test. The 9.81 is a constant speed over one second: a fall from rest accelerating at that rate
  // would cover only about 6.5 in the same 60 frames.
  for (const Case c : {Case{0.01f, 9.81f}, Case{1e9f, 0}}) {
    SCOPED_TRACE(c.wanderTimer);
    engine::World::Reset();
    UseGameContent();
    // The distance is raised well beyond the 300 units the walker is moved to below.
    Arena(std::string(OneWalker()) + R"(, "despawnDistance": 1000)",
          WalkerTemplate("BotWalkerController", "\"wanderTimer\": " + engine::ToString(c.wanderTimer)));
    Frames(2);
    FakePlayerAI* bot = Bots()[0];
    bot->transform()->SetPosition({300, 5, 0});  // off the ground's edge
    Frames(10);
    const float before = bot->transform()->position().y;
    Frames(60);
    EXPECT_NEAR(before - bot->transform()->position().y, c.sunk, 0.05f);
  }
}

TEST_F(MultiplayerTest, ANavigationWalkerGetsItsAgentAndItsFirstDestinationAfterTheWanderTimer) {
  // No timer is overridden here, so the template's own applies: still exactly at the start after
  // 4.9 seconds, more than a unit away after 7.9.
  Arena(OneWalker(), WalkerTemplate("BotWalkerNavMesh"));
  Frames(2);
  FakePlayerAI* bot = Bots()[0];
  auto* agent = bot->GetComponent<engine::NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->speed, bot->walkSpeed);
  EXPECT_EQ(agent->acceleration, 2);
  EXPECT_EQ(agent->angularSpeed, 120);
  const Vector3 start = bot->transform()->position();
  Seconds(4.9);
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(bot->transform()->position(), start);
  Seconds(3);
  // Any one of the three signs is enough, since the walker may be waiting for a path, following
  // one or slowing down at this moment.
  EXPECT_TRUE(agent->hasPath() || agent->pathPending() || agent->velocity().Magnitude() > 0);
  EXPECT_GT(Vector3::Distance(bot->transform()->position(), start), 1.0f);
  auto* animator = bot->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->GetBool("Grounded"));
  // Here the animator gets the agent's real speed, unlike the transform walker, which shows its
  // walking speed even while it waits.
  EXPECT_NEAR(animator->GetFloat("Speed"), agent->velocity().Magnitude(), 1e-4f);
}

}  // namespace
