// Car and helicopter bots: what they take over, how they steer, and the
// helicopter's first frames, floor and engine force.
#include <cmath>
#include "multiplayer/bot_steering.h"
#include "platform/animation/animator.h"
#include "platform/car_physics/car_controller.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/multiplayer/multiplayer_fixture.h"
#include "vehicles/helicopter/helicopter_controller.h"

using namespace multiplayer_tests;
using engine::Quaternion;
using game::HelicopterController;

namespace {

// One bot at a time, only of this kind, from "Templates/Car" or "Templates/Heli";
// walkers (replacements of fallen-back bots) from "Templates/Walker".
std::string Only(PlayerType kind, bool walkers = false) {
  // The chance of the wanted kind is 1 and walking is 0, so any draw above 0 gives that kind.
  const bool car = kind == PlayerType::Driving;
  return std::string(R"("autoAdjustByRAM": false, "maxPlayers": 1, "spawnInterval": 1000, "walkingPlayerChance": 0, )") +
         (car ? R"("drivingPlayerChance": 1, "carPrefabs": ["Templates/Car"])"
              : R"("drivingPlayerChance": 0, "helicopterPlayerChance": 1, "helicopterPrefabs": ["Templates/Heli"])") +
         (walkers ? R"(, "playerCharacterPrefabs": ["Templates/Walker"])" : "");
}

TEST(BotSteeringTest, ACarSteersByItsAngleOffCourseWithFullLockFromThirtyDegrees) {
  // Yaw counts clockwise seen from above, so positive degrees lie to the right and positive
  // steering turns right.
  const auto heading = [](float degreesRight) { return Quaternion::Euler(0, degreesRight, 0) * Vector3::forward(); };
  struct Case {
    Vector3 forward;
    Vector3 toTarget;
    float steering;
  };
  // Steering is the signed angle divided by 30 and held to -1..1: 15 degrees give 0.5, 70 give 1,
  // and from heading 90 to heading 80 the angle is -10, so -1/3.
  const Case cases[] = {
      {Vector3::forward(), heading(0), 0},
      {Vector3::forward(), heading(15), 0.5f},
      {Vector3::forward(), heading(30), 1},
      {Vector3::forward(), heading(70), 1},
      {Vector3::forward(), heading(-45), -1},
      {heading(90), heading(80), -1.0f / 3},
      // Nose up 10 degrees on a slope, heading straight at the target: the
      // angle counts, and no up component of the cross product steers right.
      {Quaternion::Euler(-10, 0, 0) * Vector3::forward(), heading(0), 1.0f / 3},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(game::BotSteering::CarSteering(c.forward, c.toTarget), c.steering, 1e-4f)
        << engine::ToString(c.forward) << " to " << engine::ToString(c.toTarget);
  }
}

TEST(BotSteeringTest, AHelicopterAsksForMoreForceBelowItsTargetAndNeverLessThan48) {
  // dy is the target's height minus the helicopter's. Above 5 the force is 55, below -5 it is 48,
  // and both limits themselves still belong to the middle band of 50.
  const float cases[][2] = {{10, 55}, {5.01f, 55}, {5, 50}, {0, 50}, {-5, 50}, {-5.01f, 48}, {-10, 48}};
  for (const auto& [dy, force] : cases) EXPECT_EQ(game::BotSteering::WantedEngineForce(dy), force) << dy;
}

TEST_F(MultiplayerTest, CarBotsDriveTheCarAtConstantThrottleAndStayAroundThePlayer) {
  Arena(Only(PlayerType::Driving), R"({"template": "BotSedan", "name": "Car"})");
  Frames(2);
  // A Ref turns false once its object is destroyed, so the loop below can notice a bot that
  // vanished, where a raw pointer would dangle.
  const engine::Ref<FakePlayerAI> bot(Bots()[0]);
  ASSERT_EQ(bot->playerType, PlayerType::Driving);
  auto* car = bot->GetComponent<engine::CarController>();
  EXPECT_FALSE(car->canControl);
  const Vector3 start = bot->transform()->position();
  float fastest = 0, farthest = 0;
  // 1800 frames, 30 seconds at 60 frames a second.
  for (int frame = 0; frame < 30 * 60; ++frame) {
    Frames(1);
    ASSERT_TRUE(bot);
    EXPECT_EQ(car->throttle(), 0.7f);
    EXPECT_FALSE(car->handbrake());
    // The absolute value counts reversing as speed too.
    fastest = std::max(fastest, std::fabs(car->ForwardSpeed()));
    // The player stays at the origin, so the distance from zero is the distance from the player.
    farthest = std::max(farthest, Vector3::Distance(bot->transform()->position(), Vector3::zero()));
  }
  EXPECT_GT(fastest, 5.0f);
  EXPECT_GT(Vector3::Distance(bot->transform()->position(), start), 5.0f);
  EXPECT_LT(farthest, 100.0f);  // it turns back to targets near the player
}

TEST_F(MultiplayerTest, ACarWithItsControllerOnAChildDrives) {
  Arena(Only(PlayerType::Driving),
        R"({"name": "Car", "components": [{"type": "FakePlayerAI"}], "children": [{"template": "Sedan", "name": "Body"}]})");
  Frames(2);
  FakePlayerAI* bot = Bots()[0];
  // The type stays Driving only if the controller on the child was found; without one the bot
  // falls back to walking, as the next test shows.
  EXPECT_EQ(bot->playerType, PlayerType::Driving);
  Frames(1);
  EXPECT_EQ(bot->transform()->Find("Body")->gameObject()->GetComponent<engine::CarController>()->throttle(), 0.7f);
}

TEST_F(MultiplayerTest, ACarOrHelicopterTemplateWithoutItsControllerMakesAWalkerAndItsReplacementWalks) {
  for (const PlayerType kind : {PlayerType::Driving, PlayerType::Helicopter}) {
    SCOPED_TRACE(game::PlayerTypeName(kind));
    engine::World::Reset();
    UseGameContent();
    const std::string vehicle = R"({"name": "NAME", "components": [{"type": "Animator", "controller": "BotWalker"},
        {"type": "FakePlayerAI", "movementMethod": 3, "wanderTimer": 1e9, "minLifetime": 2, "maxLifetime": 2}]})";
    // Both vehicles share one text. Each replace changes the first NAME still left, so the first
    // copy becomes Car and the second Heli.
    std::string templates = std::string(kStandingWalker) + ", " + vehicle + ", " + vehicle;
    templates.replace(templates.find("NAME"), 4, "Car");
    templates.replace(templates.find("NAME"), 4, "Heli");
    Arena(Only(kind, true), templates);
    Frames(2);
    const engine::Ref<FakePlayerAI> bot(Bots()[0]);
    EXPECT_EQ(bot->playerType, PlayerType::Walking);
    EXPECT_NE(bot->GetComponent<engine::CapsuleCollider>(), nullptr);  // the transform walker's set-up
    EXPECT_TRUE(bot->GetComponent<engine::Animator>()->GetBool("Grounded"));
    // The lifetime is fixed at 2 seconds and the replacement takes at most 3 more, so 5.1 leaves a
    // small margin.
    Seconds(5.1);  // expired, and replaced within 3 s
    EXPECT_FALSE(bot);
    ASSERT_EQ(Bots().size(), 1u);
    // The walking chance is still 0 and the spawn interval is 1000, so this walker comes from the
    // replacement of the fallen-back bot, not from an ordinary weighted spawn.
    EXPECT_EQ(Bots()[0]->gameObject()->name(), "Walker(Clone)");
  }
}

class HelicopterBotTest : public MultiplayerTest {
 protected:
  // Every draw the least above 0 (0 itself would draw a walker whatever the
  // weights): the helicopter spawns at (10, player + 20, 0), and its targets
  // lie straight above the player, 20 up.
  void SpawnOne(Vector3 player = Vector3::zero(), uint32_t draw = 1u << 8) {
    // FixedRandom drops the low 8 bits, so 1 << 8 is the smallest draw that is not 0, and
    // 0xffffffff draws exactly 1.
    engine::Random::SetSource(std::make_shared<FixedRandom>(draw));
    Arena(Only(PlayerType::Helicopter), R"({"template": "BotHelicopter", "name": "Heli"})");
    // The player must be moved before the first frame, because the spawn height is taken from
    // where it stands then.
    Player()->SetPosition(player);
  }
  // Heli() and Model() go through bot_, so a test must run the spawning frames and set bot_ before
  // using them.
  HelicopterController* Heli() { return bot_->GetComponent<HelicopterController>(); }
  engine::Rigidbody* Model() { return Heli()->HelicopterModel.get(); }
  engine::Ref<FakePlayerAI> bot_;
};

TEST_F(HelicopterBotTest, ItSpawnsAboveThePlayerSettlesAFrameLaterAndTakesAFreshHeightTheFrameAfter) {
  SpawnOne({0, 3, 0});
  Frames(1);  // spawned in the manager's first update
  ASSERT_EQ(Bots().size(), 1u);
  bot_ = Bots()[0];
  const auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; };
  // The player's height of 3 plus 20.
  EXPECT_PRED2(near, bot_->transform()->position(), Vector3(10, 23, 0));  // never tested for ground
  Frames(1);  // the manager's settle routine
  EXPECT_FALSE(Model()->useGravity);
  EXPECT_EQ(Model()->drag, 2);
  EXPECT_EQ(Model()->angularDrag, 5);
  EXPECT_FALSE(Heli()->IsOnGround);
  EXPECT_EQ(Model()->velocity(), Vector3::zero());
  // Its target is also 20 above the player, level with the bot, so the wanted force is the middle
  // value of 50.
  EXPECT_NEAR(Heli()->EngineForce(), 50, 0.5f);
  Frames(1);  // the bot's own fix-up, at a height drawn again
  // The height is drawn again, but the fixed source gives the same number, hence 23 once more.
  EXPECT_PRED2(near, bot_->transform()->position(), Vector3(10, 23, 0));
  EXPECT_EQ(Model()->velocity(), Vector3::zero());
  EXPECT_EQ(Model()->angularVelocity(), Vector3::zero());
}

TEST_F(HelicopterBotTest, BelowTheFloorItIsLiftedAtOnceKeepingAClimbButNotAFall) {
  SpawnOne();
  // The settle routine and the bot's own fix-up run in the second and third frames and reset
  // position and velocity. They must be over before the test sets its own values.
  Frames(3);
  ASSERT_EQ(Bots().size(), 1u);
  bot_ = Bots()[0];
  for (const float vy : {-4.0f, 2.0f}) {
    SCOPED_TRACE(vy);
    bot_->transform()->SetPosition({10, 12, 0});  // 3 below the floor
    Model()->SetVelocity({1, vy, 0});
    Model()->SetAngularVelocity({0, 1, 0});
    Frames(1);
    EXPECT_NEAR(bot_->transform()->position().y, 15, 1e-3f);
    if (vy < 0) {
      EXPECT_EQ(Model()->velocity().y, 0);
    } else {
      EXPECT_GE(Model()->velocity().y, vy);  // and what the lift added in the frame's physics step
    }
    // Sideways speed is kept apart from drag: with a drag of 2, one frame takes about 2/60 of it,
    // well inside the tolerance.
    EXPECT_NEAR(Model()->velocity().x, 1, 0.2f);
    EXPECT_EQ(Model()->angularVelocity(), Vector3::zero());
  }
}

TEST_F(HelicopterBotTest, ItEasesItsEngineForceTowardsWhatItsHeightAsks) {
  // Every draw 1: its target is (0, 35, 40), the floor at 15.
  struct Case {
    float height;
    float wanted;
  };
  // Against the target height of 35 these lie 20 below, exactly 5 below and 10 above, one for each
  // force band.
  for (const Case c : {Case{15, 55}, Case{30, 50}, Case{45, 48}}) {
    SCOPED_TRACE(c.height);
    engine::World::Reset();
    UseGameContent();
    SpawnOne(Vector3::zero(), 0xffffffffu);
    Frames(3);
    ASSERT_EQ(Bots().size(), 1u);
    bot_ = Bots()[0];
    bot_->transform()->SetPosition({0, c.height, 0});
    Frames(2);
    const float before = Heli()->EngineForce();
    Frames(1);
    const float after = Heli()->EngineForce();
    // The force closes 2/60 of the gap per frame: from 50 towards 55 it reaches about 50.17. The
    // nearest bands differ by 2, which moves the result by 0.067, so the tolerance of 0.02 still
    // tells them apart.
    EXPECT_NEAR(after, before + (c.wanted - before) * 2 / 60.0f, 0.02f);
  }
}

TEST_F(HelicopterBotTest, ItsMoveInputStaysWithinEightTenthsAndItStaysAboveTheFloor) {
  // No fixed source here: the seed gives varied but repeatable targets over the flight.
  engine::Random::InitState(5);
  // The long lifetime keeps the bot from expiring during the 60 seconds flown below.
  Arena(Only(PlayerType::Helicopter), R"({"template": "BotHelicopter", "name": "Heli",
      "components": [{"type": "FakePlayerAI", "minLifetime": 1000, "maxLifetime": 1000}]})");
  Frames(3);
  ASSERT_EQ(Bots().size(), 1u);
  bot_ = Bots()[0];
  float most = 0, lowest = 1e9f;
  for (int frame = 0; frame < 60 * 60; ++frame) {
    Frames(1);
    ASSERT_TRUE(bot_);
    // The move input is read through the field's name, and each axis is held to the limit
    // separately.
    const engine::Vector2 move = *engine::FieldByName<engine::Vector2>(*Heli(), "hMove");
    most = std::max({most, std::fabs(move.x), std::fabs(move.y)});
    lowest = std::min(lowest, bot_->transform()->position().y);
  }
  EXPECT_LE(most, 0.8f + 1e-6f);
  // Guards the upper limit against passing merely because the input stayed at zero.
  EXPECT_GT(most, 0.1f);
  EXPECT_GE(lowest, 15.0f - 1e-3f);
}

TEST_F(HelicopterBotTest, WithoutItsPlayerItGetsNoFixUpAndDoesNothing) {
  // Built without Arena, so the scene has no manager to settle the helicopter and no player to
  // draw targets around.
  world().BuildObjects(engine::ParseJson(R"({"objects": [{"template": "BotHelicopter", "name": "Heli",
      "position": [0, 30, 0]}]})"),
                       "lone");
  bot_ = At("Heli")->GetComponent<FakePlayerAI>();
  // Initialize takes the manager's place and must come before the first frame; the null is the
  // absent player.
  bot_->Initialize(PlayerType::Helicopter, "Solo", nullptr);
  Frames(5);
  EXPECT_FLOAT_EQ(Heli()->EngineForce(), 50);  // its set-up still runs
  EXPECT_EQ(*engine::FieldByName<engine::Vector2>(*Heli(), "hMove"), engine::Vector2::zero());
}

}  // namespace
