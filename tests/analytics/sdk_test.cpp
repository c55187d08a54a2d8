// The SDK stand-in's own rules: how values read, and a shutdown that must not wait.
#include <atomic>
#include "tests/analytics/analytics_fixture.h"

using namespace engine;
using namespace analytics_tests;

namespace {

class SdkTest : public AnalyticsTest {};

TEST_F(SdkTest, ShutdownCutsAPendingCheckShortAndDropsItsCompletion) {
  // Were the check waited for, this test would run into its time-out.
  Settings::Set("analytics.dependency_check_seconds", "600");
  std::atomic<int> completions{0};
  AnalyticsSdk::CheckAndFixDependenciesAsync([&](const DependencyCheckResult&) { ++completions; });
  AnalyticsSdk::Shutdown();
  EXPECT_EQ(completions.load(), 0);

  Settings::Set("analytics.dependency_check_seconds", "0");  // and the SDK starts again afterwards
  std::atomic<bool> available{false};
  AnalyticsSdk::CheckAndFixDependenciesAsync(
      [&](const DependencyCheckResult& r) { available = r.status == DependencyStatus::Available; });
  ASSERT_TRUE(SdkSettles());
  EXPECT_TRUE(available.load());
}

TEST(RemoteValueTest, ReadingsFitTheTextOrThrow) {
  struct Case {
    const char* text;
    std::optional<bool> asBool;
    std::optional<int64_t> asLong;
    std::optional<double> asDouble;
  };
  const Case cases[] = {
      {"TRUE", true, std::nullopt, std::nullopt},
      {"false", false, std::nullopt, std::nullopt},
      {"yes", std::nullopt, std::nullopt, std::nullopt},
      {"60", std::nullopt, 60, 60.0},
      {"+7", std::nullopt, 7, 7.0},
      {"-5", std::nullopt, -5, -5.0},
      {"1.5", std::nullopt, std::nullopt, 1.5},
      {" 60", std::nullopt, std::nullopt, std::nullopt},
      {"9223372036854775808", std::nullopt, std::nullopt, 9223372036854775808.0},
      {"nan", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RemoteConfigValue v(c.text, ValueSource::Remote);
    EXPECT_EQ(v.StringValue(), c.text);
    if (c.asBool) EXPECT_EQ(v.BooleanValue(), *c.asBool);
    else EXPECT_THROW(v.BooleanValue(), RemoteConfigValueError);
    if (c.asLong) EXPECT_EQ(v.LongValue(), *c.asLong);
    else EXPECT_THROW(v.LongValue(), RemoteConfigValueError);
    if (c.asDouble) EXPECT_EQ(v.DoubleValue(), *c.asDouble);
    else EXPECT_THROW(v.DoubleValue(), RemoteConfigValueError);
  }
  // A key with no value at all reads as the empty value of every type.
  const RemoteConfigValue none;
  EXPECT_FALSE(none.BooleanValue());
  EXPECT_EQ(none.LongValue(), 0);
  EXPECT_EQ(none.DoubleValue(), 0.0);
}

}  // namespace
