// Aiming: when it turns on and takes the player over, how it lets go, the
// shoulders (swap, corner peeking), the lock that keeps it off, the turn
// toward the camera, the peeking pose and the crosshair.
#include "onfoot/aim_behaviour_basic.h"
#include "onfoot/upper_body.h"
#include "platform/device/screen.h"
#include "platform/ui/gui_pass.h"
#include "tests/onfoot/weapons_fixture.h"

namespace onfoot_tests {
namespace {

// What the spine looks like in the late step, after the player's own.
class SpineProbe : public Component {
 public:
  static void Describe(TypeBuilder<SpineProbe>&) {}
  Transform* spine = nullptr;
  Quaternion seen;
  void LateUpdate() override { seen = spine->rotation(); }
};

class AimingTest : public WeaponsTest {
 protected:
  bool Overriding() { return Manager()->IsOverriding(Aiming()); }
};

// Frames count from the one in which the input changed (frame 0), 0.02 s each:
// a wait of d seconds is over in the first frame whose clock is d later.
TEST_F(AimingTest, AimTurnsOnAfterAFiftiethOfASecondOverridesAtFifteenHundredthsAndLetsGoInSteps) {
  Build();
  InputFeed::Hold("Aim", 1);
  int aimOn = -1, overridden = -1;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    if (aimOn < 0 && Aiming()->IsAiming()) aimOn = frame;
    if (aimOn >= 0 && frame > aimOn) {
      // From the next frame's input step on: the animator's flag, and no sprinting.
      EXPECT_TRUE(Anim()->GetBool("Aim"));
      EXPECT_FALSE(Aiming()->AllowSprint());
    }
    if (overridden < 0 && Overriding()) overridden = frame;
  }
  EXPECT_EQ(aimOn, 3);       // 0.06 s: the first frame past 0.05 s
  EXPECT_EQ(overridden, 9);  // 0.1 s later (0.02 s steps add up to a hair under 0.1)
  Step(60);
  EXPECT_LT(OrbitCam()->GetCurrentPivotMagnitude(Aiming()->aimPivotOffset), 0.05f);

  // Released: sprinting is allowed at once, the camera keeps the shoulder
  // 0.3 s, the player is given back 0.05 s after that.
  InputFeed::Release("Aim");
  int cameraBack = -1, givenBack = -1;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    if (frame == 0) {
      EXPECT_FALSE(Aiming()->IsAiming());
      EXPECT_TRUE(Aiming()->AllowSprint());
    }
    if (cameraBack < 0 && OrbitCam()->GetCurrentPivotMagnitude(Aiming()->aimPivotOffset) > 0.01f) cameraBack = frame;
    if (givenBack < 0 && !Overriding()) givenBack = frame;
  }
  EXPECT_EQ(cameraBack, 17);  // reset at frame 16, eased from the next physics step on
  EXPECT_EQ(givenBack, 19);   // 0.05 s after the reset
}

TEST_F(AimingTest, ATapShorterThanTheDelayStillAimsOnceThenLetsGo) {
  Build();
  InputFeed::Hold("Aim", 1);
  Step(1);
  InputFeed::Release("Aim");
  Step(2);
  EXPECT_FALSE(Aiming()->IsAiming());
  Step(1);  // the routine the tap started turns aiming on 0.05 s later...
  EXPECT_TRUE(Aiming()->IsAiming());
  Step(1);  // ... and the next frame sees the axis at rest
  EXPECT_FALSE(Aiming()->IsAiming());
  Step(5);
  EXPECT_TRUE(Overriding());  // taken over 0.1 s after it turned on, all the same
  Step(20);
  EXPECT_FALSE(Overriding());
}

TEST_F(AimingTest, ABehaviourHoldingTheLockKeepsAimingOffUntilItLetsGo) {
  Build();
  std::vector<std::string> calls;
  auto* cover = AddProbe<CoverProbe>("cover", &calls);
  Manager()->LockTempBehaviour(cover->GetBehaviourCode());
  Aim(20);
  EXPECT_FALSE(Aiming()->IsAiming());
  EXPECT_FALSE(Overriding());
  Manager()->UnlockTempBehaviour(cover->GetBehaviourCode());
  Step(3);
  EXPECT_TRUE(Aiming()->IsAiming());
}

TEST_F(AimingTest, TheShoulderSwapsOnlyWhileAimingAndNotPeekingAndPeekingEntersOnThePushedSide) {
  struct Case {
    const char* name;
    bool peek;
    float h;           // horizontal input while aiming starts
    bool pressWhileAiming;
    bool pressBefore;  // the shoulder button before aiming
    float shoulder;    // sign of the aim pivot's x afterwards
  };
  const Case cases[] = {
      {"plain entry: right", false, 0, false, false, 1},
      {"a swap while aiming: left", false, 0, true, false, -1},
      {"a press before aiming does nothing", false, 0, false, true, 1},
      {"peeking pushed left: left", true, -1, false, false, -1},
      {"peeking pushed right: right", true, 1, false, false, 1},
      {"no swap while peeking", true, 1, true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build();
    Body()->isKinematic = true;
    if (c.pressBefore) {
      InputFeed::Press("Aim Shoulder");
      Step(2);
    }
    Anim()->SetBool("Corner", c.peek);
    if (c.h != 0) InputFeed::Hold("Horizontal", c.h);
    Aim(10);
    InputFeed::Release("Horizontal");
    if (c.pressWhileAiming) {
      InputFeed::Press("Aim Shoulder");
      Step(2);
    }
    EXPECT_EQ(Aiming()->aimPivotOffset.x, 0.5f * c.shoulder);
    EXPECT_EQ(Aiming()->aimCamOffset.x, 0.0f);  // its x is 0 in the default offset: nothing to mirror
    if (!c.peek) {
      // The camera eases onto that shoulder, left or right of the player.
      Step(120);
      const float side = Vector3::Dot(CameraTransform()->position() - Player()->position(), Player()->right());
      EXPECT_GT(side * c.shoulder, 0.4f);
    }
    InputFeed::Release("Aim");
    Step(30);
    ClearScene();
  }
}

TEST_F(AimingTest, AimingTurnsThePlayerTowardTheCamerasYawFastFirstThenEasing) {
  Build();
  InputFeed::Hold("Mouse X", 1);
  Step(15);  // the camera a quarter turn right
  InputFeed::Release("Mouse X");
  Aim(9);  // taken over
  float last = Yaw(), lastStep = 1e9f;
  for (int i = 0; i < 40; ++i) {
    Step();
    const float turned = Yaw() - last;
    EXPECT_GE(turned, 0);
    EXPECT_LE(turned, lastStep + 1e-3f);  // each step no larger than the one before
    lastStep = turned;
    last = Yaw();
  }
  EXPECT_GT(Yaw(), 60);
  Step(300);
  EXPECT_NEAR(Yaw(), 90, 2);
  // The manager's last direction follows the camera's level view.
  ExpectNear(Manager()->GetLastDirection(), Vector3(1, 0, 0), 1e-3f);
}

TEST_F(AimingTest, PeekingKeepsTheBackToTheWallAndTurnsOnlyTheSpineTowardTheCamera) {
  Build();
  Body()->isKinematic = true;
  game::UpperBody rest;  // as the skeleton rests
  ASSERT_TRUE(rest.Find(*Anim(), *Player()));
  Manager()->SetLastDirection(Vector3(0, 0, 1));  // the player walked up to a wall ahead
  Anim()->SetBool("Corner", true);
  InputFeed::Hold("Mouse X", 1);
  Step(5);  // the camera 30 degrees right
  InputFeed::Release("Mouse X");
  Aim(20);
  EXPECT_NEAR(Yaw(), 180, 1e-2);  // facing away from the wall
  // What the late step wrote is read in this frame's late step; the next animation restores the rest pose.
  const Quaternion expected = rest.SpineFacing(Quaternion::Euler(0, OrbitCam()->GetH(), 0));
  TypeRegistry::Register<SpineProbe>("SpineProbe");
  auto* probe = At("PlayerCamera")->AddComponent<SpineProbe>();  // its late step runs after the player's
  probe->spine = Anim()->GetBoneTransform(HumanBodyBones::Spine);
  Step();
  EXPECT_NEAR(Quaternion::Angle(probe->seen, expected), 0, 0.1f);
  EXPECT_NEAR(OrbitCam()->GetH(), 30, 1e-3);
}

TEST_F(AimingTest, TheCrosshairShowsCentredOnlyOnceTheCameraSitsOnTheAimPivot) {
  Build();
  EXPECT_TRUE(GuiPass::LastFrame().empty());
  Aim(3);
  EXPECT_TRUE(GuiPass::LastFrame().empty());  // aiming, but the camera is still on its way
  Step(80);
  ASSERT_EQ(GuiPass::LastFrame().size(), 1u);
  const GuiDraw& d = GuiPass::LastFrame()[0];
  const Texture2D& t = Aiming()->crosshair;
  EXPECT_EQ(d.texture, t);
  EXPECT_EQ(d.rect.x, static_cast<float>(Screen::width() / 2) - t.width() * 0.5f);
  EXPECT_EQ(d.rect.y, static_cast<float>(Screen::height() / 2) - t.height() * 0.5f);
  EXPECT_EQ(d.rect.width, static_cast<float>(t.width()));
  // Without a texture nothing is drawn, aiming or not.
  Aiming()->crosshair = Texture2D();
  Step();
  EXPECT_TRUE(GuiPass::LastFrame().empty());
}

TEST_F(AimingTest, TheBasicTwinAimsOnTheRightShoulderWhateverTheCornerAndHasASwitch) {
  Build();
  PlayerObject()->GetComponent<AimBehaviour>()->SetEnabled(false);
  auto* basic = PlayerObject()->AddComponent<game::AimBehaviourBasic>();
  basic->aimPivotOffset.x = -0.5f;
  Step();
  // The switch alone is a tap: on after 0.05 s, then the axis at rest lets go.
  basic->SetAim(true);
  Step(3);
  EXPECT_TRUE(basic->IsAiming());
  Step(1);
  EXPECT_FALSE(basic->IsAiming());
  Step(30);

  Anim()->SetBool("Corner", true);
  InputFeed::Hold("Horizontal", -1);
  Aim(10);
  EXPECT_TRUE(basic->IsAiming());
  EXPECT_TRUE(Manager()->IsOverriding(basic));
  EXPECT_EQ(basic->aimPivotOffset.x, 0.5f);  // right, whatever the corner flag or the push
  InputFeed::Press("Aim Shoulder");
  Step(2);
  EXPECT_EQ(basic->aimPivotOffset.x, -0.5f);  // it swaps even beside a corner
  basic->SetAim(false);
  EXPECT_FALSE(basic->IsAiming());
}

}  // namespace
}  // namespace onfoot_tests
