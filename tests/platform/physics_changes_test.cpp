// What the game changes between steps reaches the simulation at the next
// step: transform writes (also a parent's), collider field edits, body
// settings and the world's gravity, however long the world sat unchanged.
#include <gtest/gtest.h>
#include <functional>
#include "tests/platform/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsTest;

namespace {

class ChangesTest : public PhysicsTest {};

float RayToTarget(Vector3 from, Vector3 dir) {
  RaycastHit hit;
  return Physics::Raycast(from, dir, hit, 100) ? hit.distance : -1;
}

TEST_F(ChangesTest, EditsToAStaticColliderAreSeenAfterTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(BoxCollider*)> edit;
    float distance;  // of a ray from (0, 1, 0) along +x; -1 for a miss
  };
  const Case cases[] = {
      {"untouched", [](BoxCollider*) {}, 4.5f},
      {"moved", [](BoxCollider* b) { b->transform()->SetPosition({8, 1, 0}); }, 7.5f},
      {"its parent moved", [](BoxCollider* b) { b->transform()->parent()->SetPosition({2, 0, 0}); }, 6.5f},
      {"grown", [](BoxCollider* b) { b->size = {3, 2, 2}; }, 3.5f},
      {"moved off centre", [](BoxCollider* b) { b->center = {-1, 0, 0}; }, 3.5f},
      {"made a trigger", [](BoxCollider* b) { b->isTrigger = true; }, 4.5f},
      {"scaled by its parent", [](BoxCollider* b) { b->transform()->parent()->SetLocalScale({1, 1, 3}); }, 4.5f},
      {"turned off", [](BoxCollider* b) { b->enabled() ? b->SetEnabled(false) : void(); }, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    GameObject* holder = Object("Holder", {0, 0, 0});
    BoxCollider* wall = Box("Wall", {5, 1, 0}, {1, 2, 2}, holder->transform());
    Step(200);  // long enough for anything cached to settle
    c.edit(wall);
    Step();
    EXPECT_NEAR(RayToTarget({0, 1, 0}, {1, 0, 0}), c.distance, 1e-3f);
  }
}

TEST_F(ChangesTest, BodySettingsChangedAfterRestActAtTheNextStep) {
  struct Case {
    const char* name;
    std::function<void(Rigidbody*)> change;
    Vector3 expectedVelocity;  // after one more step of 0.02 s
  };
  const Case cases[] = {
      {"gravity switched on", [](Rigidbody* rb) { rb->useGravity = true; }, {0, -9.81f * 0.02f, 0}},
      {"world gravity changed", [](Rigidbody* rb) {
         rb->useGravity = true;
         Physics::SetGravity({0, 0, 5});
       }, {0, 0, 5 * 0.02f}},
      {"axis frozen", [](Rigidbody* rb) {
         rb->constraints = RigidbodyConstraints::FreezePositionX;
         rb->AddForce({1, 0, 1}, ForceMode::VelocityChange);
       }, {0, 0, 1}},
      {"made kinematic", [](Rigidbody* rb) {
         rb->isKinematic = true;
         rb->AddForce({1, 0, 0}, ForceMode::VelocityChange);
       }, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    Rigidbody* rb = Floating(Ball("Ball", {0, 10, 0}, 0.5f));
    rb->angularDrag = 0;
    Step(200);  // asleep by now, with its settings long applied
    c.change(rb);
    Step();
    const Vector3 v = rb->velocity();
    EXPECT_NEAR(v.x, c.expectedVelocity.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expectedVelocity.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expectedVelocity.z, 1e-4f);
  }
}

TEST_F(ChangesTest, AListenerAddedToAResterHearsItFromTheNextStep) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  SphereCollider* ball = Ball("Ball", {0, 0.5f, 0}, 0.5f);
  ball->gameObject()->AddComponent<Rigidbody>();
  Step(100);  // resting, touching, heard by no one
  auto* log = Log(ball);
  Step(2);
  ASSERT_GE(log->events.size(), 2u);
  EXPECT_EQ(log->events[0], "CollisionEnter Ground");
  EXPECT_EQ(log->events[1], "CollisionStay Ground");
}

}  // namespace
