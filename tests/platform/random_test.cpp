/*
 * Tests the random source both on its own and through the global functions that draw from it.
 * Sources with fixed seeds check ranges, spread and repeatability, while a source stuck at one raw
 * number pins what the lowest and highest raw values turn into. The global functions share one
 * current source, which a test may seed or replace.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>

#include "platform/core/random.h"

namespace engine {
namespace {

// Always returns the same raw number, to pin the ends of every range.
class StuckSource : public RandomSource {
 public:
  explicit StuckSource(uint32_t value) : value_(value) {}
  uint32_t NextU32() override { return value_; }

 private:
  uint32_t value_;
};

class RandomTest : public ::testing::Test {
 protected:
  // A failed ASSERT leaves a test early, so the injected source is dropped here and not at the end
  // of a test body.
  void TearDown() override { Random::SetSource(nullptr); }
};

TEST_F(RandomTest, IntRangeExcludesTheTopAndHitsEveryValue) {
  RandomSource rng(7);
  std::array<int, 10> counts{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) {
    const int v = rng.Range(0, 10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    ++counts[static_cast<size_t>(v)];
  }
  for (int c : counts) {
    // 100000 draws over 10 values average 10000 each, with a standard deviation near 95, so the
    // 10% margin is wide, and the fixed seed repeats the same counts on each run.
    EXPECT_GT(c, draws / 10 * 0.9);
    EXPECT_LT(c, draws / 10 * 1.1);
  }
  for (int i = 0; i < 1000; ++i) {
    // INT_MAX - INT_MIN is 4294967295, too wide for an int, so this range catches a span computed
    // in signed arithmetic.
    const int v = rng.Range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    const int w = rng.Range(-3, -1);
    ASSERT_TRUE(w == -3 || w == -2) << w;
  }
}

TEST_F(RandomTest, EmptyIntRangeGivesMin) {
  RandomSource rng;
  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(5, 2), 5);
  EXPECT_EQ(StuckSource(0xffffffffu).Range(0, 10), 9);
}

TEST_F(RandomTest, FloatRangeStaysWithinAndIncludesBothEnds) {
  RandomSource rng(11);
  for (int i = 0; i < 10000; ++i) {
    const float v = rng.Range(-2.5f, 4.0f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 4.0f);
    const float u = rng.Value01();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_EQ(StuckSource(0xffffffffu).Range(-2.5f, 4.0f), 4.0f);
  EXPECT_EQ(StuckSource(0).Range(-2.5f, 4.0f), -2.5f);
  // Neither 0.1 nor 0.7 is exact in a float, so min + (max - min) may round away from max; the top
  // must still come out as exactly 0.7f.
  EXPECT_EQ(StuckSource(0xffffffffu).Range(0.1f, 0.7f), 0.7f);
}

TEST_F(RandomTest, SameSeedSameStream) {
  RandomSource a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t va = a.NextU32();
    ASSERT_EQ(va, b.NextU32());
    differs |= va != c.NextU32();
  }
  EXPECT_TRUE(differs);

  // Reseeding restarts the stream, through the global functions too.
  RandomSource reference(9);
  Random::InitState(9);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(Random::Range(0, 1000000), reference.Range(0, 1000000));
  a.Seed(42);
  RandomSource fresh(42);
  EXPECT_EQ(a.NextU32(), fresh.NextU32());
}

TEST_F(RandomTest, InjectedSourceDrivesTheGlobalsUntilReset) {
  Random::SetSource(std::make_shared<StuckSource>(0));
  EXPECT_EQ(Random::Range(3, 100), 3);
  EXPECT_EQ(Random::Value(), 0.0f);
  Random::SetSource(nullptr);
  bool moved = false;
  // Ten draws from 97 values will hardly all be 3 unless the stuck source is still in place.
  for (int i = 0; i < 10; ++i) moved |= Random::Range(3, 100) != 3;
  EXPECT_TRUE(moved);
}

TEST_F(RandomTest, ShapesStayInsideTheirVolumes) {
  Random::InitState(5);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-4f);
    ASSERT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-5f);
    ASSERT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-5f);
    const Quaternion q = Random::Rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
  // A source stuck at one value must not hang any sampler.
  for (uint32_t raw : {0u, 0xffffffffu}) {
    Random::SetSource(std::make_shared<StuckSource>(raw));
    EXPECT_LE(Random::InsideUnitSphere().Magnitude(), 1.0f + 1e-5f);
    EXPECT_LE(Random::InsideUnitCircle().Magnitude(), 1.0f + 1e-5f);
    EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
