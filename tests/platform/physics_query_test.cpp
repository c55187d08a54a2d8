// Ray, sphere and overlap queries: what they hit and what they skip.
#include <gtest/gtest.h>
#include "tests/platform/physics_fixture.h"

using namespace engine;

namespace {

constexpr float kInf = Mathf::Infinity;
constexpr int kWallLayer = 8;

// The expected distances in these tests follow from this layout. The wall's faces are at x 4.5 and
// 5.5 and its top at y 2, the zone spans x -6 to -4, and the ground's top is at y 0. Moving or
// resizing a box here means working out those numbers again.
class QueryTest : public physics_test::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {5, 1, 0}, {1, 2, 4})->gameObject()->SetLayer(kWallLayer);
    Box("Zone", {-5, 1, 0}, {2, 2, 2})->isTrigger = true;
    Box("Hidden", {0, 1, 5}, {1, 1, 1})->gameObject()->SetLayer(LayerMask::kIgnoreRaycastLayer);
    Box("Mat", {8, 0.2f, 8}, {2, 0, 2});  // flat, as a plane or a quad is
    // The body sits on the parent and the collider on the child, so a hit here must name two
    // different objects: "Bumper" as the collider and "Car" as the transform.
    GameObject* car = Object("Car", {0, 1, -5});
    Box("Bumper", {0, 1, -5}, {1, 1, 1}, car->transform());
    car->AddComponent<Rigidbody>()->isKinematic = true;
  }
};

// Runs a table of single rays, where a row differs from its neighbours in one rule, so a failing
// label points at the rule that broke.
TEST_F(QueryTest, RaycastsFollowTheStartTriggerLayerAndLengthRules) {
  struct Case {
    const char* label;
    Vector3 origin, direction;
    float maxDistance;
    int mask;
    QueryTriggerInteraction triggers;
    bool hitTriggersGlobally;
    // The name of the collider's own object. It differs from transform below when a parent's
    // rigidbody owns the collider.
    const char* collider;  // null: no hit
    float distance;
    const char* transform;
  };
  using Q = QueryTriggerInteraction;
  const int all = LayerMask::kAllLayers, def = LayerMask::kDefaultRaycastLayers;
  const Q global = Q::UseGlobal;
  // Clears bit 8 from the default mask, so the wall drops out while the other layers stay.
  const int noWall = def & ~(1 << kWallLayer);
  // Distances run from the origin to the first face that counts. From x -10 the zone's face at -4
  // - 2 = -6 gives 4, and with triggers left out the wall's face at 4.5 gives 14.5. A ray that
  // starts inside the wall at x 5 passes over it and meets the zone's other face at -4, so 9.
  const Case cases[] = {
      {"straight down onto the ground", {0, 5, 0}, {0, -3, 0}, kInf, def, global, true, "Ground", 5, "Ground"},
      {"just short of the ground", {0, 5, 0}, {0, -1, 0}, 4.9f, def, global, true, nullptr, 0, nullptr},
      {"starting inside the ground", {0, -0.5f, 0}, {0, -1, 0}, kInf, def, global, true, nullptr, 0, nullptr},
      {"starting inside the wall", {5, 1, 0}, {-1, 0, 0}, kInf, def, global, true, "Zone", 9, "Zone"},
      {"a trigger, by default", {-10, 1, 0}, {1, 0, 0}, kInf, def, global, true, "Zone", 4, "Zone"},
      {"a trigger, globally off", {-10, 1, 0}, {1, 0, 0}, kInf, def, global, false, "Wall", 14.5f, "Wall"},
      {"a trigger, asked for", {-10, 1, 0}, {1, 0, 0}, kInf, def, Q::Collide, false, "Zone", 4, "Zone"},
      {"a trigger, refused", {-10, 1, 0}, {1, 0, 0}, kInf, def, Q::Ignore, true, "Wall", 14.5f, "Wall"},
      {"Ignore Raycast, default mask", {0, 1, 10}, {0, 0, -1}, kInf, def, global, true, "Bumper", 14.5f, "Car"},
      {"Ignore Raycast, all layers", {0, 1, 10}, {0, 0, -1}, kInf, all, global, true, "Hidden", 4.5f, "Hidden"},
      {"a mask without the wall", {0, 1, 0}, {1, 0, 0}, kInf, noWall, global, true, nullptr, 0, nullptr},
      {"zero length", {0, 5, 0}, {0, -1, 0}, 0, def, global, true, nullptr, 0, nullptr},
      {"zero direction", {0, 5, 0}, {0, 0, 0}, kInf, def, global, true, nullptr, 0, nullptr},
      {"a body's child collider", {0, 1, 0}, {0, 0, -1}, kInf, def, global, true, "Bumper", 4.5f, "Car"},
      {"a flat box from above", {8, 5, 8}, {0, -1, 0}, kInf, def, global, true, "Mat", 4.8f, "Mat"},
      {"a flat box from below", {8, 0.1f, 8}, {0, 1, 0}, kInf, def, global, true, "Mat", 0.1f, "Mat"},
      // On a surface: heading into the shape touches it at once; along it or away, the ray leaves it.
      {"on the ground, into it", {2, 0, 2}, {0, -1, 0}, kInf, def, global, true, "Ground", 0, "Ground"},
      {"on the ground, along it", {2, 0, 2}, {0, 0, 1}, kInf, def, global, true, nullptr, 0, nullptr},
      {"on the ground, away from it", {2, 0, 2}, {0, 1, 0}, kInf, def, global, true, nullptr, 0, nullptr},
      {"on the wall, away from it", {4.5f, 1, 0}, {-1, 0, 0}, kInf, def, global, true, "Zone", 8.5f, "Zone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Set again for each row because the setting is global and would otherwise carry over from the
    // row before.
    Physics::SetQueriesHitTriggers(c.hitTriggersGlobally);
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    // The overload that takes a Ray and returns no hit details must agree with the full one.
    EXPECT_EQ(Physics::Raycast(Ray(c.origin, c.direction), c.maxDistance, c.mask, c.triggers), found);
    ASSERT_EQ(found, c.collider != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->name(), c.collider);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // The first row's direction has length 3 and still expects distance 5, so distance is in world
    // units and not in multiples of the direction. Hence the normalizing here.
    EXPECT_EQ(hit.point, c.origin + c.direction.Normalized() * c.distance);
    EXPECT_EQ(hit.normal, -c.direction.Normalized());  // every case meets a face head on
    ASSERT_NE(hit.transform(), nullptr);
    EXPECT_EQ(hit.transform()->gameObject()->name(), c.transform);
    // Only the car has a rigidbody, so hits on the other boxes must report none.
    EXPECT_EQ(hit.rigidbody.get() != nullptr, std::string(c.transform) == "Car");
  }
}

// Casts a batch of rays in one call, then repeats the hits one at a time and compares the two.
TEST_F(QueryTest, RaycastEachFindsWhatEachRayAloneFindsAndLeavesOutTheCastersBody) {
  const Rigidbody* car = GameObject::Find("Car")->GetComponent<Rigidbody>();
  const Ray rays[] = {
      {{0, 5, 0}, {0, -1, 0}},    // the ground
      {{0, 1, 0}, {0, 0, -1}},    // the car's bumper, left out: nothing behind it
      {{-10, 1, 0}, {1, 0, 0}},   // the trigger is skipped: the wall
      {{0, 1, 10}, {0, 0, -1}},   // the hidden box is not on the mask: nothing within reach
      {{0, NAN, 0}, {0, -1, 0}},  // not a point: nothing
      {{0, 5, 0}, {0, 0, 0}},     // no direction: nothing
  };
  const char* expected[] = {"Ground", nullptr, "Wall", nullptr, nullptr, nullptr};
  RaycastHit hits[std::size(rays)];
  bool found[std::size(rays)];
  // The reach of 15 takes in the ground at 5 and the wall at 14.5. The fourth ray would also meet
  // the bumper at 10 + 4.5 = 14.5, so its miss depends on the car being left out as well as on the
  // mask.
  Physics::RaycastEach(rays, 15, hits, found, LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore, car);
  for (size_t i = 0; i < std::size(rays); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(found[i], expected[i] != nullptr);
    if (!found[i]) continue;
    RaycastHit alone;
    // This call has no body to leave out. That makes no difference for the two rays that get this
    // far, as neither passes the car.
    ASSERT_TRUE(Physics::Raycast(rays[i], alone, 15, LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hits[i].collider->name(), expected[i]);
    EXPECT_EQ(hits[i].collider.get(), alone.collider.get());
    EXPECT_EQ(hits[i].point, alone.point);
    // Compared exactly, not within a tolerance: the batch must give the very same number as the
    // single ray.
    EXPECT_EQ(hits[i].distance, alone.distance);
  }
  Physics::RaycastEach(rays, 15, hits, found, LayerMask::kDefaultRaycastLayers, QueryTriggerInteraction::Ignore);
  EXPECT_TRUE(found[1]);  // with nothing left out, the bumper
  EXPECT_EQ(hits[1].collider->name(), "Bumper");
  Physics::RaycastEach(rays, kInf, hits, found);  // no bounded box around endless rays: refused, not walked
  // The ground ray was a hit in the first call, so false here also shows that a refused call
  // overwrites old results.
  EXPECT_FALSE(found[0]);
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
  const std::vector<RaycastHit> hits = Physics::RaycastAll({-10, 1, 0}, {1, 0, 0});
  // Stops the test on a wrong count, since the lines below index the list.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->name(), "Zone");
  EXPECT_EQ(hits[1].collider->name(), "Wall");
  EXPECT_NEAR(hits[1].distance, 14.5f, 1e-4f);
  EXPECT_TRUE(Physics::RaycastAll({0, 5, 0}, {0, 1, 0}).empty());
}

TEST_F(QueryTest, SphereCastsTouchFacesAndEdgesAndSkipWhatTheyStartIn) {
  RaycastHit hit;
  ASSERT_TRUE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit));
  // The distance is how far the centre travels: from y 5 down to 0.5, where the sphere touches the
  // ground.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_EQ(hit.point, Vector3(0, 0, 0));
  EXPECT_EQ(hit.normal, Vector3::up());
  // Off the wall's top edge by 0.3: the sphere meets the edge, not the face.
  ASSERT_TRUE(Physics::SphereCast({5.8f, 5, 0}, 0.5f, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Wall");
  // The centre passes 0.3 outside the edge at x 5.5, so with radius 0.5 it touches when it is
  // sqrt(0.25 - 0.09) = 0.4 above y 2. That is 5 - 2.4 = 2.6 of travel, and the normal is (0.3,
  // 0.4) / 0.5.
  EXPECT_NEAR(hit.distance, 2.6f, 1e-4f);
  EXPECT_EQ(hit.point, Vector3(5.5f, 2, 0));
  EXPECT_NEAR(hit.normal.x, 0.6f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 0.8f, 1e-4f);
  // Overlapping the wall at its start: the wall is not hit, the zone behind is.
  EXPECT_FALSE(Physics::SphereCast({4.2f, 1, 0}, 0.5f, {1, 0, 0}, hit));
  ASSERT_TRUE(Physics::SphereCast({4.2f, 1, 0}, 0.5f, {-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Zone");
  // From x 4.2 to the zone's face at -4 is 8.2, less the radius of 0.5.
  EXPECT_NEAR(hit.distance, 7.7f, 1e-4f);
}

TEST_F(QueryTest, OverlapsFindWhatTouchesTheSphere) {
  // Keeps the order of the result, so the lists below also check that the ground comes before the
  // wall.
  auto names = [](const std::vector<Collider*>& found) {
    std::vector<std::string> out;
    for (Collider* c : found) out.push_back(c->name());
    return out;
  };
  // The ground is 0.2 below the centre and the wall 0.5 to its side, both within 0.6.
  EXPECT_EQ(names(Physics::OverlapSphere({4, 0.2f, 0}, 0.6f)), (std::vector<std::string>{"Ground", "Wall"}));
  EXPECT_EQ(names(Physics::OverlapSphere({4, 0.2f, 0}, 0.6f, 1 << kWallLayer)), std::vector<std::string>{"Wall"});
  // The sphere lies wholly inside the zone, and the mask of all bits lets its layer through, so
  // the empty result comes from ignoring triggers alone.
  EXPECT_EQ(names(Physics::OverlapSphere({-5, 1, 0}, 0.1f, ~0, QueryTriggerInteraction::Ignore)),
            std::vector<std::string>{});
  EXPECT_TRUE(Physics::CheckSphere({-5, 1, 0}, 0.1f));
  EXPECT_FALSE(Physics::CheckSphere({0, 3, 0}, 0.5f));
  EXPECT_FALSE(Physics::CheckSphere({0, 1, 5}, 0.5f));  // Ignore Raycast is not in the default mask
}

TEST_F(QueryTest, QueriesSeeTheWorldOfTheLastStepAndNewCollidersAtOnce) {
  GameObject* wall = GameObject::Find("Wall");
  // Lets the simulation take in the wall at x 5 before its transform is moved.
  Step();
  wall->transform()->SetPosition({8, 1, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);  // not taken in yet
  Physics::SyncTransforms();
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit));
  // The wall's near face is now at 8 - 0.5.
  EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
  Box("Post", {2, 1, 0}, {1, 4, 1});
  // No step or sync comes between making the post and this ray, which must already find it in
  // front of the wall.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Post");
  // Switching an object off must count just as promptly: the next ray passes through to the wall.
  hit.collider->gameObject()->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "Wall");
}

}  // namespace
