// Finding cover and getting there: the path line and the cover sign after
// the search has held, cover within reach at once, what blocks the search,
// the run along the navigation mesh and what ends it.
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_area.h"
#include "tests/onfoot/cover_fixture.h"

namespace onfoot_tests {
namespace {

class CoverSearchTest : public CoverTest {
 protected:
  float Fov() { return CameraComponent()->fieldOfView; }
};

TEST_F(CoverSearchTest, LookingAtAWallShowsThePathLineAndTheSignAfterTheDelayAndABreakStartsItAgain) {
  BuildCover();
  Step(73);  // 1.48 s of the search finding the wall
  EXPECT_FALSE(PathShown());
  EXPECT_FALSE(Sign("CoverSign"));
  Step(2);  // 1.5 s
  ASSERT_TRUE(PathShown());
  ASSERT_TRUE(Sign("CoverSign"));

  // From the player to the wall's foot, 0.1 out from its face, over the mesh.
  const LineRenderer& line = *PathLine();
  ASSERT_GE(line.positionCount(), 2);
  ExpectNear(line.GetPosition(0), Player()->position(), 1e-4f);
  ExpectNear(line.GetPosition(line.positionCount() - 1), {0, 0, kWallFace - 0.1f}, 1e-3f);
  ASSERT_NE(line.sharedMaterial(), nullptr);
  EXPECT_EQ(line.sharedMaterial()->shader().name(), "Sprites/Default");
  const Color c = line.sharedMaterial()->color;
  EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}), (std::vector<float>{0, 1, 1, 0.3f}));
  EXPECT_EQ(line.startWidth, 0.01f);
  EXPECT_EQ(line.endWidth, 0.02f);
  // The sign stands on the wall's face, 0.4 up, looking into the wall.
  ExpectNear(SignAt("CoverSign")->position(), {0, 0.4f, kWallFace - 0.01f}, 1e-3f);
  ExpectNear(SignAt("CoverSign")->forward(), Vector3::forward(), 1e-4f);

  // Looking past the wall's end for a moment: both go, and the count starts again.
  TurnCamera(30);
  EXPECT_FALSE(PathShown());
  EXPECT_FALSE(Sign("CoverSign"));
  TurnCamera(-30);
  Step(70);
  EXPECT_FALSE(PathShown());
  EXPECT_TRUE(Until([&] { return PathShown(); }, 10));
}

TEST_F(CoverSearchTest, APlayerRestingAHairBelowTheGroundsTopStillFindsTheWallStandingOnIt) {
  // Where a walk ends, the physics leaves the feet a little below the ground's
  // top, under the foot of a wall that stands on it.
  BuildCover();
  Player()->SetPosition({0, -1e-4f, 0});
  Step(75);
  ASSERT_TRUE(Sign("CoverSign"));
  ExpectNear(SignAt("CoverSign")->position(), {0, 0.4f, kWallFace - 0.01f}, 1e-3f);
}

TEST_F(CoverSearchTest, TheButtonRunsThePlayerAlongTheMeshToTheWallAndTheRunIgnoresIt) {
  BuildCover();
  ASSERT_TRUE(Until([&] { return PathShown(); }));
  PressCover();
  Step();  // past the path's first corner, where the player stands
  // Running: the view widens to the sprint's, the camera and the manager are held.
  EXPECT_EQ(Anim()->GetFloat("Speed"), 2);
  EXPECT_TRUE(Manager()->IsCurrentBehaviour(Cover()->GetBehaviourCode()));
  EXPECT_TRUE(Manager()->GetTempLockStatus());
  EXPECT_FALSE(PathShown());
  Step(10);
  EXPECT_GT(Fov(), 65);  // easing toward 100
  const float halfway = Player()->position().z;
  EXPECT_GT(halfway, 0.5f);
  PressCover();  // ignored on the way
  ASSERT_TRUE(Until([&] { return Param("Cover"); }, 60));
  // The run is over: at the wall, its back to it.
  EXPECT_EQ(Anim()->GetFloat("Speed"), 0);
  Step(200);
  EXPECT_NEAR(Player()->position().z, kWallFace - Capsule()->radius, 0.02f);
  EXPECT_NEAR(Player()->position().x, 0, 0.05f);
  ExpectNear(Player()->forward(), Vector3::back(), 0.02f);
  EXPECT_NEAR(Fov(), 60, 1);
  EXPECT_EQ(State(), "Cover");
  EXPECT_FALSE(Cover()->AllowSprint());
}

TEST_F(CoverSearchTest, WithinReachTheButtonTakesCoverAtOnceWithoutThePath) {
  BuildCover();
  Player()->SetPosition({1, 0, kWallFace - 0.35f});
  Step(2);
  EXPECT_FALSE(PathShown());
  InputFeed::Press("Fire3");
  Step(2);  // the release is seen in this frame's update
  EXPECT_FALSE(Param("Cover"));
  Step(1);  // and the next physics step arrives
  EXPECT_TRUE(Param("Cover"));
  EXPECT_FALSE(PathShown());
}

TEST_F(CoverSearchTest, WhatTheSearchCannotUseShowsNothingAndTheButtonDoesNothing) {
  struct Case {
    const char* label;
    std::string objects;
    bool unwalkableGround;
  };
  const Case cases[] = {
      {"a wall on another layer in front of the cover",
       R"(, {"name": "Screen", "position": [0, 1, 3], "components": [{"type": "BoxCollider", "size": [3, 2, 0.2]}]})",
       false},
      {"cover with no navigation mesh to reach it", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    BuildCover(c.objects);
    if (c.unwalkableGround) {
      auto* area = At("Ground")->AddComponent<NavMeshArea>();
      area->walkable = false;
      NavMesh::Rebuild();
    }
    Step(150);
    EXPECT_FALSE(PathShown());
    EXPECT_FALSE(Sign("CoverSign"));
    PressCover();
    Step(20);
    EXPECT_FALSE(Param("Cover"));
    EXPECT_FALSE(Manager()->GetTempLockStatus());
    ExpectNear(Player()->position(), Vector3::zero(), 0.02f);
    ClearScene();
  }
}

TEST_F(CoverSearchTest, InCoverTheButtonWithOtherCoverInViewRunsThereInstead) {
  BuildCover(R"(, {"name": "Crate", "layer": "Cover", "position": [0, 1, 1],
                   "components": [{"type": "BoxCollider", "size": [2, 2, 1]}]})");
  Player()->SetPosition({0, 0, 2.5f});
  Step(2);
  ASSERT_TRUE(TakeCoverAhead());
  // Turned round, the camera looks at the crate behind the player.
  TurnCamera(180);
  ASSERT_TRUE(Until([&] { return PathShown(); }, 100));
  PressCover();
  EXPECT_FALSE(Param("Cover"));  // on the way again
  ASSERT_TRUE(Until([&] { return Param("Cover"); }, 100));
  EXPECT_NEAR(Player()->position().z, 1.5f + Capsule()->radius, 0.05f);
}

TEST_F(CoverSearchTest, LeavingTheGroundOnTheWayEndsTheRunAndTheSearchGoesOn) {
  BuildCover();
  ASSERT_TRUE(Until([&] { return PathShown(); }));
  PressCover();
  Step(10);
  Body()->SetVelocity({0, 6, 0});  // a blast lifts the player
  Step(3);
  EXPECT_FALSE(Manager()->GetTempLockStatus());
  EXPECT_FALSE(Manager()->IsCurrentBehaviour(Cover()->GetBehaviourCode()));
  Step(200);  // down again, and the view back to normal
  EXPECT_NEAR(Fov(), 60, 1);
  EXPECT_FALSE(Param("Cover"));
  // The search goes on; as when cover ends off the ground, the request
  // stands: one release clears it, the next runs to the wall.
  ASSERT_TRUE(Until([&] { return PathShown(); }));
  PressCover();
  Step(20);
  EXPECT_FALSE(Manager()->GetTempLockStatus());
  ASSERT_TRUE(TakeCoverAhead());
}

TEST_F(CoverSearchTest, ARunThatGetsNoCloserGivesUpAndLeavesThePlayerFree) {
  BuildCover();
  ASSERT_TRUE(Until([&] { return PathShown(); }));
  // A car parks across the way after the mesh was made: the mesh does not know it.
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 1, 2.5f});
  car->AddComponent<BoxCollider>()->size = {4, 2, 1};
  PressCover();
  int frames = 0;
  while (frames < 200 && Manager()->GetTempLockStatus()) {
    Step();
    ++frames;
  }
  EXPECT_LT(frames, 120);  // about a second after it stopped against the car
  EXPECT_LT(Player()->position().z, 2);
  EXPECT_FALSE(Param("Cover"));  // far from the wall: no cover
  Step(200);
  EXPECT_NEAR(Fov(), 60, 1);
  // The player has control again.
  InputFeed::Hold("Vertical", -1);
  Step(30);
  EXPECT_LT(Player()->position().z, 0);
}

TEST_F(CoverSearchTest, CoverOnAnObjectWithoutThePlayersPartsSaysSoOnceAndItsEventsChangeNothing) {
  errorsExpected = true;
  BuildCover(R"(, {"name": "Statue", "components": [{"type": "CoverBehaviour"}]})");
  GameObject* statue = At("Statue");
  for (const char* event : {"StartJumpOver", "EndJumpOver", "EndChangeCover"}) statue->SendMessage(event);
  Step(100);
  for (const char* event : {"StartJumpOver", "EndJumpOver", "EndChangeCover"}) statue->SendMessage(event);
  Step(5);
  EXPECT_EQ(log.Count("CoverBehaviour needs a BasicBehaviour"), 1u);
  EXPECT_EQ(log.Count("CoverBehaviour needs a CapsuleCollider"), 1u);
  // The player's own cover goes on as before.
  EXPECT_TRUE(PathShown());
}

}  // namespace
}  // namespace onfoot_tests
