// Colliders and bodies described in scene documents.
#include <gtest/gtest.h>
#include <cmath>
#include "platform/core/json.h"
#include "tests/platform/physics_fixture.h"

using namespace engine;

namespace {

// Adds nothing to the shared fixture; the name gives these tests a suite of their own.
class PhysicsSceneTest : public physics_test::PhysicsTest {};

// Builds three objects from one document and checks the fields that were read as well as how the
// colliders then answer queries, with no step in between.
TEST_F(PhysicsSceneTest, ASceneDocumentBuildsCollidersBodiesAndMaterials) {
  const Value doc = ParseJson(R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "scale": [2, 1, 2], "components": [
      {"type": "BoxCollider", "size": [10, 1, 10],
       "material": {"dynamicFriction": 0.2, "staticFriction": 0.3, "bounciness": 0.1}}]},
    {"name": "Log", "position": [0, 3, 0], "components": [
      {"type": "Rigidbody", "mass": 4, "drag": 0.5, "useGravity": false, "constraints": 112},
      {"type": "CapsuleCollider", "height": 3, "radius": 0.25, "direction": 2, "center": [0, 0, 1]}]},
    {"name": "Gate", "position": [5, 1, 0], "components": [
      {"type": "SphereCollider", "radius": 2, "isTrigger": true, "enabled": false}]}
  ]})");
  const std::vector<GameObject*> roots = world().BuildObjects(doc, "physics.json");
  ASSERT_EQ(roots.size(), 3u);

  auto* ground = roots[0]->GetComponent<BoxCollider>();
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->size, Vector3(10, 1, 10));
  EXPECT_FLOAT_EQ(ground->material.dynamicFriction, 0.2f);
  EXPECT_FLOAT_EQ(ground->material.staticFriction, 0.3f);
  EXPECT_FLOAT_EQ(ground->material.bounciness, 0.1f);
  EXPECT_EQ(ground->bounds().Size(), Vector3(20, 1, 20));  // sized by the object's scale
  // The scaled ground ends at x 10, so rays at 9.5 and 10.5 fall on either side of its edge.
  // Without the scale it would end at 5 and both would miss.
  EXPECT_TRUE(Physics::Raycast({9.5f, 5, 0}, Vector3::down()));
  EXPECT_FALSE(Physics::Raycast({10.5f, 5, 0}, Vector3::down()));

  auto* body = roots[1]->GetComponent<Rigidbody>();
  auto* capsule = roots[1]->GetComponent<CapsuleCollider>();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(capsule, nullptr);
  EXPECT_FLOAT_EQ(body->mass, 4);
  EXPECT_FLOAT_EQ(body->drag, 0.5f);
  EXPECT_FALSE(body->useGravity);
  // The document gives the constraints as the plain number 112, which must read back as this
  // value.
  EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(capsule->direction, 2);
  EXPECT_EQ(capsule->attachedRigidbody(), body);
  // The object's position (0, 3, 0) plus the capsule's center (0, 0, 1): the body takes its centre
  // of mass from its collider.
  EXPECT_EQ(body->worldCenterOfMass(), Vector3(0, 3, 1));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 2.4f}, Vector3::down(), hit));  // the capsule lies along z from -0.5 to 2.5
  EXPECT_EQ(hit.collider.get(), capsule);
  // The ray comes down on the rounded end, whose centre is at z 2.25. It is 0.15 off that centre,
  // so the surface is sqrt(0.0625 - 0.0225) = 0.2 above y 3 and the distance is 6.8.
  EXPECT_NEAR(hit.distance, 10 - 3 - std::sqrt(0.25f * 0.25f - 0.15f * 0.15f), 1e-4f);

  auto* gate = roots[2]->GetComponent<SphereCollider>();
  ASSERT_NE(gate, nullptr);
  EXPECT_TRUE(gate->isTrigger);
  EXPECT_FALSE(gate->enabled());
  EXPECT_FALSE(Physics::CheckSphere({5, 1, 0}, 0.1f));  // disabled: not in the world
  gate->SetEnabled(true);
  // Enabling takes effect without a step, and the default trigger setting lets the check find the
  // gate.
  EXPECT_TRUE(Physics::CheckSphere({5, 1, 0}, 0.1f));
}

TEST_F(PhysicsSceneTest, BadPhysicsFieldsAreReportedWithTheirPlace) {
  const Value doc = ParseJson(R"({"objects": [
    {"name": "Crate", "components": [{"type": "Rigidbody", "mass": "heavy"}]}]})");
  try {
    world().BuildObjects(doc, "bad.json");
    // Reached when nothing was thrown. FAIL records the failure and returns.
    FAIL() << "expected a SceneError";
  } catch (const SceneError& e) {
    // The message must lead to the exact field: the component's index, its type and the member.
    EXPECT_NE(std::string(e.what()).find("components[0](Rigidbody).mass"), std::string::npos) << e.what();
  }
  // Values the simulation cannot use are replaced, with a warning.
  auto* capsule = Object("Odd", {0, 0, 0})->AddComponent<CapsuleCollider>();
  // Set from code, so the reading of the document has no chance to reject it.
  capsule->direction = 7;
  Step();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "capsule direction 7 is not 0, 1 or 2; using 1"));
  // The long side is along y, which is what direction 1 means; direction 0 would give (2, 1, 1).
  EXPECT_EQ(capsule->bounds().Size(), Vector3(1, 2, 1));
}

}  // namespace
