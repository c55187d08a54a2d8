// Rigid bodies: falling and resting, forces, drag, constraints, teleports and repeatability.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <vector>
#include "tests/platform/physics_fixture.h"

using namespace engine;

namespace {

// Builds small scenes from the fixture's helpers, advances them by a known number of 0.02 s steps,
// and compares the bodies' state with values worked out from mechanics. Objects that share a world
// are spaced along x or z so that they do not touch by accident. Rigidbody settings and forces are
// written first, then a step applies them, then results are read from the body or its transform.
// RunPile stands apart: it sets up its own scene and returns plain numbers, so two runs can be
// compared after the world has been reset.
class BodyTest : public physics_test::PhysicsTest {};

TEST_F(BodyTest, AFallingBodyComesToRestOnTheGround) {
  struct Case {
    const char* name;
    float restingHeight;  // of the object's origin
  };
  // The ground's top is at y = 0, so each height is the distance from the origin to the collider's
  // lowest point. Scaling by 2 turns the box's half edge of 0.5 into 1; a centre 1 below the
  // origin gives 1 + 0.5 = 1.5.
  const Case cases[] = {{"box", 0.5f}, {"scaled box", 1.0f}, {"sphere", 0.5f}, {"capsule", 1.0f}, {"offset box", 1.5f}};
  Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  std::vector<Rigidbody*> bodies;
  float x = -12;
  for (const Case& c : cases) {
    // x grows before it is used, so the objects stand at -7, -2, 3, 8 and 13, all within the
    // ground's reach of 20 on either side.
    GameObject* go = Object(c.name, {x += 5, 3, 0});
    const std::string name = c.name;
    if (name == "sphere") go->AddComponent<SphereCollider>();
    else if (name == "capsule") go->AddComponent<CapsuleCollider>();
    else go->AddComponent<BoxCollider>()->center = name == "offset box" ? Vector3(0, -1, 0) : Vector3();
    if (name == "scaled box") go->transform()->SetLocalScale({2, 2, 2});
    bodies.push_back(go->AddComponent<Rigidbody>());
  }
  Seconds(3);
  for (size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const Vector3 p = bodies[i]->transform()->position();
    EXPECT_NEAR(p.y, cases[i].restingHeight, 0.02f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
    EXPECT_LT(bodies[i]->velocity().Magnitude(), 0.05f);
    EXPECT_LT(Quaternion::Angle(bodies[i]->transform()->rotation(), Quaternion::identity()), 1.0f);
    // Exact equality on purpose: after a step the body and its transform must hold the same
    // position, not merely close ones.
    EXPECT_EQ(bodies[i]->position(), p);
    EXPECT_FALSE(bodies[i]->transform()->hasChanged);  // written by the simulation, not by the game
  }
  EXPECT_TRUE(bodies[0]->IsSleeping());
}

TEST_F(BodyTest, EachForceModeGivesTheVelocityChangeItDefines) {
  // Unit cube of mass 2: inertia 1/3 about every axis; one step is 0.02 s.
  struct Case {
    ForceMode mode;
    float linear;   // from a force of 10
    float angular;  // from a torque of 10
  };
  // Force and Impulse divide by mass and inertia, the other two do not; Force and Acceleration are
  // also multiplied by the step. A force of 10 thus gives 0.1, 0.2, 5 and 10, and a torque of 10
  // gives 0.6, 0.2, 30 and 10.
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f, 10.0f * 3 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2, 10.0f * 3},
      {ForceMode::VelocityChange, 10.0f, 10.0f},
  };
  auto* box = Box("Cube", {0, 0, 0}, {1, 1, 1});
  Rigidbody* rb = Floating(box);
  rb->mass = 2;
  // Angular drag would shrink the spin at every step and spoil the expected values, above all
  // after the second step.
  rb->angularDrag = 0;
  EXPECT_NEAR(rb->inertiaTensor().x, 1.0f / 3, 1e-5f);
  EXPECT_NEAR(rb->inertiaTensor().y, 1.0f / 3, 1e-5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The same cube serves every case, so what the last one left behind has to be cleared before
    // new forces are added.
    rb->SetVelocity(Vector3::zero());
    rb->SetAngularVelocity(Vector3::zero());
    rb->AddForce({5, 0, 0}, c.mode);  // added twice in a frame: they add up
    rb->AddForce({5, 0, 0}, c.mode);
    rb->AddTorque({0, 10, 0}, c.mode);
    EXPECT_EQ(rb->velocity(), Vector3::zero());  // nothing until the step
    Step();
    // The tolerance is a fraction of the expected value, because the results range from 0.1 to 30.
    EXPECT_NEAR(rb->velocity().x, c.linear, 1e-4f * c.linear);
    EXPECT_NEAR(rb->angularVelocity().y, c.angular, 1e-4f * c.angular);
    Step();  // applied once, then cleared
    EXPECT_NEAR(rb->velocity().x, c.linear, 1e-4f * c.linear);
    EXPECT_NEAR(rb->angularVelocity().y, c.angular, 1e-4f * c.angular);
  }
  // Two such cubes side by side along x, mass 2 in all: 1/3 about x, 1/3 + 2 x 0.5^2 = 5/6 about y and z.
  GameObject* pair = Object("Pair", {10, 0, 0});
  Box("Left", {9.5f, 0, 0}, {1, 1, 1}, pair->transform());
  Box("Right", {10.5f, 0, 0}, {1, 1, 1}, pair->transform());
  Rigidbody* compound = pair->AddComponent<Rigidbody>();
  compound->mass = 2;
  EXPECT_EQ(compound->inertiaTensor(), Vector3(1.0f / 3, 5.0f / 6, 5.0f / 6));
  EXPECT_EQ(compound->worldCenterOfMass(), Vector3(10, 0, 0));
  // Off the centre of mass a force also turns the body; relative forces follow its axes.
  rb->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  // A transform write reaches the body's own pose only at a sync or a step. Without this the body
  // could still have its old axes when the relative force is added.
  Physics::SyncTransforms();
  rb->SetVelocity(Vector3::zero());
  rb->SetAngularVelocity(Vector3::zero());
  // After the quarter turn about y the body's own z axis points along world x, so this push shows
  // up as velocity.x = 1. The next one is given in world axes and supplies velocity.z.
  rb->AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
  rb->AddForceAtPosition({0, 0, 1}, rb->worldCenterOfMass() + Vector3(1, 0, 0), ForceMode::VelocityChange);
  Step();
  EXPECT_NEAR(rb->velocity().x, 1, 1e-4f);
  EXPECT_NEAR(rb->velocity().z, 1, 1e-4f);
  EXPECT_NEAR(rb->angularVelocity().y, -1, 1e-4f);  // (1, 0, 0) x (0, 0, 1)
}

TEST_F(BodyTest, DragScalesVelocityAfterEveryStep) {
  Rigidbody* rb = Floating(Ball("Ball", {0, 0, 0}, 0.5f));
  rb->drag = 1;
  rb->angularDrag = 2;
  rb->SetVelocity({10, 0, 0});
  rb->SetAngularVelocity({0, 5, 0});
  Step(50);
  // Each step divides the velocity by 1 + drag x 0.02. Fifty steps leave 10 / 2.69 = 3.72 of the
  // speed and 5 / 7.11 = 0.70 of the spin.
  EXPECT_NEAR(rb->velocity().x, 10 / std::pow(1.02f, 50.0f), 1e-3f);
  EXPECT_NEAR(rb->angularVelocity().y, 5 / std::pow(1.04f, 50.0f), 1e-3f);
  rb->drag = 0;
  const float before = rb->velocity().x;
  Step(10);
  EXPECT_FLOAT_EQ(rb->velocity().x, before);
}

TEST_F(BodyTest, MaterialsSetSlidingFrictionAndBounceAsTheAverageOfBothSides) {
  struct Case {
    float groundFriction, boxFriction;
    float slid;  // v^2 / (2 g mu) with mu the average; no friction: 5 m/s for 1.5 s
  };
  // The distances come to 7.5, 2.12 and 4.25. With mu = 0.3 the box would stop only after 5 /
  // (9.81 x 0.3) = 1.7 s, so at 1.5 s it has covered about 4.19 of its 4.25, well inside the 15
  // percent allowed below.
  const Case cases[] = {{0, 0, 7.5f}, {0.6f, 0.6f, 25 / (2 * 9.81f * 0.6f)}, {0, 0.6f, 25 / (2 * 9.81f * 0.3f)}};
  std::vector<Rigidbody*> boxes;
  float z = 0;
  for (const Case& c : cases) {
    Box("Ground", {0, -0.5f, z}, {40, 1, 2})->material.dynamicFriction = c.groundFriction;
    BoxCollider* box = Box("Box", {0, 0.5f, z}, {1, 1, 1});
    box->material.dynamicFriction = c.boxFriction;
    boxes.push_back(box->gameObject()->AddComponent<Rigidbody>());
    boxes.back()->SetVelocity({5, 0, 0});
    z += 5;
  }
  struct Bounce {
    float bounciness;
    float lowest, highest;  // of the top of the first rebound
  };
  const Bounce bounces[] = {{1, 2.5f, 3.1f}, {0, 0, 0.53f}};
  std::vector<Rigidbody*> balls;
  for (const Bounce& b : bounces) {
    Box("Floor", {0, -0.5f, z}, {2, 1, 2})->material.bounciness = b.bounciness;
    SphereCollider* ball = Ball("Ball", {0, 3, z}, 0.5f);
    ball->material.bounciness = b.bounciness;
    balls.push_back(ball->gameObject()->AddComponent<Rigidbody>());
    balls.back()->angularDrag = 0;
    z += 5;
  }
  std::vector<float> highest(balls.size(), 0);
  std::vector<bool> landed(balls.size(), false);
  // 75 steps are 1.5 s. The ball drops 2.5 to touch the floor, which takes about 0.71 s, and a
  // full rebound needs as long again, so its top at about 1.43 s is still caught.
  for (int step = 0; step < 75; ++step) {
    Step();
    for (size_t i = 0; i < balls.size(); ++i) {
      const float y = balls[i]->transform()->position().y;
      if (y < 0.51f) landed[i] = true;
      // Heights count only after landing; otherwise the start at y = 3 would be taken for the
      // rebound.
      if (landed[i]) highest[i] = std::max(highest[i], y);
    }
  }
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(boxes[i]->transform()->position().x, cases[i].slid, 0.15f * cases[i].slid);
  }
  for (size_t i = 0; i < balls.size(); ++i) {
    SCOPED_TRACE(bounces[i].bounciness);
    EXPECT_GE(highest[i], bounces[i].lowest);
    EXPECT_LE(highest[i], bounces[i].highest);
  }
}

TEST_F(BodyTest, FrozenAxesDoNotMoveAndKinematicBodiesIgnoreForces) {
  Rigidbody* frozen = Floating(Box("Frozen", {0, 0, 0}, {1, 1, 1}));
  // Gravity is switched back on so that the frozen y axis has to withstand it as well as the
  // upward push of 5. Along the free x axis, 10 steps at speed 1 give 0.2.
  frozen->useGravity = true;
  frozen->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
  frozen->AddForce({1, 5, 0}, ForceMode::VelocityChange);
  frozen->AddTorque({3, 3, 3}, ForceMode::VelocityChange);
  Rigidbody* kinematic = Floating(Box("Kinematic", {5, 0, 0}, {1, 1, 1}));
  kinematic->isKinematic = true;
  kinematic->AddForce({0, 10, 0}, ForceMode::VelocityChange);
  Step(10);
  EXPECT_NEAR(frozen->transform()->position().x, 0.2f, 1e-4f);
  EXPECT_EQ(frozen->transform()->position().y, 0);
  EXPECT_EQ(frozen->transform()->rotation(), Quaternion::identity());
  EXPECT_EQ(kinematic->transform()->position(), Vector3(5, 0, 0));
  // MovePosition is carried out by the next step, which must bring the kinematic body exactly to
  // the target.
  kinematic->MovePosition({5, 1, 0});
  Step();
  EXPECT_EQ(kinematic->transform()->position(), Vector3(5, 1, 0));
}

TEST_F(BodyTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
  Rigidbody* rb = Floating(Box("Crate", {0, 0, 0}, {1, 1, 1}));
  rb->SetVelocity({1, 0, 0});
  Step();
  rb->transform()->SetPosition({10, 2, 0});
  EXPECT_NEAR(rb->position().x, 0.02f, 1e-5f);  // the simulation's view until it takes the write in
  Physics::SyncTransforms();
  EXPECT_EQ(rb->position(), Vector3(10, 2, 0));
  Step();
  // The step starts from the new place and adds 1 x 0.02, which shows that the velocity outlived
  // the teleport.
  EXPECT_NEAR(rb->transform()->position().x, 10.02f, 1e-4f);
  EXPECT_NEAR(rb->transform()->position().y, 2, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
  // rfind with position 0 tests for a prefix, so the digits after "10.0" are left open.
  EXPECT_EQ(DescribeBody(*rb).rfind("position (10.0", 0), 0u) << DescribeBody(*rb);
}

// A pile of mixed bodies falling on each other and on a step.
std::vector<float> RunPile() {
  World& w = World::Get();
  auto add = [](const std::string& name, Vector3 p) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(p);
    return go;
  };
  add("Ground", {0, -0.5f, 0})->AddComponent<BoxCollider>()->size = {30, 1, 30};
  add("Step", {1, 0.25f, 0})->AddComponent<BoxCollider>()->size = {2, 0.5f, 2};
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 24; ++i) {
    // Everything is derived from i, with no random input, so both runs start alike. x stays
    // between -0.6 and 0.6, and the bodies start 0.9 apart in height, up to 21.7.
    GameObject* go = add("Body" + std::to_string(i), {0.3f * (i % 5) - 0.6f, 1.0f + 0.9f * i, 0.2f * (i % 3)});
    go->transform()->SetRotation(Quaternion::Euler(10.0f * i, 7.0f * i, 0));
    if (i % 3 == 0) go->AddComponent<SphereCollider>()->radius = 0.4f;
    else if (i % 3 == 1) go->AddComponent<BoxCollider>()->size = {0.8f, 0.5f, 0.6f};
    else go->AddComponent<CapsuleCollider>()->direction = i % 2 ? 0 : 2;
    bodies.push_back(go->AddComponent<Rigidbody>());
  }
  w.RunFor(2.0);
  std::vector<float> out;
  for (Rigidbody* rb : bodies) {
    const Vector3 p = rb->transform()->position();
    const Quaternion q = rb->transform()->rotation();
    // Seven floats per body, position first; the caller relies on this stride and order to find
    // each x.
    out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
  }
  return out;
}

TEST_F(BodyTest, TheSameRunTwiceGivesTheSamePositions) {
  const std::vector<float> first = RunPile();
  World::Reset();
  const std::vector<float> second = RunPile();
  // Must stop the test on a mismatch, since memcmp below reads first.size() floats from both
  // vectors.
  ASSERT_EQ(first.size(), second.size());
  // Compares bits, not values: even the smallest rounding difference between the runs fails.
  EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
  float spread = 0;  // the pile really toppled: the bodies interacted
  // Every body starts with |x| at most 0.6 and gravity does not act along x, so a value above 0.7
  // has to come from contacts.
  for (size_t i = 0; i < first.size(); i += 7) spread = std::max(spread, std::fabs(first[i]));
  EXPECT_GT(spread, 0.7f);
}

}  // namespace
