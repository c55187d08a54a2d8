// The editor's defaults as the SDK gets them, and a chain that meets bad ones.
#include "analytics/remote_defaults.h"
#include "tests/analytics/analytics_fixture.h"

using namespace engine;
using namespace analytics_tests;
using ValueType = FirebaseManager::DefaultValue::ValueType;

namespace {

class RemoteDefaultsTest : public AnalyticsTest {};

TEST_F(RemoteDefaultsTest, EachEntryIsConvertedOrSkippedByItsType) {
  const std::vector<FirebaseManager::DefaultValue> table = {
      {"Title", "", ValueType::String},         // empty text is a default too
      {"Spaced", " a b ", ValueType::String},   // text is kept as written
      {"Blank", "  ", ValueType::Long},         // blank: skipped, with a warning
      {"Seven", "1", static_cast<ValueType>(7)},  // unknown types: skipped, silently
      {"Negative", "1", static_cast<ValueType>(-1)},
      {"Word", "soon", ValueType::Long},        // not of its type: skipped, with a warning
      {"Fraction", "2.5", ValueType::Long},
      {"Flag", "TRUE", ValueType::Bool},
      {"Timer", " 60 ", ValueType::Long},
      {"Ratio", "-0.5", ValueType::Double},
      {"Big", "9223372036854775807", ValueType::Long},
  };
  const RemoteDefaults expected = {
      {"Title", std::string()},  {"Spaced", std::string(" a b ")}, {"Flag", true},
      {"Timer", int64_t{60}},    {"Ratio", -0.5},                   {"Big", int64_t{9223372036854775807}},
  };
  EXPECT_EQ(game::BuildRemoteDefaults(table), expected);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote Config Default Value for Blank is Empty"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote Config Default Value for Word is not a valid Long"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote Config Default Value for Fraction is not a valid Long"));
  EXPECT_EQ(log.Entries().size(), 3u);  // nothing about Seven or Negative
}

TEST_F(RemoteDefaultsTest, ABadDefaultDoesNotStopTheChainAndAFailedFetchKeepsTheDefaults) {
  Settings::Set("analytics.fetch_fails", "true");
  RemoteValues(R"({"ADTimer": 30})");
  FirebaseManager* service = MakeService(R"([
      {"Key": "AllAds", "Value": "yes", "Type": 1},
      {"Key": "ADTimer", "Value": "45", "Type": 2},
      {"Key": "Title", "Value": "", "Type": 0}])");
  ASSERT_TRUE(SdkSettles());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Remote Config Default Value for AllAds is not a valid Bool"));
  EXPECT_GT(log.IndexOf("Fetching Remote Config data..."), log.IndexOf("Remote Config Ready to Fetch Data!"));
  EXPECT_EQ(service->GetLong("ADTimer"), 45);
  std::string title = "unset";
  EXPECT_TRUE(service->TryGetString("Title", title));
  EXPECT_EQ(title, "");
  EXPECT_FALSE(service->GetBool("AllAds"));  // no default: the empty value
  EXPECT_FALSE(log.Contains("Remote data loaded"));
  EXPECT_FALSE(service->dataLoaded());
}

}  // namespace
