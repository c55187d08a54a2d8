// The navigation mesh over the small world of navigation_fixture.h: nearest
// points within a radius and an area mask, paths with their corners, and
// what happens when the scene or the input is not what a query expects.
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include "platform/physics/rigidbody.h"
#include "tests/platform/navigation_fixture.h"
#include "tests/platform/probe_components.h"

using namespace engine;

namespace {

// Asks the mesh for nearest points and paths, mostly from tables of cases, and compares the
// answers with positions worked out from the fixture's boxes. The mesh is built when a query or
// PolygonCount first needs it, from the colliders present at that moment. Tests that add boxes or
// change build settings therefore do so before their first query, or call Rebuild. Messages about
// unusable input appear during that build, so the log is read after it. Expected positions allow
// for the agent radius of 0.5 and, where the answer depends on cells, for kCell.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class NavMeshTest : public navigation_test::NavigationTest {};

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheRadiusAndMask) {
  using navigation_test::kGroundMask;
  using navigation_test::kStreetMask;
  struct Case {
    const char* label;
    Vector3 point;
    float maxDistance;
    int mask;
    bool found;
    Vector3 position;  // when found
    int hitMask;
  };
  const int all = NavMesh::kAllAreas;
  // The expected points follow from the radius of 0.5. In the gap at x = 17.5 the ground's mesh
  // ends at 14.5, 3 away: a radius of 2.5 misses it and 3.5 finds it. The island's mesh starts at
  // 20.5, just as far, so that row also fixes which side is returned. Walls and edges push the
  // mesh back but a border between areas does not: from the street's middle at z = -8 the ground
  // begins at z = -6, 2 away.
  const Case cases[] = {
      {"just above the ground", {5, 1, 3}, 2, all, true, {5, 0, 3}, kGroundMask},
      {"on the ground", {-8, 0, 6}, 0.2f, all, true, {-8, 0, 6}, kGroundMask},
      {"too high for the radius", {5, 3, 3}, 2, all, false, {}, 0},
      {"in the gap, beyond the radius", {17.5f, 0, 0}, 2.5f, all, false, {}, 0},
      {"in the gap, within the radius", {17.5f, 0, 0}, 3.5f, all, true, {14.5f, 0, 0}, kGroundMask},
      {"on the far island", {22, 0.5f, 0}, 1, all, true, {22, 0, 0}, kGroundMask},
      {"on top of the wall, which is too narrow", {0, 2.2f, 5}, 1, all, false, {}, 0},
      {"beside the wall: pushed out by the radius", {0.6f, 0, 5}, 1, all, true, {1, 0, 5}, kGroundMask},
      {"over the street", {5, 0.5f, -8}, 1, all, true, {5, 0, -8}, kStreetMask},
      {"over the street, streets only", {5, 0.5f, -8}, 1, kStreetMask, true, {5, 0, -8}, kStreetMask},
      {"over the street, ground only, too near", {5, 0, -8}, 1, kGroundMask, false, {}, 0},
      {"over the street, ground only", {5, 0, -8}, 3, kGroundMask, true, {5, 0, -6}, kGroundMask},
      {"ground, streets only", {5, 0, 0}, 10, kStreetMask, true, {5, 0, -6}, kStreetMask},
      {"no area in the mask", {5, 0, 0}, 10, 0, false, {}, 0},
      {"an infinite radius", {100, 50, -300}, kInf, all, true, {29.5f, 0, -9.5f}, kGroundMask},
      {"a negative radius", {5, 0, 3}, -1, all, false, {}, 0},
      {"a NaN radius", {5, 0, 3}, kNaN, all, false, {}, 0},
      {"a NaN point", {kNaN, 0, 3}, 5, all, false, {}, 0},
      {"an infinite point", {-kInf, 0, 0}, kInf, all, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NavMeshHit hit;
    hit.hit = !c.found;  // overwritten either way
    ASSERT_EQ(NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.mask), c.found);
    EXPECT_EQ(hit.hit, c.found);
    // After a miss only the result and the hit flag are checked; the other fields are not relied
    // on.
    if (!c.found) continue;
    EXPECT_NEAR(hit.position.x, c.position.x, navigation_test::kCell);
    EXPECT_NEAR(hit.position.y, c.position.y, navigation_test::kCell);
    EXPECT_NEAR(hit.position.z, c.position.z, navigation_test::kCell);
    // The distance is measured in space from the point asked about, height included: from (5, 1,
    // 3) to (5, 0, 3) it is 1.
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f);
    EXPECT_LE(hit.distance, c.maxDistance);
    // The hit carries the area as a bit, not as an index: the street's area 1 comes back as 2.
    EXPECT_EQ(hit.mask, c.hitMask);
  }
}

TEST_F(NavMeshTest, APathGoesAroundTheWallByItsOpenEnd) {
  const Vector3 from(-5, 0, 0), to(5, 0, 2);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  const auto& corners = path.corners();
  // Two ends and at least two turns round the wall's end. The indices used below, corners[1] and
  // the last but one, rely on this.
  ASSERT_GE(corners.size(), 4u);
  EXPECT_LT(Vector3::Distance(corners.front(), from), navigation_test::kCell);
  EXPECT_LT(Vector3::Distance(corners.back(), to), navigation_test::kCell);
  // The turns hug the wall's open end, a radius away from it (its corners
  // are cut, so there may be more than two of them).
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    SCOPED_TRACE(i);
    // Half the wall's width plus the radius is 1, so no turn may lie further from the wall's
    // middle line than 1.55.
    EXPECT_LE(std::fabs(corners[i].x), 1.0f + navigation_test::kCell);
    EXPECT_NEAR(WallDistance(corners[i]), 0.5f, navigation_test::kCell);
    EXPECT_LT(corners[i].z, -4);
    EXPECT_NEAR(corners[i].y, 0, 1e-3f);
  }
  // The first turn lies on the side the path starts from and the last on the side of the goal,
  // which shows that the path passes the end in the right order.
  EXPECT_LT(corners[1].x, 0);
  EXPECT_GT(corners[corners.size() - 2].x, 0);
  // No leg crosses the wall or comes much nearer to it than the radius (the
  // kept-out band has its corners cut).
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    // Checking the corners alone would miss a leg that cuts through the wall, so each leg is
    // sampled at steps of a twentieth of its length.
    for (float t = 0; t <= 1; t += 0.05f) EXPECT_GT(WallDistance(Vector3::Lerp(corners[i], corners[i + 1], t)), 0.3f);
  }
}

TEST_F(NavMeshTest, PathsHonourAreasGapsAndTheMeshEdges) {
  using navigation_test::kGroundMask;
  using navigation_test::kStreetMask;
  struct Case {
    const char* label;
    Vector3 from, to;
    int mask;
    bool complete;
    NavMeshPathStatus status;
    size_t corners;  // 0: any number
    Vector3 end;     // the last corner, when there are any
    float endTolerance;
  };
  const int all = NavMesh::kAllAreas;
  // With the street left out, the way round the wall is the strip between its end at z = -4 and
  // the street at z = -6. It is 2 wide, and still 1.5 once the radius is taken off at the wall, so
  // the path is complete.
  const Case cases[] = {
      {"straight along the ground", {-10, 0, 5}, {-3, 0, 5}, all, true, NavMeshPathStatus::PathComplete, 2, {-3, 0, 5},
       1e-3f},
      {"along the street, streets only", {-10, 0, -8}, {10, 0, -8}, kStreetMask, true,
       NavMeshPathStatus::PathComplete, 2, {10, 0, -8}, 1e-3f},
      {"to the same point", {-8, 0, 6}, {-8, 0, 6}, all, true, NavMeshPathStatus::PathComplete, 2, {-8, 0, 6}, 1e-3f},
      // Ends on the near edge, on the polygon the search came nearest by.
      {"across the gap", {5, 0, 0}, {25, 0, 0}, all, false, NavMeshPathStatus::PathPartial, 0, {14.5f, 0, 0}, 3},
      {"round the wall with the street left out", {-5, 0, 0}, {5, 0, 2}, kGroundMask, true,
       NavMeshPathStatus::PathComplete, 0, {5, 0, 2}, 1e-3f},
      {"on the street, ground only", {-10, 0, -8}, {10, 0, -8}, kGroundMask, false, NavMeshPathStatus::PathInvalid, 0,
       {}, 0},
      {"from high above", {-5, 10, 0}, {5, 0, 2}, all, false, NavMeshPathStatus::PathInvalid, 0, {}, 0},
      {"to far outside", {-5, 0, 0}, {80, 0, 0}, all, false, NavMeshPathStatus::PathInvalid, 0, {}, 0},
      {"from a NaN point", {kNaN, 0, 0}, {5, 0, 2}, all, false, NavMeshPathStatus::PathInvalid, 0, {}, 0},
      {"to an infinite point", {-5, 0, 0}, {kInf, 0, 0}, all, false, NavMeshPathStatus::PathInvalid, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NavMeshPath path;
    // The result is true for a complete path alone. A partial one returns false but still has
    // corners, so callers that want to go as near as possible must look at the status.
    EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, c.mask, path), c.complete);
    EXPECT_EQ(path.status(), c.status);
    if (c.status == NavMeshPathStatus::PathInvalid) {
      EXPECT_TRUE(path.corners().empty());
      // An invalid path has no corners, and front() and back() below need at least one.
      continue;
    }
    // Holds even for a path from a point to itself, which has that point twice.
    ASSERT_GE(path.corners().size(), 2u);
    if (c.corners) {
      EXPECT_EQ(path.corners().size(), c.corners);
    }
    // The path begins at the very point asked for, not at the nearest cell, hence the tight
    // tolerance.
    EXPECT_LT(Vector3::Distance(path.corners().front(), c.from), 1e-3f);
    EXPECT_LE(Vector3::Distance(path.corners().back(), c.end), c.endTolerance);
  }
}

TEST_F(NavMeshTest, APathObjectReusedAfterAFailureHoldsNoStaleCorners) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-10, 0, 5}, {-3, 0, 5}, NavMesh::kAllAreas, path));
  // The same object still holds the two corners of the first path when this query fails, because
  // its goal is off the mesh.
  EXPECT_FALSE(NavMesh::CalculatePath({-10, 0, 5}, {80, 0, 5}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners().empty());
}

TEST_F(NavMeshTest, TheMeshIsBuiltOnceAndAgainOnlyWhenAskedOrWhenTheSceneChanges) {
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 2}, NavMesh::kAllAreas, path));
  const int polygons = NavMesh::PolygonCount();
  EXPECT_GT(polygons, 0);

  // A new wall closing the way round is not seen until a rebuild.
  Box("Gate", {0, 1, -7}, {1, 2, 6});
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 2}, NavMesh::kAllAreas, path));
  // The gate fills z = -10 to -4 and meets the wall, which runs on to z = 10, so the ground is now
  // cut in two. The goal is still on the mesh but out of reach, which makes the path partial
  // rather than invalid.
  NavMesh::Rebuild();
  EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 2}, NavMesh::kAllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);

  // A scene without colliders has no mesh: nothing stale is left to answer.
  UseTestContent();
  probes::RegisterProbeTypes();
  // Loading a scene must drop the old mesh by itself; no Rebuild is called here.
  ASSERT_TRUE(world().LoadSceneNow("Second"));
  NavMeshHit hit;
  // The old mesh lay well within 100 of the origin, so it would have answered if any of it were
  // left.
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 100, NavMesh::kAllAreas));
  EXPECT_EQ(NavMesh::PolygonCount(), 0);
}

TEST_F(NavMeshTest, TheSameSceneBuildsTheSameMesh) {
  const auto corners = [] {
    NavMeshPath path;
    NavMesh::CalculatePath({-12, 0, 8}, {12, 0, 8}, NavMesh::kAllAreas, path);
    // The lambda returns a copy, so the corners outlive the local path and the rebuild between the
    // two calls.
    return path.corners();
  };
  const auto first = corners();
  const int polygons = NavMesh::PolygonCount();
  NavMesh::Rebuild();
  EXPECT_EQ(NavMesh::PolygonCount(), polygons);
  const auto second = corners();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Compared exactly, without a tolerance: the same colliders must give the same numbers, not
    // merely close ones.
    EXPECT_EQ(first[i].x, second[i].x);
    EXPECT_EQ(first[i].y, second[i].y);
    EXPECT_EQ(first[i].z, second[i].z);
  }
}

TEST_F(NavMeshTest, UnusableCollidersAndMarkersAreLeftOutWithAWarning) {
  // A centre that is not a number and one that is finite but 5 million units away are both
  // refused. Leaving them out must not cost the rest of the scene its mesh.
  Box("Lost", {kNaN, 0, 0}, {1, 1, 1});
  Box("Far", {5e6f, 0, 0}, {10, 1, 10});
  auto* marker = Box("Odd", {-12, -0.05f, 8}, {2, 0.1f, 2})->gameObject()->AddComponent<NavMeshArea>();
  // Areas are used as bits of a mask, and bit 40 has no place in a 32-bit one. The slab's top is
  // at height 0, flush with the ground, so the query at the end tests which area that spot gets.
  marker->area = 40;
  // Asking for the count builds the mesh, and the build writes the messages checked next.
  EXPECT_GT(NavMesh::PolygonCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Lost' is left out of the navigation mesh"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Far' is left out of the navigation mesh"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NavMeshArea on 'Odd' has area 40"));
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({-12, 0, 8}, hit, 0.5f, NavMesh::kAllAreas));
  EXPECT_EQ(hit.mask, navigation_test::kGroundMask);
}

TEST_F(NavMeshTest, OnlyTheTopsOfStaticWalkableCollidersAreFloors) {
  // A trigger, a body's collider and a roof marked not walkable: none is
  // walked on. Nor is the ground inside a hall, though its roof is.
  Box("Zone", {-10, 3, 5}, {4, 0.2f, 4})->isTrigger = true;
  Box("Crate", {-10, 5, -1}, {4, 0.2f, 4})->gameObject()->AddComponent<Rigidbody>();
  Box("Roof", {10, 3, 5}, {4, 0.2f, 4})->gameObject()->AddComponent<NavMeshArea>()->walkable = false;
  Box("Deck", {10, 3, -1}, {4, 0.2f, 4});
  Box("Hall", {-5, 1.5f, 6}, {4, 3, 4});
  struct Case {
    const char* label;
    Vector3 above;
    bool floor;
  };
  // Each point is about 0.1 to 0.2 above the surface in question, and the search radius of 0.5
  // reaches nothing else. The deck's top is at 3.1, so a hit from 3.2 cannot be the ground below.
  // Inside the hall the nearest open ground is about 2.5 away, beyond its walls.
  const Case cases[] = {
      {"trigger", {-10, 3.2f, 5}, false},
      {"body", {-10, 5.2f, -1}, false},
      {"roof", {10, 3.2f, 5}, false},
      {"an ordinary deck", {10, 3.2f, -1}, true},
      {"the ground inside the hall", {-5, 0.2f, 6}, false},
      {"the hall's roof", {-5, 3.2f, 6}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    NavMeshHit hit;
    EXPECT_EQ(NavMesh::SamplePosition(c.above, hit, 0.5f, NavMesh::kAllAreas), c.floor);
  }
}

TEST_F(NavMeshTest, UnusableBuildSettingsFallBackToTheDefaults) {
  NavMeshBuildSettings s;
  s.agentRadius = kNaN;
  s.cellSize = -1;
  s.tileSize = 3;
  NavMesh::SetBuildSettings(s);
  // Compared with a fresh settings object, so the test holds when the defaults change. Each bad
  // value is replaced and reported on its own.
  EXPECT_EQ(NavMesh::buildSettings().agentRadius, NavMeshBuildSettings{}.agentRadius);
  EXPECT_EQ(NavMesh::buildSettings().cellSize, NavMeshBuildSettings{}.cellSize);
  EXPECT_EQ(NavMesh::buildSettings().tileSize, NavMeshBuildSettings{}.tileSize);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "navigation: agent radius"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "navigation: cell size"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "navigation: tile size"));
  EXPECT_GT(NavMesh::PolygonCount(), 0);
}

TEST_F(NavMeshTest, AHugeSceneIsBuiltWithCoarserCellsInsteadOfWithoutEnd) {
  // At 0.5 a cell this would be 40000 cells a side, 1.6 billion in all. The plain's top is at
  // -1.5, half a unit below the query, which lies near a far corner to show that the whole extent
  // is covered and not just a part round the origin.
  Box("Plain", {0, -2, 0}, {20000, 1, 20000});
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({9000, -1, -9000}, hit, 10, NavMesh::kAllAreas));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "is too large for cells of"));
}

}  // namespace
