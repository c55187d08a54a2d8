// Character controllers: standing, sliding along walls, steps.
#include <gtest/gtest.h>
#include <cmath>
#include "tests/platform/physics_fixture.h"

using namespace engine;

namespace {

// Walks its controller at `speed` every frame, as game code does.
class Walker : public Component {
 public:
  static void Describe(TypeBuilder<Walker>&) {}
  Vector3 speed;
  bool grounded = false;
  void Update() override { grounded = GetComponent<CharacterController>()->SimpleMove(speed); }
};

class ControllerTest : public physics_test::PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    TypeRegistry::Register<Walker>("Walker");
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
  }
  // A controller of height 2 and radius 0.5 standing at `feet`.
  CharacterController* Character(Vector3 feet) {
    GameObject* go = Object("Player", feet + Vector3(0, 1, 0));
    return go->AddComponent<CharacterController>();
  }
  static Walker* Walk(CharacterController* cc, Vector3 speed) {
    Walker* w = cc->gameObject()->AddComponent<Walker>();
    w->speed = speed;
    return w;
  }
  static constexpr float kStandingY = 1 + 0.08f;  // half the height plus the skin width
};

TEST_F(ControllerTest, FallsToTheGroundAndStandsOnIt) {
  CharacterController* cc = Character({0, 3, 0});
  Walker* walker = Walk(cc, Vector3::zero());
  Frames(2);
  EXPECT_FALSE(walker->grounded);
  EXPECT_LT(cc->velocity().y, 0);
  Seconds(1.5);
  EXPECT_TRUE(walker->grounded);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
  EXPECT_NEAR(cc->transform()->position().y, kStandingY, 0.005f);
  EXPECT_NEAR(cc->velocity().Magnitude(), 0, 0.05f);
  EXPECT_EQ(cc->Move({0, 0.5f, 0}), CollisionFlags::None);  // jumps clear
  EXPECT_FALSE(cc->isGrounded());
  const Vector3 before = cc->transform()->position();
  for (const Vector3 bad : {Vector3(NAN, 0, 0), Vector3(0, -INFINITY, 0)}) {
    EXPECT_EQ(cc->Move(bad), CollisionFlags::None);  // not a move: it stays put
    EXPECT_EQ(cc->transform()->position(), before);
  }
}

TEST_F(ControllerTest, SlidesAlongAWallItWalksInto) {
  Box("Wall", {2, 1, 0}, {1, 2, 40});  // its face at x = 1.5
  CharacterController* cc = Character({0, 0.08f, 0});
  Walker* walker = Walk(cc, {3, 0, 3});
  Seconds(1);
  const Vector3 p = cc->transform()->position();
  EXPECT_NEAR(p.x, 1.5f - 0.5f - 0.08f, 0.01f);  // kept a skin width off the wall
  EXPECT_NEAR(p.z, 3, 0.06f);                    // the part along the wall is kept
  EXPECT_TRUE(HasAny(cc->collisionFlags(), CollisionFlags::Sides));
  EXPECT_TRUE(walker->grounded);
  EXPECT_NEAR(p.y, kStandingY, 0.005f);
  EXPECT_NEAR(cc->velocity().x, 0, 0.05f);
  EXPECT_NEAR(cc->velocity().z, 3, 0.05f);
}

TEST_F(ControllerTest, ClimbsStepsUpToItsStepOffsetAndNoHigher) {
  struct Case {
    float height;
    bool climbs;
  };
  const Case cases[] = {{0.2f, true}, {0.5f, false}};
  float z = 0;
  for (const Case& c : cases) {
    Box("Step", {3, c.height / 2, z}, {2, c.height, 2});
    Walk(Character({0, 0.08f, z}), {2, 0, 0});
    z += 10;
  }
  Seconds(2);
  z = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    CharacterController* cc = nullptr;
    for (CharacterController* found : FindObjectsOfType<CharacterController>()) {
      if (std::abs(found->transform()->position().z - z) < 1) cc = found;
    }
    ASSERT_NE(cc, nullptr);
    const Vector3 p = cc->transform()->position();
    if (c.climbs) {
      EXPECT_NEAR(p.y, c.height + kStandingY, 0.01f);
      EXPECT_GT(p.x, 2.5f);
    } else {
      EXPECT_NEAR(p.y, kStandingY, 0.01f);
      // The round bottom (grown by the skin) meets the step's edge, 0.08 below its centre.
      EXPECT_NEAR(p.x, 2 - std::sqrt(0.58f * 0.58f - 0.08f * 0.08f), 0.01f);
    }
    EXPECT_TRUE(cc->isGrounded());
    z += 10;
  }
}

}  // namespace
