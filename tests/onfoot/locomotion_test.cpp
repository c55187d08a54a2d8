// Locomotion and jump: the speed the animator is given (and so how fast the
// animation moves the player), jumps and what ends them, the push while
// airborne, and the friction of the player's collider.
#include "tests/onfoot/onfoot_fixture.h"

namespace onfoot_tests {
namespace {

class LocomotionTest : public OnFootTest {
 protected:
  float Speed() { return Anim()->GetFloat("Speed"); }
  float Friction() {
    EXPECT_EQ(Capsule()->material.dynamicFriction, Capsule()->material.staticFriction);
    return Capsule()->material.dynamicFriction;
  }
  bool Locked() { return Manager()->GetTempLockStatus(); }
  // Runs until the jump is over, at most `limit` frames; false if it never ends.
  bool UntilLanded(int limit = 200) {
    for (int i = 0; i < limit && Anim()->GetBool("Jump"); ++i) Step();
    return !Anim()->GetBool("Jump");
  }
};

TEST_F(LocomotionTest, TheSpeedIsTheClampedInputTimesTheLevelOrTheSprintSpeed) {
  Build();
  Move()->speedDampTime = 0;  // the animator takes each step's speed as it is
  struct Case {
    float h, v;
    bool sprint;
    float speed;
  };
  const Case cases[] = {
      {1, 1, false, 1},      // the diagonal is clamped to length 1
      {0.5f, 0, false, 0.5f}, {0, -0.6f, false, 0.6f},
      {0, 0.5f, true, 2},    // sprinting: the sprint speed, however far the stick goes
      {0, 0, true, 0},       // no movement, no sprint
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.h << ", " << c.v << (c.sprint ? " sprinting" : ""));
    InputFeed::Hold("Horizontal", c.h);
    InputFeed::Hold("Vertical", c.v);
    if (c.sprint) InputFeed::Hold("Sprint");
    Step(2);  // read in one frame's update, used in the next frame's physics step
    EXPECT_NEAR(Speed(), c.speed, 1e-5);
    InputFeed::Release("Sprint");
  }
}

TEST_F(LocomotionTest, TheScrollAxisMovesTheLevelBetweenWalkAndRun) {
  Build();
  Move()->speedDampTime = 0;
  InputFeed::Hold("Vertical", 1);
  Step();
  InputFeed::Hold("Mouse ScrollWheel", -1);
  Step();
  EXPECT_NEAR(Speed(), 0.15f, 1e-5);  // down to walking
  InputFeed::Hold("Mouse ScrollWheel", 0.3f);
  std::vector<float> levels;
  for (int i = 0; i < 4; ++i) {
    Step();
    levels.push_back(Speed());
  }
  EXPECT_NEAR(levels[0], 0.45f, 1e-5);
  EXPECT_NEAR(levels[1], 0.75f, 1e-5);
  EXPECT_NEAR(levels[2], 1, 1e-5);
  EXPECT_NEAR(levels[3], 1, 1e-5);
}

TEST_F(LocomotionTest, HoldingForwardWalksThePlayerAlongTheCameraByItsAnimation) {
  Build();
  // A quarter turn of the camera to the right first: forward is then +x.
  InputFeed::Hold("Mouse X", 1);
  Step(15);  // six degrees a frame
  InputFeed::Release("Mouse X");
  InputFeed::Hold("Vertical", 1);
  Step(100);
  const Vector3 p = Player()->position();
  EXPECT_GT(p.x, 5);
  EXPECT_NEAR(Yaw(), 90, 1);
  EXPECT_NEAR(Player()->forward().x, 1, 1e-3);
  // Running (the level starts at the run speed) moves it four units a second.
  const float x = p.x;
  Step(50);
  EXPECT_NEAR(Player()->position().x - x, 4, 0.25);
}

TEST_F(LocomotionTest, ARunningJumpRisesByItsHeightAndLandingEndsItAndFreesTheLock) {
  Build();
  InputFeed::Hold("Vertical", 1);
  Step(25);
  ASSERT_GT(Speed(), 0.1f);
  InputFeed::Press("Jump");
  Step(2);  // the press is seen in one frame's update and starts the jump in the next physics step
  // sqrt(2 x 1.5 x 9.81) up at once, less one step of gravity.
  EXPECT_NEAR(Velocity()->afterStep.y, std::sqrt(2 * 1.5f * 9.81f) - 9.81f * kStep, 1e-3);
  EXPECT_TRUE(Anim()->GetBool("Jump"));
  EXPECT_TRUE(Locked());
  EXPECT_EQ(Friction(), 0);
  Step(10);
  EXPECT_EQ(Anim()->GetCurrentAnimatorStateInfo(0).name, "Jump");
  float highest = 0;
  for (int i = 0; i < 200 && Anim()->GetBool("Jump"); ++i) {
    Step();
    highest = std::max(highest, Player()->position().y);
    if (Anim()->GetBool("Jump")) {
      EXPECT_TRUE(Locked());
    }
  }
  EXPECT_NEAR(highest, 1.5f, 0.15f);
  EXPECT_FALSE(Anim()->GetBool("Jump"));
  Step(15);  // the landing blends back into locomotion
  EXPECT_EQ(Anim()->GetCurrentAnimatorStateInfo(0).name, "Locomotion");
  EXPECT_FALSE(Locked());
  EXPECT_EQ(Friction(), 0.6f);
  EXPECT_TRUE(Manager()->IsGrounded());
}

TEST_F(LocomotionTest, AJumpFromAStandstillAddsNoHeightAndEndsOnTheGroundItNeverLeft) {
  Build();
  Step(100);  // at rest
  InputFeed::Press("Jump");
  Step(2);
  EXPECT_TRUE(Anim()->GetBool("Jump"));
  EXPECT_TRUE(Locked());
  EXPECT_NEAR(Velocity()->afterStep.y, 0, 1e-3);
  EXPECT_EQ(Friction(), 0.6f);
  // A body at rest does not fall: the jump must still end, or the lock would be held for good.
  EXPECT_TRUE(UntilLanded(3));
  EXPECT_FALSE(Locked());
  EXPECT_LT(Player()->position().y, 0.01f);
}

TEST_F(LocomotionTest, AirborneThePlayerIsPushedForwardWhileTouchingNothing) {
  Build();
  InputFeed::Hold("Vertical", 1);
  Step(25);
  InputFeed::Press("Jump");
  Step(8);  // well off the ground
  ASSERT_FALSE(Manager()->IsGrounded());
  const Vector3 before = Velocity()->afterAnimation;
  Step();
  // Ten times gravity times the sprint speed, forward, for one step.
  EXPECT_NEAR(Velocity()->afterStep.z - before.z, 10 * 9.81f * 2 * kStep, 1e-3);
  EXPECT_NEAR(Velocity()->afterStep.x - before.x, 0, 1e-3);
}

TEST_F(LocomotionTest, OffTheGroundOnlyAJumpMayCarryThePlayerUpward) {
  Build();
  Body()->useGravity = true;
  struct Case {
    bool jumping;
    float vertical;  // after one step that began at 3 upward
  };
  for (const Case c : {Case{false, -9.81f * kStep}, Case{true, 3 - 9.81f * kStep}}) {
    SCOPED_TRACE(c.jumping ? "jumping" : "not jumping");
    Player()->SetPosition({0, 3, 0});
    Anim()->SetBool("Jump", c.jumping);
    Body()->SetVelocity({0, 3, 0});
    Step();
    EXPECT_NEAR(Velocity()->afterStep.y, c.vertical, 1e-3);
  }
}

TEST_F(LocomotionTest, AWallTakesTheFrictionAwayWhileItIsTouched) {
  Build(R"("Horizontal", "Vertical", "Mouse X", "Mouse Y", "Analog X", "Analog Y", "Mouse ScrollWheel")",
        R"(, {"name": "Wall", "position": [0, 1.5, 3], "components": [{"type": "BoxCollider", "size": [10, 3, 1]}]})");
  InputFeed::Hold("Vertical", 1);
  Step(60);
  EXPECT_GT(Player()->position().z, 1.5f);  // up against it: the face at 2.5 less the capsule's radius
  EXPECT_LT(Player()->position().z, 2.5f - Capsule()->radius + 0.05f);
  EXPECT_EQ(Friction(), 0);  // the ground's contact leaves it alone
  InputFeed::Hold("Vertical", -1);  // turn round and walk away
  Step(60);
  EXPECT_LT(Player()->position().z, 0);
  EXPECT_EQ(Friction(), 0.6f);
}

TEST_F(LocomotionTest, EveryCharactersAvatarFindsItsWholeSkeletonAndItsFeetWalk) {
  Build();
  for (const char* avatar : {"Character0", "Character1", "Character2", "PoliceOfficer"}) {
    SCOPED_TRACE(avatar);
    Anim()->avatar = Avatar(avatar);
    Step();
    for (HumanBodyBones bone : {HumanBodyBones::Hips, HumanBodyBones::Spine, HumanBodyBones::Chest,
                                HumanBodyBones::Neck, HumanBodyBones::Head, HumanBodyBones::LeftUpperArm,
                                HumanBodyBones::RightUpperArm, HumanBodyBones::LeftHand, HumanBodyBones::RightHand,
                                HumanBodyBones::LeftFoot, HumanBodyBones::RightFoot}) {
      EXPECT_NE(Anim()->GetBoneTransform(bone), nullptr) << HumanBoneName(bone);
    }
    // Walking lifts one foot and then the other.
    Transform* left = Anim()->GetBoneTransform(HumanBodyBones::LeftFoot);
    Transform* right = Anim()->GetBoneTransform(HumanBodyBones::RightFoot);
    const float rest = left->position().y - Player()->position().y;
    InputFeed::Hold("Vertical", 1);
    float leftHighest = 0, rightHighest = 0;
    for (int i = 0; i < 60; ++i) {
      Step();
      leftHighest = std::max(leftHighest, left->position().y - Player()->position().y - rest);
      rightHighest = std::max(rightHighest, right->position().y - Player()->position().y - rest);
    }
    EXPECT_GT(leftHighest, 0.1f);
    EXPECT_GT(rightHighest, 0.1f);
    InputFeed::Release("Vertical");
    Step(60);
  }
}

}  // namespace
}  // namespace onfoot_tests
