// The table of layer pairs that do not collide: bodies, triggers and
// character controllers on such a pair pass through each other, casts still
// see both, and the table comes from the build list.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/files.h"
#include "platform/engine/layer_collisions.h"
#include "platform/engine/world.h"
#include "tests/platform/physics_fixture.h"
#include "tests/platform/temp_folder.h"

using namespace engine;
using physics_test::ContactLog;

namespace {

// Sets pairs of layers to be ignored, through LayerCollisions or a build list, and checks what
// then passes through what. The table is shared by the whole world, not owned by a collider, so an
// entry affects every object on those layers. Bodies and triggers take up a change at the next
// step, while character controllers are tested through Move with no step in between.
constexpr int kA = 20, kB = 21;

class LayersTest : public physics_test::PhysicsTest {};

TEST_F(LayersTest, IgnoredPairsPassThroughEachOtherAndEveryOtherPairStillCollides) {
  struct Case {
    int ballLayer, floorLayer;
    std::vector<std::pair<int, int>> ignored;
    bool fallsThrough;
  };
  const std::vector<Case> cases = {
      {kA, kA, {}, false},
      {kA, kA, {{kA, kA}}, true},
      {kA, kB, {{kB, kA}}, true},  // either order names the pair
      {kA, kB, {{kA, kA}}, false},
      {0, kB, {{kA, kB}}, false},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i));
    // The reset has to empty the table as well: case 3 expects kA and kB to collide although case
    // 2 ignored that very pair.
    World::Reset();
    for (const auto& [a, b] : c.ignored) LayerCollisions::Ignore(a, b);
    BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->gameObject()->SetLayer(c.floorLayer);
    SphereCollider* ball = Ball("Ball", {0, 1, 0}, 0.5f);
    ball->gameObject()->SetLayer(c.ballLayer);
    ball->gameObject()->AddComponent<Rigidbody>();
    ContactLog* contacts = Log(ball);
    // 60 steps are 1.2 s, in which a free fall covers about 7, far past the -1 tested below. A
    // ball that is stopped has only 0.5 to fall.
    Step(60);
    const float y = ball->transform()->position().y;
    if (c.fallsThrough) {
      EXPECT_LT(y, -1);
      // The prefix covers enter, stay and exit together.
      EXPECT_EQ(contacts->Count("Collision"), 0);
    } else {
      EXPECT_NEAR(y, 0.5f, 0.05f);
      EXPECT_EQ(contacts->Count("CollisionEnter"), 1);
    }
    // The ray goes down at x = 3, clear of the ball, and its mask holds the floor's layer alone.
    EXPECT_TRUE(Physics::Raycast(Vector3(3, 5, 0), Vector3::down(), 10, 1 << c.floorLayer));  // casts see it
  }
}

TEST_F(LayersTest, ChangesToTheTableActAtTheNextStepOnPairsAlreadyOverlapping) {
  BoxCollider* zone = Box("Zone", {0, 0, 0}, {4, 4, 4});
  zone->isTrigger = true;
  zone->gameObject()->SetLayer(kB);
  SphereCollider* ball = Ball("Ball", {0, 0, 0}, 0.5f);
  ball->gameObject()->SetLayer(kA);
  Floating(ball);
  ContactLog* events = Log(ball);
  LayerCollisions::Ignore(kA, kB);
  Step(3);
  EXPECT_EQ(events->Count("Trigger"), 0);
  LayerCollisions::Ignore(kA, kB, false);
  Step(1);
  EXPECT_EQ(events->Count("TriggerEnter"), 1);
  LayerCollisions::Ignore(kA, kB);
  Step(1);
  // Nothing has moved: ignoring the pair ends the overlap with an exit, unlike deactivating an
  // object, which sends none.
  EXPECT_EQ(events->Count("TriggerExit"), 1);
  // The pair of layer 0 and kB is not ignored, so the same overlap starts afresh with a second
  // enter.
  ball->gameObject()->SetLayer(0);  // a layer change is seen at the next step too
  Step(1);
  EXPECT_EQ(events->Count("TriggerEnter"), 2);
}

TEST_F(LayersTest, ACharacterControllerWalksThroughWhatItsLayerIgnores) {
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  Box("Wall", {2, 1, 0}, {1, 2, 4})->gameObject()->SetLayer(kB);
  GameObject* go = Object("Walker", {0, 1.08f, 0});
  go->SetLayer(kA);
  auto* cc = go->AddComponent<CharacterController>();
  LayerCollisions::Ignore(kA, kB);
  // Ten moves of 0.5 reach x = 5, straight through the wall between 1.5 and 2.5.
  for (int i = 0; i < 10; ++i) cc->Move({0.5f, 0, 0});
  EXPECT_NEAR(go->transform()->position().x, 5, 1e-3f);
  EXPECT_NEAR(go->transform()->position().y, 1.08f, 0.01f);  // the ground still holds it
  LayerCollisions::Ignore(kA, kB, false);
  go->transform()->SetPosition({0, 1.08f, 0});
  for (int i = 0; i < 10; ++i) cc->Move({0.5f, 0, 0});
  // Now the wall stops it a radius and a skin width before its face: 1.5 - 0.5 - 0.08 = 0.92.
  EXPECT_LT(go->transform()->position().x, 1);
}

TEST_F(LayersTest, TheBuildListNamesTheIgnoredPairsAndRefusesBadOnes) {
  engine::testing_support::TempFolder folder;
  const std::string path = folder.File("build.json");
  auto load = [&](const std::string& pairs) {
    EXPECT_TRUE(WriteFileAtomic(path, R"({"scenes": ["A"], "layers": {"20": "Bot"}, "ignoreLayerCollisions": )" +
                                          pairs + "}"));
    world().LoadBuildList(path);
  };
  // Layers may be given by name or number: "Bot" is layer 20, the same as kA, and "Default" is
  // layer 0.
  load(R"([["Bot", "Bot"], [21, "Default"]])");
  EXPECT_FALSE(LayerCollisions::Collide(kA, kA));
  EXPECT_FALSE(LayerCollisions::Collide(0, kB));
  EXPECT_TRUE(LayerCollisions::Collide(kA, 0));
  // In turn: not a list, a pair with one member, an unknown name, a number past the last layer 31,
  // a fraction, a negative number and a null.
  const std::vector<std::string> bad = {R"({"Bot": "Bot"})", R"([["Bot"]])", R"([["Bot", "Nobody"]])",
                                        R"([["Bot", 32]])",  R"([["Bot", 1.5]])", R"([["Bot", -1]])",
                                        R"([["Bot", null]])"};
  for (const std::string& pairs : bad) {
    SCOPED_TRACE(pairs);
    EXPECT_THROW(load(pairs), SceneError);
    EXPECT_FALSE(LayerCollisions::Collide(kA, kA));  // a refused list leaves the table as it was
  }
  // An empty list is valid and clears the table, so loading replaces the earlier pairs instead of
  // adding to them.
  load("[]");
  EXPECT_TRUE(LayerCollisions::Collide(kA, kA));
}

}  // namespace
