/*
 * Pins down the conventions and edge cases of the math types: quaternions, vectors, scalar
 * helpers, text output and bounds. Most tests walk a table of cases and print the failing input.
 * Rotations are compared by their effect or by the angle between them, since one rotation can have
 * several Euler triples and two quaternions of opposite sign. The axes are left-handed, and Euler
 * angles are in degrees. The smoothing tests feed the velocity of one call into the next, as the
 * functions keep no state themselves.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/math.h"

namespace engine {
namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  // Compares by distance, not per component. A NaN in the actual value makes the comparison false,
  // so it is reported as a failure.
  if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ToString(actual) << " is not near " << ToString(expected);
}

::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected) {
  // The angle is in degrees and is the same for q and -q, so the sign of the quaternion does not
  // matter here.
  if (Quaternion::Angle(actual, expected) < 1e-2f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ToString(actual) << " is not the rotation " << ToString(expected);
}

// --- Rotations ---

struct EulerCase {
  Vector3 euler, input, expected;
};

TEST(Rotation, EulerRotatesVectorsInEngineConventions) {
  const std::vector<EulerCase> cases = {
      {{0, 90, 0}, Vector3::forward(), Vector3::right()},
      {{0, 180, 0}, Vector3::forward(), Vector3::back()},
      {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
      {{90, 0, 0}, Vector3::forward(), Vector3::down()},
      {{0, 0, 90}, Vector3::right(), Vector3::up()},
      // Order: z first, then x, then y.
      {{0, 90, 90}, Vector3::up(), Vector3::forward()},
      {{90, 0, 90}, Vector3::right(), Vector3::forward()},
      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
  };
  // Traced for (0, 90, 90) on up: the z turn takes up to left, the x turn is zero, and the y turn
  // takes left to forward. Turning about y first would leave up unchanged and end at left.
  for (const auto& c : cases) {
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected)) << "Euler" << ToString(c.euler);
  }
  EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right()));
  // A zero axis names no direction to turn about, so the result is the identity and not NaN.
  EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::zero()), Quaternion::identity());
}

TEST(Rotation, EulerRoundTripsThroughEulerAngles) {
  struct Case {
    Vector3 in, out;
  };
  const std::vector<Case> cases = {
      {{10, 20, 30}, {10, 20, 30}},      {{-30, 200, 45}, {330, 200, 45}}, {{89, -10, 10}, {89, 350, 10}},
      {{0, 0, 0}, {0, 0, 0}},            {{45, 359.5f, 180}, {45, 359.5f, 180}},
      {{-1e-4f, 720, -90}, {360 - 1e-4f, 0, 270}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::Euler(c.in);
    // In a quaternion product the rightmost factor acts first, so this spells out z, then x, then
    // y, independently of Euler().
    EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(c.in.y, Vector3::up()) *
                                    Quaternion::AngleAxis(c.in.x, Vector3::right()) *
                                    Quaternion::AngleAxis(c.in.z, Vector3::forward())));
    const Vector3 e = q.EulerAngles();
    // The angles come back in [0, 360): -30 is returned as 330, and 720 as 0.
    for (float angle : {e.x, e.y, e.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
    // Compared as a wrapped difference, so that 359.9999 and 0 count as neighbours.
    EXPECT_NEAR(Mathf::DeltaAngle(e.x, c.out.x), 0, 1e-3) << ToString(c.in) << " gave " << ToString(e);
    EXPECT_NEAR(Mathf::DeltaAngle(e.y, c.out.y), 0, 1e-3) << ToString(c.in) << " gave " << ToString(e);
    EXPECT_NEAR(Mathf::DeltaAngle(e.z, c.out.z), 0, 1e-3) << ToString(c.in) << " gave " << ToString(e);
  }
}

TEST(Rotation, DegenerateEulerAnglesStillRebuildTheRotation) {
  // Straight up/down loses one angle, and pitches past 90 come back as other triples.
  for (const Vector3 e : {Vector3(90, 30, 20), Vector3(-90, 30, 20), Vector3(120, 10, 0), Vector3(89.999f, 5, 40)}) {
    const Quaternion q = Quaternion::Euler(e);
    // The rebuilt rotation is compared, not the angles. A pitch of 120 with yaw 10, for instance,
    // is the same rotation as (60, 190, 180).
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q)) << ToString(e);
  }
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUp) {
  struct Case {
    Vector3 forward, up;
  };
  const std::vector<Case> cases = {
      {Vector3::forward(), Vector3::up()}, {Vector3::right(), Vector3::up()},   {{1, 1, 1}, Vector3::up()},
      {Vector3::back(), {0, 1, 1}},        {{1, 0, 1}, {0.3f, 1, 0}},          {{0, -2, 5}, Vector3::right()},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
    EXPECT_TRUE(Near(q * Vector3::forward(), c.forward.Normalized())) << ToString(c.forward);
    // Forward is kept exactly and up only as far as it can be: its part along forward is removed
    // first. For back with up (0, 1, 1) that leaves (0, 1, 0).
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3::ProjectOnPlane(c.up, c.forward).Normalized()))
        << ToString(c.forward);
  }
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0)));
  // With no direction to look in, the result is the identity.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity()));
}

TEST(Rotation, LookRotationAlongUpIsStillAValidRotation) {
  for (const Vector3 f : {Vector3::up(), Vector3::down(), Vector3(0, 3, 0)}) {
    const Quaternion q = Quaternion::LookRotation(f, Vector3::up());
    // With forward parallel to up, the projected up is zero and the roll is undetermined. The test
    // therefore asks only for a unit quaternion that points the right way, not for a particular
    // up.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * Vector3::forward(), f.Normalized()));
  }
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::left(), Vector3::zero()) * Vector3::forward(), Vector3::left()));
}

TEST(Rotation, SlerpTakesTheShortPathAndClampsT) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  const Quaternion flippedB(-b.x, -b.y, -b.z, -b.w);  // same rotation, other hemisphere
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  // Without the sign correction, the path to flippedB would be the 270 degree way round and its
  // middle would be a yaw of -135 instead of 45.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, flippedB, 0.5f), Quaternion::Euler(0, 45, 0)));
  // t is held to 0..1, so 3 gives b and -1 gives a.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, -1.0f), a));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, flippedB, 0.5f), Quaternion::Euler(0, 45, 0)));
  // The step is in degrees: 30 of the 90 are turned. A step of 500 exceeds the distance and stops
  // at b.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500), b));
}

TEST(Rotation, AngleBetweenRotations) {
  const Quaternion q = Quaternion::Euler(10, 20, 30);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3);
  // The angle is the smaller of the two ways round, 360 - 270 = 90, so results stay within 0 to
  // 180.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90, 1e-3);
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 180, 0)), 180, 1e-3);
  EXPECT_NEAR(Quaternion::Angle(q, q), 0, 1e-3);
  EXPECT_NEAR(Quaternion::Angle(q, Quaternion(-q.x, -q.y, -q.z, -q.w)), 0, 1e-3);
  // The cosine of half this angle is about 1 - 9.5e-8, less than two float steps below 1. An arc
  // cosine of a float dot product would be too coarse for the tolerance.
  EXPECT_NEAR(Quaternion::Angle(q, q * Quaternion::AngleAxis(0.05f, Vector3::right())), 0.05, 1e-3);
}

TEST(Rotation, FromToRotationTurnsOneDirectionOntoAnother) {
  struct Case {
    Vector3 from, to;
  };
  const std::vector<Case> cases = {
      {Vector3::forward(), Vector3::right()}, {Vector3::up(), {1, 2, 3}},      {{2, 0, 0}, {2, 0, 0}},
      // Opposite directions have no unique axis.
      {Vector3::forward(), Vector3::back()},  {Vector3::up(), Vector3::down()}, {Vector3::right(), {-5, 0, 0}},
      {{1, 1, 0}, {-1, -1, 0}},
  };
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    // Lengths do not matter, only directions. For opposite directions any perpendicular axis will
    // do, so the test checks where the vector lands and not which axis was used.
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << ToString(c.from) << " -> " << ToString(c.to);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

// --- Vectors ---

TEST(Vector, AnglesAreUnsignedUnlessAnAxisGivesTheSign) {
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90, 1e-4);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::back()), 180, 1e-4);
  EXPECT_NEAR(Vector3::Angle({1, 2, 3}, {2, 4, 6}), 0, 1e-3);
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0);
  // A vector this short is treated as having no direction, and the angle is 0 as for the zero
  // vector.
  EXPECT_EQ(Vector3::Angle(Vector3::up(), {0, 1e-9f, 0}), 0);
  // The sign is positive when the turn about the axis goes the way of a positive AngleAxis, here
  // from forward to right about up.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90, 1e-4);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90, 1e-4);
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward()));
}

TEST(Vector, NormalizedAndEquality) {
  EXPECT_TRUE(Near(Vector3(0, 3, 4).Normalized(), {0, 0.6f, 0.8f}));
  // Below a small length Normalized returns zero instead of dividing by it.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero());
  EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::zero());
  // Equality is approximate: a difference of about 1e-6 is equal, one of 0.001 is not.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 1e-6f, 2, 3));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1.001f, 2, 3));
  // Ray normalizes the direction it is given.
  EXPECT_EQ(Ray({0, 0, 0}, {0, 0, 5}).direction, Vector3::forward());
}

TEST(Vector, SlerpAndRotateTowardsTurnDirectionAndLength) {
  const float h = std::sqrt(0.5f);
  // Direction and length are interpolated separately: 45 degrees between the two, with length (1 +
  // 2) / 2 = 1.5.
  EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward(), Vector3::right() * 2, 0.5f), Vector3(h, 0, h) * 1.5f));
  const Vector3 halfway = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
  EXPECT_NEAR(halfway.Magnitude(), 1, 1e-4);
  // Between opposite vectors the plane of the turn is arbitrary, so only the unit length and the
  // right angle to the start are checked.
  EXPECT_NEAR(Vector3::Dot(halfway, Vector3::forward()), 0, 1e-4);
  // The angle limit is in radians, unlike the quaternion version, and the last argument limits the
  // change in length: 1 may grow by 1 towards 3, giving 2.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right() * 3, Mathf::PI / 4, 1),
                   Vector3(h, 0, h) * 2));
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward(), Vector3::right(), 10, 0), Vector3::right()));
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 10), {0, 3, 4}));
  // The target is 5 away, so a step of 1 covers a fifth of each component.
  EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 1), {0, 0.6f, 0.8f}));
}

TEST(Vector, SmoothDampConvergesWithoutPassingTheTarget) {
  const Vector3 start(0, 0, 0), target(3, -4, 12);
  Vector3 pos = start, velocity;
  for (int i = 0; i < 600; ++i) {
    pos = Vector3::SmoothDamp(pos, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    // The product turns negative once pos lies beyond the plane through the target at right angles
    // to the path, which would be an overshoot.
    ASSERT_GE(Vector3::Dot(target - pos, target - start), 0.0f) << "step " << i;
  }
  EXPECT_TRUE(Near(pos, target, 1e-3f));
}

// --- Mathf ---

TEST(Mathf, AnglesWrapTheShortWay) {
  struct Case {
    float current, target, delta;
  };
  const std::vector<Case> cases = {
      {0, 190, -170}, {0, 180, 180}, {180, 0, 180}, {350, 10, 20}, {10, 350, -20},
      {0, -180, 180}, {0, 540, 180}, {720, 5, 5},   {-170, 170, -20},
  };
  // Differences lie in (-180, 180]: 0 to 190 is -170, and half a turn is reported as +180 even
  // when the target is given as -180.
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4) << c.current << " -> " << c.target;
  }
  // The short way from 350 to 10 is +20, so half of it gives 360. The result is not wrapped, and t
  // is clamped: 4 gives 370.
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4);
  EXPECT_NEAR(Mathf::LerpAngle(350, 10, 4), 370, 1e-4);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4);
  // When the step covers the remaining 20 degrees, the target is returned as given, 10 and not
  // 370.
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4);
}

TEST(Mathf, RepeatWrapsNegativesIntoRange) {
  struct Case {
    float t, length, expected;
  };
  const std::vector<Case> cases = {
      {-1, 3, 2}, {-3, 3, 0}, {7, 3, 1}, {-0.5f, 360, 359.5f}, {2.5f, 1, 0.5f}, {5, 0, 0}, {5, -2, 0},
  };
  // The result takes the sign of the length, unlike fmod: -1 in a length of 3 gives 2. A length of
  // zero or less gives 0.
  for (const auto& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.expected, 1e-4) << c.t << " mod " << c.length;
  }
  // A tiny negative must not round up to the length itself.
  EXPECT_LT(Mathf::Repeat(-1e-8f, 360), 360.0f);
  // The value climbs to 2 and comes back: 3.5 is 1.5 past the top, which leaves 0.5.
  EXPECT_NEAR(Mathf::PingPong(3.5f, 2), 0.5f, 1e-5);
}

TEST(Mathf, RoundingToInt) {
  struct Case {
    float f;
    int round, floor, ceil;
  };
  const std::vector<Case> cases = {
      {0.5f, 0, 0, 1},   {1.5f, 2, 1, 2},    {2.5f, 2, 2, 3},    {-0.5f, 0, -1, 0},
      {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4f, 2, 2, 3},  {-2.6f, -3, -3, -2}, {7, 7, 7, 7},
  };
  for (const auto& c : cases) {
    // Halves go to the even neighbour, so 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2 again.
    EXPECT_EQ(Mathf::RoundToInt(c.f), c.round) << c.f;
    EXPECT_EQ(Mathf::FloorToInt(c.f), c.floor) << c.f;
    EXPECT_EQ(Mathf::CeilToInt(c.f), c.ceil) << c.f;
  }
  // Out of range saturates instead of being undefined.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  // NaN has no nearest integer and gives 0.
  EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, ClampingLerpsAndSign) {
  EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  // Equal ends would mean a division by zero, so the answer is defined as 0.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
  EXPECT_EQ(Mathf::InverseLerp(0, 10, 15), 1);
  EXPECT_EQ(Mathf::SmoothStep(2, 4, 0.5f), 3);
  // Zero counts as positive, negative zero too, so the result is never 0.
  EXPECT_EQ(Mathf::Sign(0), 1);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1);
  EXPECT_EQ(Mathf::Sign(-2), -1);
  // As a float this is the next value above 1. Near zero the tolerance is far smaller, so 1e-40
  // passes and 1e-30 does not.
  EXPECT_TRUE(Mathf::Approximately(1, 1 + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1, 1.00001f));
  EXPECT_TRUE(Mathf::Approximately(0, 1e-40f));
  EXPECT_FALSE(Mathf::Approximately(0, 1e-30f));
}

TEST(Mathf, MoveTowardsNeverOvershoots) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  const std::vector<Case> cases = {{0, 10, 3, 3}, {0, 1, 3, 1}, {5, -5, 20, -5}, {5, -5, 4, 1}, {2, 2, 1, 2}};
  for (const auto& c : cases) {
    // maxDelta is a magnitude and the direction comes from the target: from 5 towards -5 by 4
    // gives 1, and by 20 stops at -5.
    EXPECT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected);
  }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  struct Case {
    float from, to, dt;
  };
  // The cases cover both directions and frame times from 1/60 s up to 10 s, far longer than the
  // smoothing time of 0.3.
  for (const Case c : {Case{0, 10, 1.0f / 60}, Case{10, -2, 1.0f / 60}, Case{0, 10, 0.5f}, Case{0, 10, 10}}) {
    float pos = c.from, velocity = 0;
    for (int i = 0; i < 1000; ++i) {
      const float next = Mathf::SmoothDamp(pos, c.to, velocity, 0.3f, Mathf::Infinity, c.dt);
      // Monotone towards the target and never beyond it.
      ASSERT_GE((next - pos) * (c.to - c.from), 0.0f) << "step " << i;
      // Multiplying by the direction of travel lets one check serve rising and falling cases.
      ASSERT_GE((c.to - next) * (c.to - c.from), 0.0f) << "step " << i;
      pos = next;
    }
    EXPECT_NEAR(pos, c.to, 1e-3) << c.from << " -> " << c.to << " dt " << c.dt;
  }
}

TEST(Mathf, SmoothDampEdgeCases) {
  // A fast start that would carry past the target lands on it and stops.
  float velocity = 100;
  // The velocity is zeroed as well. Left at 100, it would throw the next call past the target.
  EXPECT_EQ(Mathf::SmoothDamp(0, 1, velocity, 0.3f, Mathf::Infinity, 0.1f), 1);
  EXPECT_EQ(velocity, 0);
  // No time passing changes nothing.
  velocity = 2;
  EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, Mathf::Infinity, 0), 3);
  EXPECT_EQ(velocity, 2);
  // The speed limit holds the approach down to about maxSpeed.
  float pos = 0;
  velocity = 0;
  // This is 120 steps of 1/60 s, so 2 s at a limit of 1 gives at most about 2 units. The lower
  // bound shows that the limit slows the approach without stalling it.
  for (int i = 0; i < 120; ++i) pos = Mathf::SmoothDamp(pos, 100, velocity, 0.3f, 1.0f, 1.0f / 60);
  EXPECT_LT(pos, 2.05f);
  EXPECT_GT(pos, 1.5f);
  // The angle form goes the short way through 360.
  velocity = 0;
  // The first step must rise from 350 towards 370. Going straight to 10 would make it fall.
  EXPECT_GT(Mathf::SmoothDampAngle(350, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60), 350);
}

// --- Text and boxes ---

TEST(MathText, ShortestRoundTripText) {
  // The text is the shortest that reads back as the same float. Widening to double first would
  // show digits such as 0.001500000013.
  EXPECT_EQ(ToString(0.0015f), "0.0015");
  EXPECT_EQ(ToString(0.1f), "0.1");
  EXPECT_EQ(ToString(1.0f), "1");
  EXPECT_EQ(ToString(-3.25f), "-3.25");
  EXPECT_EQ(ToString(Vector3(1, 2.5f, 0)), "(1, 2.5, 0)");
  EXPECT_EQ(ToString(Vector2(-1, 0.25f)), "(-1, 0.25)");
  EXPECT_EQ(ToString(Quaternion::identity()), "(0, 0, 0, 1)");
}

TEST(MathBounds, EncapsulateContainsAndIntersects) {
  // The arguments are centre and full size, so this box runs from -1 to 1 on each axis.
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces count as inside
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // Only the face that needs to move does so: x now reaches 3 while the lower corner stays at -1.
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_TRUE(Near(b.Min(), {-1, -1, -1}));
  EXPECT_TRUE(Near(b.Max(), {3, 1, 1}));
  // This box spans 4.5 to 5.5 on y and lies within b on x and z, so only the top rises.
  b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
  EXPECT_TRUE(Near(b.Max(), {3, 5.5f, 1}));
  // The other box starts at x = 3, exactly where b ends, and a shared face counts as intersecting.
  // The next one starts at 4.
  EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));   // touching
  EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));  // apart
}

}  // namespace
}  // namespace engine
