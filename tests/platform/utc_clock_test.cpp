// The game's UTC clock: the times it takes, and how it runs once set.
#include <gtest/gtest.h>
#include <thread>
#include "platform/analytics_sdk/date_time.h"
#include "platform/device/utc_clock.h"
#include "platform/engine/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

constexpr int64_t kNewYear2027Noon = 1798804800000;  // 2027-01-01T12:00:00Z

TEST(UtcClockParseTest, TakesAUtcTimeToTheMillisecondAndNothingElse) {
  struct Case {
    const char* text;
    std::optional<int64_t> ms;
  };
  const Case cases[] = {
      {"2027-01-01T12:00:00Z", kNewYear2027Noon},
      {"2027-01-01T12:00:00.25Z", kNewYear2027Noon + 250},
      {"2024-02-29T23:59:59.500Z", 1709251199500},
      {"1970-01-01T00:00:00Z", 0},
      {"2027-02-29T12:00:00Z", std::nullopt},  // not a leap year
      {"2027-01-01T24:00:00Z", std::nullopt},
      {"2027-01-01T12:60:00Z", std::nullopt},
      {"2027-13-01T12:00:00Z", std::nullopt},
      {"1969-12-31T23:59:59Z", std::nullopt},
      {"2027-01-01T12:00:00", std::nullopt},
      {"2027-01-01 12:00:00Z", std::nullopt},
      {"2027-01-01T12:00:00+01:00", std::nullopt},
      {"2027-1-01T12:00:00Z", std::nullopt},
      {"2027-01-01T12:00:00.1234Z", std::nullopt},
      {"2027-01-01T12:00:00.Z", std::nullopt},
      {"2027-01-01T12:00:00ZZ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(UtcClock::ParseIso(c.text), c.ms) << c.text;
}

class UtcClockTest : public testing_support::EngineTest {};

TEST_F(UtcClockTest, OnceSetItRunsOnTheRunsClockForEveryThreadUntilTheWorldGoes) {
  const int64_t before = UtcClock::SystemUnixMilliseconds();
  EXPECT_LE(before, UtcClock::NowUnixMilliseconds());
  world().System<UtcClock>().Set(kNewYear2027Noon);
  EXPECT_EQ(UtcClock::NowUnixMilliseconds(), kNewYear2027Noon);
  Time::SetTimeScale(0);  // real time, not game time
  Seconds(1.5);
  EXPECT_EQ(UtcClock::NowUnixMilliseconds(), kNewYear2027Noon + 1500);
  EXPECT_EQ(DateTime::Now().ToIsoString(), "2027-01-01T12:00:01.500Z");
  int64_t seenElsewhere = 0;
  std::thread([&] { seenElsewhere = UtcClock::NowUnixMilliseconds(); }).join();
  EXPECT_EQ(seenElsewhere, kNewYear2027Noon + 1500);
  world().System<UtcClock>().Set(kNewYear2027Noon - 60000);
  Frames(6);
  EXPECT_EQ(UtcClock::NowUnixMilliseconds(), kNewYear2027Noon - 60000 + 100);
  World::Reset();
  EXPECT_GE(UtcClock::NowUnixMilliseconds(), before);
}

}  // namespace
