// Fetch, activation and the typed reads of the remote configuration.
#include <map>
#include "platform/engine/type_registry.h"
#include "tests/analytics/analytics_fixture.h"

using namespace engine;
using namespace analytics_tests;

namespace {

// Each test builds a service from editor defaults, lets the SDK's queued steps finish, and then
// reads values through the service's typed getters. Remote answers and failure switches are set
// before MakeService, because start-up may begin as soon as the service is built. A read takes the
// fetched value once it is activated, otherwise the editor default, and otherwise the getter's own
// fallback. The tests give these sources different values, so the number read shows where it came
// from: for ADTimer, 30 is remote, 60 the default and 10 the fallback.
constexpr const char* kGameDefaults = R"([
    {"Key": "AllAds", "Value": "true", "Type": 1},
    {"Key": "ADTimer", "Value": "60", "Type": 2},
    {"Key": "LoadGame", "Value": "true", "Type": 1}])";

class RemoteConfigTest : public AnalyticsTest {};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsOnceActivated) {
  RemoteValues(R"({"AllAds": false, "ADTimer": 30})");
  FirebaseManager* service = MakeService(kGameDefaults);
  ASSERT_TRUE(SdkSettles());
  EXPECT_TRUE(service->dataLoaded());
  // The ascending comparison also proves that all three messages exist: ready must not be
  // negative, and the other two must each come later.
  const int ready = log.IndexOf("Remote Config Ready to Fetch Data!");
  const int fetching = log.IndexOf("Fetching Remote Config data...");
  const int loaded = log.IndexOf("Remote data loaded and ready (last fetch time ");
  EXPECT_TRUE(ready >= 0 && ready < fetching && fetching < loaded);
  // The search text stops before the fetch time, which varies from run to run, so the end of the
  // message is checked separately.
  EXPECT_EQ(log.Entries()[loaded].message.back(), '.');
  EXPECT_FALSE(service->GetBool("AllAds"));
  EXPECT_EQ(service->GetLong("ADTimer"), 30);
  EXPECT_TRUE(service->GetBool("LoadGame"));  // not fetched: the default stays
}

// An empty defaults table must not end the chain before the fetch.
TEST_F(RemoteConfigTest, WithNoDefaultsTheChainStillFetchesAndActivates) {
  RemoteValues(R"({"ADTimer": 30})");
  FirebaseManager* service = MakeService();
  ASSERT_TRUE(SdkSettles());
  EXPECT_TRUE(service->dataLoaded());
  EXPECT_EQ(service->GetLong("ADTimer"), 30);
}

struct FailingStep {
  const char* name;
  const char* setting;
  bool warns;  // a failed fetch is silent; a failed activation is not
};

// GoogleTest finds this overload through the parameter's type and prints the name in failure
// messages instead of raw bytes.
void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.name; }

class FailingStepTest : public AnalyticsTest, public testing::WithParamInterface<FailingStep> {};

TEST_P(FailingStepTest, TheDefaultsStayAndNothingIsReportedLoaded) {
  Settings::Set(GetParam().setting, "true");
  RemoteValues(R"({"ADTimer": 30})");
  FirebaseManager* service = MakeService(kGameDefaults);
  ASSERT_TRUE(SdkSettles());
  // The remote file offers 30, so reading 60 proves that nothing fetched came into force.
  EXPECT_EQ(service->GetLong("ADTimer"), 60);
  EXPECT_FALSE(log.Contains("Remote data loaded"));
  EXPECT_FALSE(service->dataLoaded());
  // Comparing with the flag checks both directions: the activation case must warn and the fetch
  // case must not.
  EXPECT_EQ(log.Contains(LogLevel::Warning, "Remote Config activation failed"), GetParam().warns);
}

INSTANTIATE_TEST_SUITE_P(Steps, FailingStepTest,
                         testing::Values(FailingStep{"Fetch", "analytics.fetch_fails", false},
                                         FailingStep{"Activation", "analytics.activate_fails", true}),
                         [](const testing::TestParamInfo<FailingStep>& param) { return std::string(param.param.name); });

TEST_F(RemoteConfigTest, ReadsBeforeTheConfigurationExistsGiveTheirFallbacks) {
  Settings::Set("analytics.dependency_status", "UnavailableMissing");
  FirebaseManager* service = MakeService(kGameDefaults);
  ASSERT_TRUE(SdkSettles());
  // Start-up has already warned about the missing dependency. Without this, the check for an empty
  // log below would fail.
  log.Clear();
  EXPECT_FALSE(service->GetBool("AllAds"));
  EXPECT_TRUE(log.Entries().empty());
  // The table says 60, but defaults are not applied when the dependency is unavailable, so the
  // getter gives 10.
  EXPECT_EQ(service->GetLong("ADTimer"), 10);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[FirebaseManager] Failed to get long value for key 'ADTimer': "));
  // 99 is a marker: a failed TryGetLong must overwrite the output with 0, not leave it untouched.
  // The list below is checked in the same way.
  int64_t timer = 99;
  EXPECT_FALSE(service->TryGetLong("ADTimer", timer));
  EXPECT_EQ(timer, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Could not fetch Value for ADTimer, Remote Config not yet initialized."));
  std::vector<std::string> pieces{"left over"};
  EXPECT_FALSE(service->TryGetStrings("Names", pieces));
  EXPECT_TRUE(pieces.empty());
}

TEST_F(RemoteConfigTest, AValueOfTheWrongTypeGivesTheFallbackWithAWarningNamingTheKey) {
  RemoteValues(R"({"AllAds": "maybe", "ADTimer": "soon", "Ratio": "half"})");
  FirebaseManager* service = MakeService(kGameDefaults);
  ASSERT_TRUE(SdkSettles());
  // Values of the wrong type do not stop activation; they fail only when read. They have also
  // replaced the defaults by then, so ADTimer gives 10 and not the table's 60.
  ASSERT_TRUE(service->dataLoaded());
  EXPECT_FALSE(service->GetBool("AllAds"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[FirebaseManager] Failed to get bool value for key 'AllAds': "));
  EXPECT_EQ(service->GetLong("ADTimer"), 10);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[FirebaseManager] Failed to get long value for key 'ADTimer': "));
  int64_t timer = 99;
  EXPECT_FALSE(service->TryGetLong("ADTimer", timer));
  EXPECT_EQ(timer, 0);
  EXPECT_EQ(service->GetDouble("Ratio"), 0.0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'Ratio'"));
}

TEST_F(RemoteConfigTest, ListsSplitAtEverySemicolonAndReadEachPiece) {
  RemoteValues(R"({"Gap": "a;;b", "Empty": "", "Spaced": " a ; b", "Flags": "true;FALSE", "Counts": "1;-2;+3",
                   "Ratios": "0.5;2", "BadCounts": "1;x"})");
  FirebaseManager* service = MakeService();
  ASSERT_TRUE(SdkSettles());
  using Pieces = std::vector<std::string>;
  // Neighbouring semicolons keep the empty piece between them, an empty text gives one empty piece
  // rather than none, and blanks are not trimmed.
  EXPECT_EQ(service->GetStrings("Gap"), (Pieces{"a", "", "b"}));
  EXPECT_EQ(service->GetStrings("Empty"), (Pieces{""}));
  EXPECT_EQ(service->GetStrings("Spaced"), (Pieces{" a ", " b"}));
  EXPECT_EQ(service->GetBools("Flags"), (std::vector<bool>{true, false}));
  EXPECT_EQ(service->GetLongs("Counts"), (std::vector<int64_t>{1, -2, 3}));
  EXPECT_EQ(service->GetDoubles("Ratios"), (std::vector<double>{0.5, 2.0}));
  // One bad piece fails the whole list. The 1 that did parse is not handed out, and the old 7 is
  // cleared. Pieces count from 0, so 'x' is piece 1.
  std::vector<int64_t> counts{7};
  EXPECT_FALSE(service->TryGetLongs("BadCounts", counts));
  EXPECT_TRUE(counts.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "key 'BadCounts': piece 1 'x'"));
}

TEST_F(RemoteConfigTest, TheShippedServiceAndRemoteFileReadWithoutAWarning) {
  // The game's own first scene and remote service file, as a run uses them.
  const Value scene = ParseJson(ReadFile(ContentFolder::File("scenes/Splash.json")).value());
  // The service's object is lifted into a document of its own, so the rest of the scene is neither
  // built nor able to add warnings.
  Value only = Value::MakeObject();
  for (const Value& object : scene.Find("objects")->AsArray()) {
    for (const Value& component : object.Find("components")->AsArray()) {
      if (component.Find("type")->AsString() == "FirebaseManager") only.Set("objects", ValueArray{object});
    }
  }
  ASSERT_TRUE(only.Find("objects")) << "Splash holds no FirebaseManager";
  // SetUp pointed this setting at the test's own file, which holds no values and must not answer
  // here.
  Settings::Set("analytics.remote_config_file", "");
  auto* service = world().BuildObjects(only, "Splash.json").at(0)->GetComponent<FirebaseManager>();
  ASSERT_TRUE(SdkSettles());
  using ValueType = FirebaseManager::DefaultValue::ValueType;
  const auto* table = FieldByName<std::vector<FirebaseManager::DefaultValue>>(*service, "_defaultValues");
  ASSERT_NE(table, nullptr);
  // A map makes the comparison independent of the order of entries in the scene.
  std::map<std::string, ValueType> types;
  for (const auto& entry : *table) types[entry.Key] = entry.Type;
  EXPECT_EQ(types, (std::map<std::string, ValueType>{
                       {"AllAds", ValueType::Bool}, {"ADTimer", ValueType::Long}, {"LoadGame", ValueType::Bool}}));
  EXPECT_TRUE(service->dataLoaded());
  // The results are dropped on purpose: a failed read logs a warning, which the loop at the end
  // would find.
  service->GetBool("AllAds");
  service->GetBool("LoadGame");
  EXPECT_GT(service->GetLong("ADTimer"), 0);
  for (const LogEntry& e : log.Entries()) EXPECT_NE(e.level, LogLevel::Warning) << e.message;
}

}  // namespace
