// Agents on the navigation mesh of navigation_fixture.h, stepped as the
// game runs them: frame by frame, at 60 frames a second.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "platform/core/json.h"
#include "platform/engine/time.h"
#include "tests/platform/navigation_fixture.h"

using namespace engine;

namespace {

// Puts agents on the fixture's mesh, gives them goals and steps the engine, then reads back the
// transform and the agent's own state. SetDestination leaves a path pending, and a later frame
// finds it and starts the walk, so most tests step at least one frame before they look at the path
// or the position. WalkUntilStill covers the walk round the wall, where every frame matters; the
// other tests step a fixed time and check where the agent ended. The settings are plain fields,
// set between creating the agent and stepping it.
class NavMeshAgentTest : public navigation_test::NavigationTest {
 protected:
  // Runs frames until the agent has stood still for half a second (or the
  // time is up); fails when it ever comes nearer to the wall than it may.
  void WalkUntilStill(NavMeshAgent* agent, double seconds) {
    int still = 0;
    for (int frame = 0; frame < seconds * 60 && still < 30; ++frame) {
      const Vector3 before = agent->transform()->position();
      Frames(1);
      const Vector3 now = agent->transform()->position();
      // A failed ASSERT leaves this helper but not the test that called it, so the caller's later
      // checks still run. The bound is below the mesh's radius of 0.5 because paths may cut the
      // corners of the kept-out band.
      ASSERT_GT(WallDistance(now), 0.3f) << "at frame " << frame;
      // Any real movement starts the count again, so a short halt at a turn does not pass for
      // arrival. 1e-5 a frame is 0.0006 units a second, below the 1e-3 the test later allows for
      // velocity.
      still = Vector3::Distance(before, now) < 1e-5f ? still + 1 : 0;
    }
  }
};

TEST_F(NavMeshAgentTest, AnAgentWalksRoundTheWallAndStopsAtItsDestination) {
  struct Case {
    const char* label;
    float stoppingDistance;
    bool autoBraking;
  };
  const Case cases[] = {
      {"braking to the destination", 0, true},
      {"stopping 2 short", 2, true},
      {"without braking", 0, false},
  };
  const Vector3 goal(5, 0, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NavMeshAgent* agent = Agent("Walker", {-5, 0, 0});
    agent->stoppingDistance = c.stoppingDistance;
    agent->autoBraking = c.autoBraking;
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination(goal));
    // Accepting a goal does not find the path yet: until the next frame it is pending and the
    // distance left is infinite, so a check such as remainingDistance <= stoppingDistance cannot
    // succeed too early.
    EXPECT_TRUE(agent->pathPending());
    EXPECT_TRUE(std::isinf(agent->remainingDistance()));
    Frames(1);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The straight line from (-5, 0, 0) to (5, 0, 2) is about 10.2 long and would cross the wall.
    EXPECT_GT(agent->remainingDistance(), Vector3::Distance({-5, 0, 0}, goal));  // the way round is longer

    // About 16 units round the wall at 3.5 a second: there within 10 seconds.
    WalkUntilStill(agent, 10);
    const Vector3 at = agent->transform()->position();
    EXPECT_NEAR(Vector3::Distance(at, goal), c.stoppingDistance, 0.15f);
    // What is left counts to the goal, not to the stopping point: with a stopping distance of 2 it
    // settles near 2 instead of 0. The last leg is straight, so it agrees with the distance
    // measured above.
    EXPECT_NEAR(agent->remainingDistance(), c.stoppingDistance, 0.15f);
    EXPECT_NEAR(at.y, 0, 1e-3f);
    EXPECT_LT(agent->velocity().Magnitude(), 1e-3f);
    // Facing the way it last walked: towards the goal from the wall's end.
    EXPECT_GT(Vector3::Dot(agent->transform()->forward(), (goal - Vector3(1, 0, -4.5f)).Normalized()), 0.9f);
    Seconds(1);
    // Exact equality on purpose: an agent that has arrived must not creep or jitter.
    EXPECT_EQ(agent->transform()->position(), at);
    Destroy(agent->gameObject());
    Frames(1);
  }
}

TEST_F(NavMeshAgentTest, SpeedAccelerationAndTurnRateBoundTheMotion) {
  NavMeshAgent* agent = Agent("Walker", {-12, 0, 5});
  // At 2 units per second squared, a speed of 3 takes 1.5 seconds and 2.25 units to reach. The
  // goal is 10 units off, so braking for it plays no part in the 2 seconds measured below.
  agent->speed = 3;
  agent->acceleration = 2;
  agent->angularSpeed = 90;
  ASSERT_TRUE(agent->SetDestination({-2, 0, 5}));
  Frames(1);  // the path, and the first step
  Vector3 last = agent->transform()->position();
  float lastSpeed = agent->velocity().Magnitude();
  for (int frame = 0; frame < 120; ++frame) {
    const Quaternion turnBefore = agent->transform()->rotation();
    Frames(1);
    const Vector3 now = agent->transform()->position();
    // Speed is taken from the distance really covered in a frame, so that velocity() can be
    // checked against it further down.
    const float speed = Vector3::Distance(now, last) * 60;
    EXPECT_LE(speed, 3 + 1e-3f);
    // Bounds gains in speed, not losses: at most 2 / 60, about 0.033, a frame. The turn below may
    // be 90 / 60 = 1.5 degrees a frame.
    EXPECT_LE(speed - lastSpeed, 2.0f / 60 + 1e-3f);  // acceleration
    EXPECT_LE(Quaternion::Angle(turnBefore, agent->transform()->rotation()), 90.0f / 60 + 1e-2f);
    EXPECT_NEAR(agent->velocity().Magnitude(), speed, 1e-2f);
    last = now;
    lastSpeed = speed;
  }
  EXPECT_NEAR(lastSpeed, 3, 0.05f);  // at full speed after 2 seconds
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshStaysPutAndRefusesDestinations) {
  struct Case {
    const char* label;
    Vector3 at;
  };
  const Case cases[] = {
      {"in the gap", {17.5f, 0, 0}},
      {"high above the ground", {-8, 6, 6}},
      {"beyond the mesh's edge", {-17, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The log is emptied for each case, so the count of one below belongs to this agent alone.
    log.Clear();
    NavMeshAgent* agent = Agent("Stray", c.at);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({-8, 0, 6}));
    // Both goals lie on the mesh, so it is the agent's own place that gets them refused. The
    // second differs from the first, yet the two refusals together log one warning.
    EXPECT_FALSE(agent->SetDestination({-8, 0, 5}));
    EXPECT_FALSE(agent->hasPath());
    Seconds(1);
    EXPECT_EQ(agent->transform()->position(), c.at);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_EQ(log.Count("SetDestination needs an enabled agent on the navigation mesh"), 1u);
    Destroy(agent->gameObject());
    Frames(1);
  }
}

TEST_F(NavMeshAgentTest, ADisabledAgentIsOffTheMeshAndKeepsStill) {
  NavMeshAgent* agent = Agent("Walker", {-12, 0, 5});
  ASSERT_TRUE(agent->SetDestination({-2, 0, 5}));
  Frames(10);
  agent->SetEnabled(false);
  const Vector3 at = agent->transform()->position();
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  // The same goal was accepted while the agent was enabled.
  EXPECT_FALSE(agent->SetDestination({-2, 0, 5}));
  Seconds(1);
  EXPECT_EQ(agent->transform()->position(), at);
  agent->SetEnabled(true);
  // Disabling dropped the path, so the agent needs its destination again after it is enabled.
  EXPECT_TRUE(agent->SetDestination({-2, 0, 5}));
  Seconds(5);
  EXPECT_LT(Vector3::Distance(agent->transform()->position(), {-2, 0, 5}), 0.15f);
}

TEST_F(NavMeshAgentTest, TargetsThatCannotBeReachedOrUsed) {
  NavMeshAgent* agent = Agent("Walker", {5, 0, 0});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(agent->SetDestination({nan, 0, 0}));
  EXPECT_FALSE(agent->SetDestination({80, 0, 0}));  // off the mesh
  EXPECT_FALSE(agent->pathPending());
  // Across the gap: the agent goes as near as it can and stops at the edge.
  ASSERT_TRUE(agent->SetDestination({25, 0, 0}));
  Frames(1);
  EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
  Seconds(6);
  const Vector3 at = agent->transform()->position();
  // The ground ends at x = 15 and the mesh keeps 0.5 from the edge, hence 14.5.
  EXPECT_NEAR(at.x, 14.5f, navigation_test::kCell);
  EXPECT_LT(agent->velocity().Magnitude(), 1e-3f);
}

TEST_F(NavMeshAgentTest, AnAgentMovedBySomeoneElseCarriesOnFromWhereItWasPut) {
  NavMeshAgent* agent = Agent("Walker", {-12, 0, 5});
  ASSERT_TRUE(agent->SetDestination({-12, 0, -2}));
  Frames(30);
  // The move comes in the middle of a walk, with no new SetDestination: the old goal must still be
  // reached, now from about 9.2 units away.
  agent->transform()->SetPosition({-6, 0, 5});
  Seconds(6);
  EXPECT_LT(Vector3::Distance(agent->transform()->position(), {-12, 0, -2}), 0.15f);

  // Put off the mesh, it stops there and loses its path.
  ASSERT_TRUE(agent->SetDestination({-12, 0, 8}));
  Frames(10);
  agent->transform()->SetPosition({18, 0, 0});
  Frames(10);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->transform()->position(), Vector3(18, 0, 0));
}

TEST_F(NavMeshAgentTest, AnAgentFromSceneDataWalksOnTheStreetsOnly) {
  // An areaMask of 2 is 1 << 1, the street's area alone. With baseOffset 1 the transform rides 1
  // above the floor, which is why the checks at the end expect y = 1 and take 1 off before
  // measuring the 0.5 of stopping distance.
  const Value doc = ParseJson(R"({"objects": [{"name": "Courier", "position": [-10, 0, -8], "components": [
      {"type": "NavMeshAgent", "speed": 5, "areaMask": 2, "stoppingDistance": 0.5, "baseOffset": 1}]}]})");
  world().BuildObjects(doc, "courier.json");
  auto* agent = GameObject::Find("Courier")->GetComponent<NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->speed, 5);
  // On the street, from 1 above it; a goal off the street is out of its reach.
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({10, 0, 0}));
  ASSERT_TRUE(agent->SetDestination({10, 0, -8}));
  Seconds(6);
  const Vector3 at = agent->transform()->position();
  EXPECT_NEAR(at.y, 1, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(at - Vector3(0, 1, 0), {10, 0, -8}), 0.5f, 0.15f);
}

TEST_F(NavMeshAgentTest, NothingMovesWhileTheGameIsPaused) {
  NavMeshAgent* agent = Agent("Walker", {-12, 0, 5});
  ASSERT_TRUE(agent->SetDestination({-2, 0, 5}));
  Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_FALSE(agent->pathPending());  // the path is found all the same
  EXPECT_EQ(agent->transform()->position(), Vector3(-12, 0, 5));
  // No new destination is given: the path found during the pause is the one walked now.
  Time::SetTimeScale(1);
  Seconds(1);
  EXPECT_GT(agent->transform()->position().x, -12);
}

TEST_F(NavMeshAgentTest, UnusableSettingsStopTheAgentWithOneWarning) {
  NavMeshAgent* agent = Agent("Walker", {-12, 0, 5});
  agent->speed = std::numeric_limits<float>::infinity();
  // The goal is still accepted; it is the movement that the infinite speed holds back. A second of
  // frames must add one warning, not one per frame.
  ASSERT_TRUE(agent->SetDestination({-2, 0, 5}));
  Seconds(1);
  EXPECT_EQ(agent->transform()->position(), Vector3(-12, 0, 5));
  EXPECT_EQ(log.Count("NavMeshAgent on 'Walker': speed"), 1u);
}

}  // namespace
