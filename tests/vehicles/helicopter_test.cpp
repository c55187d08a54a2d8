// The helicopter flight controller on the real scene's helicopter: the
// engine-force setter, the keys of its panel, lift, move and tilt, the
// rotors, and the exit button's rule.
#include <cmath>
#include <limits>
#include "platform/audio/audio_source.h"
#include "platform/engine/time.h"
#include "tests/vehicles/vehicles_fixture.h"

using namespace vehicles_tests;

namespace {

// Most tests count fixed steps rather than frames, so that expected values follow from simple
// sums. HeliAt prepares the helicopter, and Move reaches the input that the controller steers by.
class HelicopterTest : public VehiclesTest {
 protected:
  // Helicopter 0, shown at `at` and past its first frame. In the air it
  // floats, so that only what the test does moves it.
  HelicopterController* HeliAt(Vector3 at, bool floating) {
    Play();
    GameObject* go = At("Helicopters/Heli0");
    go->SetActive(true);
    go->transform()->SetPosition(at);
    auto* body = go->GetComponent<engine::Rigidbody>();
    // With neither gravity nor drag, a floating helicopter's velocity comes from the controller's
    // forces alone.
    body->useGravity = !floating;
    body->drag = 0;
    engine::Physics::SyncTransforms();
    Steps(1);
    HelicopterController* heli = Heli(0);
    // Set after the first step, so that nothing in that step can overwrite the state the test asks
    // for.
    heli->IsOnGround = !floating;
    return heli;
  }
  // Frames of exactly one fixed step each.
  void Steps(int n) {
    // 0.02 s is the length of one fixed step, so n frames run n of them and per-step amounts can
    // simply be multiplied.
    for (int i = 0; i < n; ++i) world().Step(0.02);
  }
  static engine::Vector2& Move(HelicopterController* heli) {
    // A reference into the live controller, so assigning to it sets the input. The lookup goes by
    // the string, so renaming the field means changing it here too.
    return *engine::FieldByName<engine::Vector2>(*heli, "hMove");
  }
  static void Touch(std::initializer_list<const char*> keys, bool down) {
    // A key stays down until it is released, so each press needs a matching call with down set to
    // false.
    for (const char* k : keys) down ? engine::TouchInput::SetButtonDown(k) : engine::TouchInput::SetButtonUp(k);
  }
  static engine::Rigidbody* Body(HelicopterController* heli) { return heli->HelicopterModel.get(); }
};

TEST_F(HelicopterTest, TheEngineForceSetsTheRotorsAndTheSoundWithinTheirLimits) {
  struct Case {
    float force, mainRotor, tailRotor, pitch;
  };
  // Per unit of force the main rotor gains 80, the tail rotor 40 and the pitch 0.025. At 50 that
  // would be 4000 and 1.25, so the limits of 3000 and 1.2 show; a negative force gives 0 for all
  // three.
  const Case cases[] = {{10, 800, 400, 0.25f}, {50, 3000, 2000, 1.2f}, {0.5f, 40, 20, 0.0125f}, {-5, 0, 0, 0}};
  HelicopterController* heli = HeliAt({-30, 0, 10}, false);
  auto* sound = heli->HelicopterSound.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    heli->SetEngineForce(c.force);
    EXPECT_EQ(heli->EngineForce(), c.force);
    EXPECT_FLOAT_EQ(heli->MainRotorController->RotarSpeed(), c.mainRotor);
    EXPECT_FLOAT_EQ(heli->SubRotorController->RotarSpeed(), c.tailRotor);
    EXPECT_FLOAT_EQ(sound->pitch, c.pitch);
  }
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    heli->SetEngineForce(bad);
    // -5 is the force of the last case above, so that case has to stay last.
    EXPECT_EQ(heli->EngineForce(), -5);
    EXPECT_EQ(sound->pitch, 0);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Engine force inf refused; kept at -5"));
  // Without rotors or sound the value is still stored.
  heli->MainRotorController = nullptr;
  heli->SubRotorController = nullptr;
  heli->HelicopterSound = nullptr;
  heli->SetEngineForce(7);
  EXPECT_EQ(heli->EngineForce(), 7);
}

TEST_F(HelicopterTest, ThePanelsKeysActOnTheHelicopterThePlayerSitsIn) {
  struct Case {
    const char* name;
    bool floating, playerIn;
    float force;  // at the start
    std::initializer_list<const char*> keys;
    float wantForce;
    engine::Vector2 wantMove;  // after 10 steps of 0.02 s
  };
  // Over the ten steps Space adds 0.1 a step, which makes 1.0, and a direction key moves the input
  // by 0.02 a step, which makes 0.2. The last case holds two keys and expects no change.
  const Case cases[] = {
      {"speed up", false, true, 0, {"Space"}, 1.0f, {0, 0}},
      {"speed down stops at 0", false, true, 0.05f, {"C"}, 0, {0, 0}},
      {"forward on the ground", false, true, 0, {"W"}, 0, {0, 0}},
      {"forward in the air", true, true, 0, {"W"}, 0, {0, 0.2f}},
      {"forward and back: back wins", true, true, 0, {"W", "S"}, 0, {0, -0.2f}},
      {"left and right: right wins", true, true, 0, {"A", "D"}, 0, {0.2f, 0}},
      {"the player is not in it", true, false, 3, {"Space", "W"}, 3, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HelicopterController* heli = HeliAt(c.floating ? Vector3(-30, 40, 10) : Vector3(-30, 0, 10), c.floating);
    heli->IsPlayerIn = c.playerIn;
    heli->SetEngineForce(c.force);
    Touch(c.keys, true);
    Steps(10);
    // Released before the next case begins; no step runs in between, so the values checked are
    // those of the tenth step.
    Touch(c.keys, false);
    EXPECT_NEAR(heli->EngineForce(), c.wantForce, 1e-4f);
    EXPECT_NEAR(Move(heli).x, c.wantMove.x, 1e-4f);
    EXPECT_NEAR(Move(heli).y, c.wantMove.y, 1e-4f);
    // The tolerance above would let a force of -0.00005 pass; this does not.
    EXPECT_GE(heli->EngineForce(), 0);
  }
}

TEST_F(HelicopterTest, ReleasedInputStepsBackTowardRestAndSwingsAroundItByLessThanAStep) {
  HelicopterController* heli = HeliAt({-30, 40, 10}, true);
  heli->IsPlayerIn = true;
  Move(heli) = {0, 0.5f};
  for (int step = 1; step <= 24; ++step) {
    Steps(1);
    // From 0.5 the input falls by 0.02 a step, so step 24 leaves 0.02.
    ASSERT_NEAR(Move(heli).y, 0.5f - 0.02f * step, 1e-4f) << step;
  }
  Steps(1);  // the 25th step passes 0
  EXPECT_NEAR(Move(heli).y, 0, 1e-4f);
  // Rounding can leave the input a hair off 0, and the next step then crosses to the other side.
  // So the check is a bound of one step, not equality with 0.
  for (int step = 0; step < 20; ++step) {
    Steps(1);
    EXPECT_LT(std::fabs(Move(heli).y), 0.02f);
  }
}

TEST_F(HelicopterTest, TheMoveInputIsReachedByNameButIsNoCopyDataAndANaNGoesBackToRest) {
  HelicopterController* heli = HeliAt({-30, 40, 10}, true);
  Move(heli) = {0.5f, -0.25f};
  GameObject* copy = engine::Instantiate(heli->gameObject(), Vector3(30, 40, 10), engine::Quaternion::identity());
  EXPECT_EQ(Move(copy->GetComponent<HelicopterController>()), engine::Vector2(0, 0));
  EXPECT_EQ(Move(heli), engine::Vector2(0.5f, -0.25f));
  // What a bot might write: not a number.
  Move(heli) = {std::numeric_limits<float>::quiet_NaN(), 1};
  Steps(1);
  // Only x was not a number, but y, which was 1, is reset with it.
  EXPECT_EQ(Move(heli), engine::Vector2(0, 0));
  EXPECT_TRUE(std::isfinite(heli->transform()->position().y));
}

TEST_F(HelicopterTest, LiftFadesWithHeightAndAnEffectiveHeightOfZeroStillGivesANumber) {
  struct Case {
    float height, effectiveHeight;
    float share;  // of the engine force that lifts
  };
  // The share is 1 - height / effective height, held between 0 and 1: 25 of 100 leaves 0.75, and
  // 120 of 100 would be -0.2 and becomes 0. With an effective height of 0, any height above 0 gets
  // no lift and one below 0 gets all of it.
  const Case cases[] = {{50, 100, 0.5f}, {120, 100, 0}, {25, 100, 0.75f}, {5, 0, 0}, {-1, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height << ", effective height " << c.effectiveHeight);
    HelicopterController* heli = HeliAt({-30, c.height, 10}, true);
    heli->EffectiveHeight = c.effectiveHeight;
    heli->SetEngineForce(10);
    // One step is enough: force 10 at share 0.5 over 0.02 s gives a velocity of 0.1.
    Steps(1);
    // Engine force x share per unit of mass, over one step.
    EXPECT_NEAR(Body(heli)->velocity().y, 10 * c.share * 0.02f, 1e-4f);
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "EffectiveHeight must be above 0"));
}

TEST_F(HelicopterTest, TiltFollowsTheMoveInputWhileTheYawStaysAndBackInputPushesNothing) {
  struct Case {
    const char* name;
    engine::Vector2 move;  // held by a bot
    float pitch, roll;     // wanted after 50 steps, degrees
    bool pushedForward;
  };
  // About 0.636, so a roll aimed at -30 degrees has reached about -19.1 and a pitch aimed at 20
  // about 12.7.
  const float eased = 1 - std::pow(0.98f, 50.0f);  // share of the way after 50 steps of lerp by 0.02
  const Case cases[] = {
      {"sideways", {1, 0}, 0, -30 * eased, false},
      {"forward", {0, 1}, 20 * eased, 0, true},
      {"back", {0, -1}, -20 * eased, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HelicopterController* heli = HeliAt({-30, 40, 10}, true);
    heli->TurnForce = 0;  // no turn: the yaw is only what the tilt keeps
    heli->transform()->SetRotation(engine::Quaternion::Euler(0, 40, 0));
    engine::Physics::SyncTransforms();
    Move(heli) = c.move;
    Steps(50);
    const Vector3 euler = heli->transform()->localEulerAngles();
    EXPECT_NEAR(euler.y, 40, 0.05f);
    // DeltaAngle brings the angle into a signed range, so that 347.3 compares as -12.7.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, euler.x), c.pitch, 0.05f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, euler.z), c.roll, 0.05f);
    const Vector3 v = Body(heli)->velocity();
    // Only the horizontal speed counts here, because lift and fall say nothing about the push.
    EXPECT_EQ(std::hypot(v.x, v.z) > 1, c.pushedForward) << engine::ToString(v);
  }
}

TEST_F(HelicopterTest, RotorsFollowGameTimeAndStandStillWhileTheGameIsPaused) {
  HelicopterController* heli = HeliAt({-30, 0, 10}, false);
  heli->SetEngineForce(10);  // main rotor 800 degrees a second, about its y axis
  engine::Transform* rotor = heli->MainRotorController->transform();
  Frames(1);
  const float before = rotor->localEulerAngles().y;
  engine::Time::SetTimeScale(0);
  Frames(10);
  // Exact equality, since a paused rotor must not turn at all.
  EXPECT_EQ(rotor->localEulerAngles().y, before);
  engine::Time::SetTimeScale(1);
  Frames(1);
  // A frame lasts 1/60 s, so the rotor turns 13.3 degrees; DeltaAngle keeps that right when the
  // angle wraps past 360.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(before, rotor->localEulerAngles().y), 800.0f / 60, 0.01f);
}

TEST_F(HelicopterTest, TheExitButtonShowsOnlyWhileThePlayerSitsInTheLandedHelicopter) {
  struct Case {
    bool onGround, playerIn, shown;
  };
  // All four combinations, with the flags set by hand while the helicopter floats clear of the
  // ground.
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  HelicopterController* heli = HeliAt({-30, 40, 10}, true);
  GameObject* exit = heli->exitBtn.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.onGround << c.playerIn);
    heli->IsOnGround = c.onGround;
    heli->IsPlayerIn = c.playerIn;
    Frames(1);
    EXPECT_EQ(exit->activeSelf(), c.shown);
  }
  // The contact rule: landing touches the ground, lifting off lets go.
  Body(heli)->useGravity = true;
  heli->IsOnGround = false;
  heli->IsPlayerIn = true;
  // Long enough for the fall from 40 units to end on the ground.
  Seconds(4);
  EXPECT_TRUE(heli->IsOnGround);
  EXPECT_TRUE(exit->activeSelf());
  heli->SetEngineForce(20);
  Seconds(1);
  // IsPlayerIn is still true, so the button now hides because of the lost ground contact alone.
  EXPECT_FALSE(heli->IsOnGround);
  EXPECT_FALSE(exit->activeSelf());
  EXPECT_GT(heli->transform()->position().y, 1);
}

}  // namespace
