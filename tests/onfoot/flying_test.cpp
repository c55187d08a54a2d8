// Flying: the fly button's toggle and what keeps it from toggling, the
// thrust along the camera's view, the capsule's axis, and how flying ends.
#include "tests/onfoot/onfoot_fixture.h"

namespace onfoot_tests {
namespace {

constexpr int kUpright = 1, kLying = 2;
using Calls = std::vector<std::string>;

class FlyingTest : public OnFootTest {
 protected:
  bool Flying() { return Fly()->fly; }
  bool FlyingCurrent() { return Manager()->IsCurrentBehaviour(Fly()->GetBehaviourCode()); }
  // Presses the fly button and runs the frame that sees it.
  void PressFly() {
    InputFeed::Press("Fly");
    Step();
  }
  // Takes off and hovers `height` up, settled in the flying state.
  void Hover(float height) {
    PressFly();
    ASSERT_TRUE(Flying());
    Player()->SetPosition({0, height, 0});
    Step(30);
  }
};

TEST_F(FlyingTest, TheThrustFollowsTheCamerasViewAndDoublesWhileSprinting) {
  struct Case {
    const char* name;
    int pitchFrames;  // "Mouse Y" held at -1: six degrees down a frame
    bool sprint;
    Vector3 acceleration;
  };
  const Case cases[] = {
      {"level", 0, false, {0, 0, 400}},
      {"level, sprinting", 0, true, {0, 0, 800}},
      {"pitched 30 degrees down", 5, false, {0, -200, 400 * 0.8660254f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Hover(10);
    if (c.pitchFrames) {
      InputFeed::Hold("Mouse Y", -1);
      Step(c.pitchFrames);
      InputFeed::Release("Mouse Y");
    }
    if (c.sprint) InputFeed::Hold("Sprint");
    InputFeed::Hold("Vertical", 1);
    Step();  // the input is read in this frame's update
    // The hovering animation holds the body still; one step of thrust shows in its velocity.
    const Vector3 before = Velocity()->afterAnimation;
    ExpectNear(before, Vector3::zero(), 1e-4);
    Step();
    ExpectNear(Velocity()->afterStep - before, c.acceleration * kStep, 1e-2);
    EXPECT_EQ(Capsule()->direction, kLying);
    // A steady flight: each step's thrust, from a standstill held by the animation.
    Step(50);
    ExpectNear(Velocity()->afterStep, c.acceleration * kStep, 1e-2);
    InputFeed::Release("Sprint");
    InputFeed::Release("Vertical");
    ClearScene();
  }
}

TEST_F(FlyingTest, HoveringStandsTheCapsuleUpAndFlyingLaysItAlongTheFlight) {
  Build();
  Hover(10);
  struct Case {
    float h, v;
    int axis;
  };
  for (const Case c : {Case{0.15f, 0.15f, kUpright}, Case{0, 1, kLying}, Case{0.25f, 0, kLying}, Case{0, 0, kUpright}}) {
    SCOPED_TRACE(testing::Message() << c.h << ", " << c.v);
    InputFeed::Hold("Horizontal", c.h);
    InputFeed::Hold("Vertical", c.v);
    Step(2);
    EXPECT_EQ(Capsule()->direction, c.axis);
  }
}

TEST_F(FlyingTest, TheFlyButtonTogglesFlyingOnlyWhenNothingElseHasTheGround) {
  Calls calls;
  struct Case {
    const char* name;
    bool aimOverrides, coverCurrent, coverLocks, midJump;
    bool flies;
  };
  const Case cases[] = {
      {"standing", false, false, false, false, true},
      {"while aiming overrides", true, false, false, false, false},
      {"in the middle of a jump", false, false, false, true, true},
      {"while cover is current and locks", false, true, true, false, false},
      {"while cover is current", false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    auto* aim = AddProbe<AimProbe>("aim", &calls);
    auto* cover = AddProbe<CoverProbe>("cover", &calls);
    if (c.aimOverrides) Manager()->OverrideWithBehaviour(aim);
    if (c.coverCurrent) Manager()->RegisterBehaviour(cover->GetBehaviourCode());
    if (c.coverLocks) Manager()->LockTempBehaviour(cover->GetBehaviourCode());
    if (c.midJump) {
      InputFeed::Hold("Vertical", 1);
      Step(25);
      InputFeed::Press("Jump");
      Step(6);
      ASSERT_TRUE(Manager()->GetTempLockStatus());
    }
    PressFly();
    EXPECT_EQ(Flying(), c.flies);
    EXPECT_EQ(FlyingCurrent(), c.flies);
    EXPECT_EQ(Anim()->GetBool("Fly"), c.flies);
    // Gravity goes off with flying, and with flying alone.
    EXPECT_EQ(Body()->useGravity, !c.flies);
    if (c.midJump) {
      EXPECT_FALSE(Manager()->GetTempLockStatus());  // the jump gave way
    }
    if (c.coverCurrent) {
      EXPECT_TRUE(Manager()->IsCurrentBehaviour(cover->GetBehaviourCode()));
    }
    ClearScene();
  }
}

TEST_F(FlyingTest, FlyingEndsWithTheButtonOrWhenAnotherBehaviourTakesItsPlace) {
  struct Case {
    const char* name;
    bool byButton;
  };
  for (const Case c : {Case{"the button", true}, Case{"another behaviour", false}}) {
    SCOPED_TRACE(c.name);
    Build();
    Hover(3);
    EXPECT_EQ(Anim()->GetCurrentAnimatorStateInfo(0).name, "Fly");
    InputFeed::Hold("Vertical", 1);
    Step(5);
    ASSERT_EQ(Capsule()->direction, kLying);
    if (c.byButton) {
      PressFly();
    } else {
      Manager()->RegisterDefaultBehaviour(GenericBehaviour::CodeOf<MoveBehaviour>());
      Step();
    }
    EXPECT_FALSE(Flying());
    EXPECT_FALSE(Anim()->GetBool("Fly"));
    EXPECT_TRUE(Manager()->IsCurrentBehaviour(GenericBehaviour::CodeOf<MoveBehaviour>()));
    EXPECT_TRUE(Body()->useGravity);
    EXPECT_EQ(Capsule()->direction, kUpright);
    InputFeed::Release("Vertical");
    Step(150);
    EXPECT_TRUE(Manager()->IsGrounded());  // back down on the ground
    EXPECT_EQ(Anim()->GetCurrentAnimatorStateInfo(0).name, "Locomotion");
    ClearScene();
  }
}

}  // namespace
}  // namespace onfoot_tests
