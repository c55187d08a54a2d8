// Root motion, the walk cycle of the feet, target matching and damped
// parameters: how the animator moves a character.
#include <gtest/gtest.h>
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "tests/platform/animator_fixture.h"

namespace animator_test {
namespace {

// Takes root motion over from the animator, as a game component may.
class MoveHandler : public Component {
 public:
  static void Describe(TypeBuilder<MoveHandler>& t) { t.Method("OnAnimatorMove", &MoveHandler::OnAnimatorMove); }
  Vector3 seen;
  void OnAnimatorMove() { seen += GetComponent<Animator>()->deltaPosition(); }
};

// Calls MatchTarget every frame while the vault plays, as cover does.
class Vaulter : public Component {
 public:
  static void Describe(TypeBuilder<Vaulter>&) {}
  Vector3 target;
  MatchTargetWeightMask mask;
  void Update() override {
    auto* a = GetComponent<Animator>();
    if (a->GetCurrentAnimatorStateInfo(0).IsName("JumpOverCover")) {
      a->MatchTarget(target, Quaternion::LookRotation(Vector3::back()), AvatarTarget::Root, mask, 0.3f, 0.5f);
    }
  }
};

class MotionTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    TypeRegistry::Register<MoveHandler>("MoveHandler");
    TypeRegistry::Register<Vaulter>("Vaulter");
  }
};

TEST_F(MotionTest, RootMotionMovesTheCharacterAtTheSpeedOfItsStateScaledByPlaybackSpeed) {
  struct Case {
    const char* state;
    float speedParam, h, playback;
    Vector3 perSecond;  // in the character's own axes
  };
  const Case cases[] = {
      {"Locomotion", 0, 0, 1, {0, 0, 0}},      {"Locomotion", 0.15f, 0, 1, {0, 0, 0.9f}},
      {"Locomotion", 0.575f, 0, 1, {0, 0, 1.95f}}, {"Locomotion", 1, 0, 1, {0, 0, 3}},
      {"Locomotion", 2, 0, 1, {0, 0, 6}},      {"Locomotion", 5, 0, 1, {0, 0, 6}},  // flat past the last point
      {"Locomotion", 1, 0, 0.5f, {0, 0, 1.5f}}, {"Locomotion", 2, 0, 0, {0, 0, 0}},
      {"Locomotion", 2, 0, -1, {0, 0, 0}},     {"Locomotion", 2, 0, Mathf::Infinity, {0, 0, 0}},
      {"CoverSlide", 0, -1, 1, {-1.5f, 0, 0}}, {"Fly", 2, 1, 1, {0, 0, 0}},  // a state without root motion
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " Speed " + std::to_string(c.speedParam) + " playback " +
                 std::to_string(c.playback));
    Animator* a = Hero();
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // facing +x, its right is -z
    a->SetFloat("Speed", c.speedParam);
    a->SetFloat("H", c.h);
    a->SetBool("Fly", std::string(c.state) == "Fly");
    a->Play(c.state);
    a->speed = c.playback;
    Frames(60);
    const Vector3 expected = Vector3(10, 0, 0) + a->transform()->rotation() * c.perSecond;
    EXPECT_NEAR(Vector3::Distance(a->transform()->position(), expected), 0, 1e-3)
        << ToString(a->transform()->position());
    EXPECT_NEAR(a->velocity().Magnitude(), c.perSecond.Magnitude(), 1e-4);
    World::Get().DestroyImmediate(a->gameObject());
  }
}

TEST_F(MotionTest, ABodyIsDrivenThroughItsVelocityUnlessAComponentHandlesTheMove) {
  Animator* walker = Hero();
  auto* body = walker->gameObject()->AddComponent<Rigidbody>();
  body->useGravity = false;
  walker->SetFloat("Speed", 1);
  Animator* frozen = Hero();
  frozen->gameObject()->AddComponent<Rigidbody>()->useGravity = false;
  frozen->SetFloat("Speed", 1);
  frozen->speed = 0;  // as cover freezes the character at a dead end
  Animator* handled = Hero();
  auto* handler = handled->gameObject()->AddComponent<MoveHandler>();
  handled->SetFloat("Speed", 1);
  Frames(61);  // the velocity set at the end of a frame moves the body in the next
  EXPECT_NEAR(walker->transform()->position().z, 3, 0.06);
  EXPECT_NEAR(body->velocity().z, 3, 1e-4);
  EXPECT_EQ(frozen->transform()->position(), Vector3::zero());
  EXPECT_EQ(handled->transform()->position(), Vector3::zero());
  EXPECT_NEAR(handler->seen.z, 3 * 61 / 60.0f, 1e-3);

  // A jump's vertical speed is the body's own; the animation only drives it across the ground.
  body->SetVelocity({0, 4, 0});
  Frames(1);
  EXPECT_NEAR(body->velocity().y, 4, 1e-4);
  EXPECT_NEAR(body->velocity().z, 3, 1e-4);

  // A disabled animator (a goal marker that the level switched off) moves nothing.
  Component* byName = walker->gameObject()->GetComponent(*TypeRegistry::Get().Find("Animator"));
  ASSERT_EQ(byName, walker);
  byName->SetEnabled(false);
  body->SetVelocity(Vector3::zero());
  const float time = walker->GetCurrentAnimatorStateInfo(0).normalizedTime;
  Frames(30);
  EXPECT_NEAR(walker->transform()->position().z, 3, 0.1);
  EXPECT_EQ(walker->GetCurrentAnimatorStateInfo(0).normalizedTime, time);
}

TEST_F(MotionTest, AnAirborneStateDrivesABodysHeightTooWhereAGroundStateLeavesItToGravity) {
  struct Case {
    const char* state;
    Vector3 velocity;  // world velocity after one frame
    float rise;        // height gained over the next second
  };
  // Turned a quarter right, so the character's forward is the world's +x.
  const Case cases[] = {{"Locomotion", {3, 4, 0}, 4}, {"Hover", {2, 1, 0}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Animator* a = Hero();
    a->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* body = a->gameObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    a->SetFloat("Speed", 1);
    a->Play(c.state);
    body->SetVelocity({0, 4, 0});
    Frames(2);  // one fixed step, then the animation step
    EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-4);
    EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-4);
    EXPECT_NEAR(body->velocity().z, c.velocity.z, 1e-4);
    const float height = a->transform()->position().y;
    Frames(60);
    EXPECT_NEAR(a->transform()->position().y - height, c.rise, 0.02);
    World::Get().DestroyImmediate(a->gameObject());
  }
}

TEST_F(MotionTest, TransitionsBlendTheSpeedsOfTheirTwoStates) {
  Animator* a = Hero();
  a->SetFloat("Speed", 2);  // 6 units a second
  Frames(1);
  a->SetBool("Fly", true);  // a quarter of a second into a state that leaves the body alone
  Frames(1);
  ASSERT_TRUE(a->IsInTransition(0));
  Frames(7);  // 7 of its 15 frames
  EXPECT_NEAR(a->velocity().z, 6 * (1 - 7 / 15.0f), 0.01);
  Frames(8);
  EXPECT_EQ(a->velocity(), Vector3::zero());
}

TEST_F(MotionTest, FeetRiseAndFallWithTheWalkCycleOneAfterTheOther) {
  Animator* a = Hero();
  Transform* left = Bone(a, "Body/Hips/LeftFoot");
  Transform* right = Bone(a, "Body/Hips/RightFoot");
  auto height = [&](Transform* foot) { return foot->position().y - a->transform()->position().y; };
  Frames(5);
  EXPECT_FLOAT_EQ(height(left), 0.08f);  // standing: both at rest
  EXPECT_FLOAT_EQ(height(right), 0.08f);

  a->SetFloat("Speed", 1);  // 3 units a second over a cycle of 1.5: two cycles a second
  float highest = 0;
  int lifts = 0;
  bool up = false;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    const float l = height(left), r = height(right);
    highest = std::max(highest, l);
    EXPECT_TRUE(l <= 0.08f + 1e-5f || r <= 0.08f + 1e-5f) << "both feet up at frame " << i;
    if (!up && l > 0.18f) ++lifts;
    up = l > 0.18f;
  }
  EXPECT_NEAR(highest, 0.28f, 0.005f);
  EXPECT_EQ(lifts, 2);
  EXPECT_NEAR(a->velocity().Magnitude(), 3, 1e-4);  // what footsteps compare with their threshold
}

TEST_F(MotionTest, TargetMatchingReachesItsTargetAtTheEndOfTheWindowEvenWithoutACollider) {
  struct Case {
    const char* name;
    Vector3 weights;
    Vector3 expected;  // where the root is when the window ends
  };
  const Vector3 target(2, 1.2f, 3);
  const Case cases[] = {
      {"all axes", {1, 1, 1}, target},
      {"across the ground only", {1, 0, 1}, {2, -1, 3}},  // y is left to gravity: see below
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animator* a = Hero();
    auto* body = a->gameObject()->AddComponent<Rigidbody>();  // with gravity
    a->gameObject()->AddComponent<CapsuleCollider>()->SetEnabled(false);  // off during the vault
    auto* vaulter = a->gameObject()->AddComponent<Vaulter>();
    vaulter->target = target;
    vaulter->mask = MatchTargetWeightMask(c.weights, 1);
    a->Play("JumpOverCover");
    Frames(17);  // 0.283: before the window
    EXPECT_FALSE(a->transform()->position().x > 0);
    EXPECT_TRUE(a->isMatchingTarget());
    Frames(7);  // 0.4: on the way
    const Vector3 midway = a->transform()->position();
    EXPECT_GT(midway.x, 0.5f);
    EXPECT_LT(midway.x, 1.5f);
    Frames(6);  // 0.5: the end of the window
    const Vector3 end = a->transform()->position();
    EXPECT_NEAR(end.x, c.expected.x, 1e-4);
    EXPECT_NEAR(end.z, c.expected.z, 1e-4);
    if (c.weights.y == 1) {
      EXPECT_NEAR(end.y, target.y, 1e-4);
    } else {
      EXPECT_LT(end.y, -0.3f);  // it fell meanwhile
    }
    EXPECT_EQ(a->transform()->rotation(), Quaternion::LookRotation(Vector3::back()));
    EXPECT_FALSE(a->isMatchingTarget());
    // Called again after its window, the match does nothing: the body is free.
    body->SetVelocity({1, 0, 0});
    Frames(2);
    EXPECT_GT(a->transform()->position().x, end.x);
    World::Get().DestroyImmediate(a->gameObject());
  }
}

TEST_F(MotionTest, DampedFloatsEaseTowardTheirTargetWithoutOvershoot) {
  Animator* a = Hero();
  const float dt = 1 / 60.0f;
  std::vector<float> values;
  for (int i = 0; i < 30; ++i) {
    a->SetFloat("Speed", 1, 0.1f, dt);
    values.push_back(a->GetFloat("Speed"));
  }
  EXPECT_GT(values[0], 0);
  EXPECT_LT(values[0], 0.1f);
  EXPECT_NEAR(values[5], 0.594f, 0.03f);  // a critically damped spring one damping time in
  EXPECT_GT(values[29], 0.99f);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_LE(values.back(), 1.0f);

  a->SetFloat("Speed", 2, 0.1f, 0);  // no time passed: no change
  EXPECT_EQ(a->GetFloat("Speed"), values.back());
  a->SetFloat("Speed", 0.5f, 0, dt);  // no damping: at once
  EXPECT_EQ(a->GetFloat("Speed"), 0.5f);
  a->SetFloat("Speed", std::nanf(""), 0.1f, dt);
  a->SetFloat("Speed", Mathf::Infinity);
  EXPECT_EQ(a->GetFloat("Speed"), 0.5f);
  EXPECT_EQ(log.Count("parameter 'Speed' keeps its value"), 1u);
}

}  // namespace
}  // namespace animator_test
