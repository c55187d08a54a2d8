// In cover: crouching behind low cover, sliding to the ends of the wall
// (the corner, the peek, the camera's lock and clamp), the change and turn
// signs and their actions, dead ends, the vault, and what ends cover.
#include "tests/onfoot/cover_fixture.h"

namespace onfoot_tests {
namespace {

class CoverActionsTest : public CoverTest {
 protected:
  // In cover at the wall straight ahead of `from`, settled there.
  void CoverAt(Vector3 from, const std::string& extraObjects = "", const std::string& playerComponents = "") {
    BuildCover(extraObjects, playerComponents);
    Player()->SetPosition(from);
    Step(2);
    ASSERT_TRUE(TakeCoverAhead());
    Step(30);
  }
  float XOffset() { return FieldByName<Vector3>(*OrbitCam(), "targetCamOffset")->x; }
  // Slides with the horizontal input until `done` holds (at most `limit` frames).
  template <class F>
  bool Slide(float h, F&& done, int limit = 300) {
    InputFeed::Hold("Horizontal", h);
    return Until(done, limit);
  }
  float CameraYaw() { return Mathf::DeltaAngle(0, CameraTransform()->eulerAngles().y); }
  float HipsAboveFeet() {
    return Anim()->GetBoneTransform(HumanBodyBones::Hips)->position().y - Player()->position().y;
  }
};

TEST_F(CoverActionsTest, BehindLowCoverTheCharacterCrouchesAndItsHipsAreLeftAsAnimated) {
  struct Case {
    const char* label;
    Vector3 from;
    float crouch, height, hipsRaise;
  };
  const Case cases[] = {
      {"a wall above standing height", {0, 0, 0}, 0, 1.8f, 0.09f},
      {"a box lower than the character", {-8, 0, 0}, 1, 1.8f * 0.65f, 0},
  };
  Build();
  const float restingHips = HipsAboveFeet();
  ClearScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CoverAt(c.from);
    EXPECT_NEAR(Anim()->GetFloat("Crouch"), c.crouch, 1e-3f);
    EXPECT_NEAR(Capsule()->height, c.height, 1e-4f);
    EXPECT_NEAR(Capsule()->center.get().y, c.height / 2 - 0.01f, 1e-4f);  // its bottom stays at the feet
    EXPECT_NEAR(HipsAboveFeet() - restingHips, c.hipsRaise, 0.02f);
    ClearScene();
  }
}

TEST_F(CoverActionsTest, AtTheWallsEndTheCornerShowsThePeekAndTheSignOfWhatLiesBeyond) {
  struct Case {
    const char* label;
    float h;
    const char* sign;     // shown at the end
    const char* notSign;  // not shown
  };
  const Case cases[] = {
      {"right, with the second wall beyond", 1, "ChangeCoverSign", "TurnCoverSign"},
      {"left, open beyond", -1, "TurnCoverSign", "ChangeCoverSign"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CoverAt({0, 0, 0});
    EXPECT_EQ(XOffset(), 0);  // in cover the camera sits straight behind
    ASSERT_TRUE(Slide(c.h, [&] { return Param("Corner"); }));
    // The corner ray starts a radius along the wall: the end is within it.
    EXPECT_NEAR(std::fabs(Player()->position().x), 2 - Capsule()->radius, 0.05f);
    Step();
    EXPECT_EQ(XOffset(), c.h);  // the camera shifts to that side
    EXPECT_TRUE(Sign(c.sign));
    EXPECT_FALSE(Sign(c.notSign));
    // Three radii along, half a unit up, tilted onto the wall's top, mirrored to the side.
    const Transform* sign = SignAt(c.sign);
    EXPECT_NEAR(sign->position().x, Player()->position().x + 3 * Capsule()->radius * c.h, 0.03f);
    EXPECT_NEAR(sign->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(sign->localScale().x, 0.5f * c.h, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(sign->forward(), Vector3::forward()), 90, 0.1f);
    // Let go: the corner ray starts at the character again and the peek ends.
    InputFeed::Release("Horizontal");
    Step(2);
    EXPECT_FALSE(Param("Corner"));
    EXPECT_EQ(XOffset(), 0);
    EXPECT_FALSE(Sign(c.sign));
    ClearScene();
  }
}

TEST_F(CoverActionsTest, SlidingTheViewFollowsTheWallAndAimingAtACornerClampsItsTurn) {
  CoverAt({0, 0, 0});
  // Round the wall's end: the lock on the wall's direction turns the view with it.
  ASSERT_TRUE(Slide(1, [&] { return Player()->forward().x > 0.99f; }));
  EXPECT_LT(CameraYaw(), -20);  // toward the wall's end face, easing
  InputFeed::Release("Horizontal");
  Step(10);
  ClearScene();

  // Aiming at the corner: the view turns no more than 50 degrees from the
  // wall's direction, and back freely; once aiming ends, freely again.
  CoverAt({0, 0, 0});
  ASSERT_TRUE(Slide(1, [&] { return Param("Corner"); }));
  InputFeed::Hold("Aim", 1);
  ASSERT_TRUE(Until([&] { return Manager()->IsOverriding(); }, 30));
  TurnCamera(120);
  EXPECT_NEAR(CameraYaw(), 50, 7);
  TurnCamera(-30);
  EXPECT_NEAR(CameraYaw(), 20, 7);
  InputFeed::Release("Aim");
  Step(5);
  TurnCamera(60);
  EXPECT_NEAR(CameraYaw(), 80, 7);
}

TEST_F(CoverActionsTest, ANewCoverStartsTheViewsLockAfreshWhereverTheLastOneLeftIt) {
  CoverAt({0, 0, 2.5f}, R"(, {"name": "Crate", "layer": "Cover", "position": [0, 1, 1],
                             "components": [{"type": "BoxCollider", "size": [2, 2, 1]}]})");
  // Out of cover with the input still held: the lock on the wall was under way.
  InputFeed::Hold("Horizontal", 1);
  Step(10);
  PressCover();
  ASSERT_FALSE(Param("Cover"));
  InputFeed::Release("Horizontal");
  // Into cover at the crate behind, which faces the other way.
  TurnCamera(180);
  InputFeed::Hold("Vertical", 1);
  Step(10);
  InputFeed::Release("Vertical");
  ASSERT_TRUE(Until([&] { return PathShown(); }));
  PressCover();
  const float yaw = CameraYaw();
  // Arriving with the input held, it slides at once: the view keeps to the
  // crate, it does not swing round after the old wall's direction.
  InputFeed::Hold("Horizontal", 1);
  ASSERT_TRUE(Until([&] { return Param("Cover"); }));
  Step(60);
  EXPECT_LT(std::fabs(Mathf::DeltaAngle(yaw, CameraYaw())), 10);
}

// Behind the wall's end, the bin is no cover: the slide stops there.
constexpr const char* kBinBehindTheEnd =
    R"(, {"name": "Bin", "position": [2.5, 1, 5.5], "components": [{"type": "BoxCollider", "size": [1.2, 2, 0.6]}]})";

TEST_F(CoverActionsTest, TheChangeActionCarriesThePlayerToTheNextWallEvenFromAFrozenCorner) {
  struct Case {
    const char* label;
    const char* objects;
    bool frozen;
  };
  const Case cases[] = {
      {"open behind the wall's end", "", false},
      {"a bin behind the wall's end", kBinBehindTheEnd, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CoverAt({0, 0, 0}, c.objects);
    ASSERT_TRUE(Slide(1, [&] { return Sign("ChangeCoverSign"); }));
    Step();
    EXPECT_EQ(Anim()->speed == 0, c.frozen);
    PressCover();
    EXPECT_TRUE(Param("ChangeCover"));
    EXPECT_FALSE(Sign("ChangeCoverSign"));
    EXPECT_TRUE(Manager()->GetTempLockStatus());
    ASSERT_TRUE(Until([&] { return !Param("ChangeCover"); }, 100));  // the move's end event
    Step(30);
    EXPECT_TRUE(Param("Cover"));
    EXPECT_GT(Player()->position().x, 3.3f);  // behind the second wall now
    EXPECT_NEAR(Player()->position().z, kWallFace - Capsule()->radius, 0.05f);
    InputFeed::Release("Horizontal");
    ClearScene();
  }
}

TEST_F(CoverActionsTest, TheTurnActionLetsThePlayerRoundTheEndAndTheCornerCountsForNothingMeanwhile) {
  CoverAt({0, 0, 0});
  ASSERT_TRUE(Slide(-1, [&] { return Sign("TurnCoverSign"); }));
  PressCover();
  EXPECT_FALSE(Param("Corner"));
  // Round the end, the wall is found on that side again: the turn is over.
  ASSERT_TRUE(Until([&] { return Player()->forward().x < -0.99f; }));
  Step(20);
  EXPECT_TRUE(Param("Cover"));
  EXPECT_LT(Player()->position().x, -2);
}

TEST_F(CoverActionsTest, AtADeadEndTheCharacterFreezesUntilTheInputLetsGo) {
  struct Case {
    const char* label;
    std::string objects;
    float stopsBefore;  // x the player does not pass
  };
  const Case cases[] = {
      {"a post along the wall",
       R"(, {"name": "Post", "position": [1.2, 1, 4.65], "components": [{"type": "BoxCollider", "size": [0.2, 2, 0.3]}]})",
       1.2f},
      {"a bin behind the wall's end", kBinBehindTheEnd, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CoverAt({0, 0, 0}, c.objects);
    ASSERT_TRUE(Slide(1, [&] { return Anim()->speed == 0; }));
    const float stopped = Player()->position().x;
    Step(30);
    EXPECT_EQ(Anim()->speed, 0);
    EXPECT_NEAR(Player()->position().x, stopped, 0.01f);
    EXPECT_LT(stopped, c.stopsBefore);
    InputFeed::Release("Horizontal");
    Step(2);
    EXPECT_EQ(Anim()->speed, 1);
    ClearScene();
  }
}

TEST_F(CoverActionsTest, PushingUpBehindLowCoverVaultsItThroughTheMatchedJump) {
  CoverAt({-8, 0, 0});
  ASSERT_FALSE(Sign("JumpCoverSign"));
  InputFeed::Hold("Vertical", 1);
  Step(3);
  ASSERT_TRUE(Sign("JumpCoverSign"));
  // 1.5 above the feet, facing the box, tilted 30 degrees.
  ExpectNear(SignAt("JumpCoverSign")->position(), Player()->position() + Vector3(0, 1.5f, 0), 1e-3f);
  EXPECT_NEAR(Vector3::Angle(SignAt("JumpCoverSign")->forward(), Vector3::forward()), 30, 0.1f);

  PressCover();
  EXPECT_TRUE(Param("JumpCover"));
  ASSERT_TRUE(Until([&] { return State() == "JumpOverCover"; }, 20));
  const Vector3 start = Player()->position();
  float time = 0;
  while (time < 0.29f) {
    Step();
    time = Anim()->GetCurrentAnimatorStateInfo(0).normalizedTime;
  }
  ExpectNear(Player()->position(), start, 0.01f);  // before the window: at the box
  EXPECT_FALSE(Capsule()->enabled());              // off for the way over
  ASSERT_TRUE(Until([&] { return Anim()->GetCurrentAnimatorStateInfo(0).normalizedTime >= 0.5f; }, 20));
  // At the window's end: on the box's top, half way across, facing over it.
  EXPECT_NEAR(Player()->position().y, 1, 0.01f);
  EXPECT_NEAR(Player()->position().x, -8, 0.01f);
  EXPECT_NEAR(Player()->position().z, 5, 0.06f);  // the far edge is found to a probe's step
  ExpectNear(Player()->forward(), Vector3::forward(), 1e-3f);

  // Down on the far side: cover over, the capsule back, the player free.
  ASSERT_TRUE(Until([&] { return !Param("JumpCover"); }, 60));
  EXPECT_TRUE(Capsule()->enabled());
  Step(30);
  EXPECT_GT(Player()->position().z, 5.3f + Capsule()->radius);
  EXPECT_NEAR(Player()->position().y, 0, 0.02f);
  EXPECT_FALSE(Param("Cover"));
  EXPECT_FALSE(Manager()->GetTempLockStatus());
  EXPECT_TRUE(Manager()->IsCurrentBehaviour(Manager()->GetDefaultBehaviour()));
  EXPECT_NEAR(Capsule()->height, 1.8f, 1e-4f);
}

TEST_F(CoverActionsTest, ACharacterTooTallForTheVaultProbesIsOfferedTheVaultAndTheFrameEnds) {
  // Its probes start 4 up and reach 2 down: none finds the box's top, so the
  // search for the box's far edge must stop by itself.
  CoverAt({-8, 0, 0}, "", R"(, {"type": "CapsuleCollider", "height": 4, "center": [0, 2, 0]})");
  ASSERT_NEAR(Anim()->GetFloat("Crouch"), 1, 1e-3f);
  InputFeed::Hold("Vertical", 1);
  Step(5);
  EXPECT_TRUE(Sign("JumpCoverSign"));
}

TEST_F(CoverActionsTest, CoverEndsAwayFromTheWallOrOffTheGroundAndTheRequestLastsOnlyOffTheGround) {
  struct Case {
    const char* label;
    bool knockedUp;  // else pushed away along the ground
    int releases;    // of the button to run to the wall again
  };
  const Case cases[] = {
      {"pushed a unit away from the wall", false, 1},
      {"knocked off the ground", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CoverAt({0, 0, 0});
    if (c.knockedUp) {
      Body()->SetVelocity({0, 5, 0});
    } else {
      Player()->SetPosition(Player()->position() - Vector3(0, 0, 1));
    }
    Step(5);
    EXPECT_FALSE(Param("Cover"));
    EXPECT_FALSE(Manager()->GetTempLockStatus());
    Step(100);
    // Back where it started, facing the wall again.
    Player()->SetPositionAndRotation({0, 0, 0}, Quaternion::identity());
    Manager()->SetLastDirection(Vector3::forward());
    Step(2);
    ASSERT_TRUE(Until([&] { return PathShown(); }));
    for (int i = 1; i < c.releases; ++i) {
      PressCover();
      Step(10);
      EXPECT_FALSE(Manager()->GetTempLockStatus()) << "release " << i << " only clears the request";
    }
    PressCover();
    EXPECT_TRUE(Until([&] { return Param("Cover"); }, 100));
    ClearScene();
  }
}

TEST_F(CoverActionsTest, AimingStartingInCoverTakesTheSignsAwayAndStandsTheCapsuleUpUntilItEnds) {
  CoverAt({-8, 0, 0});
  InputFeed::Hold("Vertical", 1);
  Step(3);
  ASSERT_TRUE(Sign("JumpCoverSign"));
  ASSERT_NEAR(Capsule()->height, 1.8f * 0.65f, 1e-4f);
  // Looking at the wall behind low cover, cover leaves the lock free for aiming.
  ASSERT_FALSE(Manager()->GetTempLockStatus());
  InputFeed::Hold("Aim", 1);
  ASSERT_TRUE(Until([&] { return Manager()->IsOverriding(); }, 30));
  EXPECT_FALSE(Sign("JumpCoverSign"));
  EXPECT_FALSE(PathShown());
  EXPECT_NEAR(Capsule()->height, 1.8f, 1e-4f);
  Step(20);
  EXPECT_FALSE(Sign("JumpCoverSign"));
  EXPECT_TRUE(Param("Cover"));  // still in cover, the camera on the aim
  InputFeed::Release("Aim");
  ASSERT_TRUE(Until([&] { return !Manager()->IsOverriding(); }, 60));
  Step(5);
  EXPECT_NEAR(Capsule()->height, 1.8f * 0.65f, 1e-4f);  // crouched behind the box again
  EXPECT_TRUE(Sign("JumpCoverSign"));
}

}  // namespace
}  // namespace onfoot_tests
