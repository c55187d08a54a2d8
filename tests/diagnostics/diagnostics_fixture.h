#pragma once
// The ad services of the ads' own tests, with the mediation network's
// built-in credentials set, and the diagnostics tools built into the world
// as a scene would build them: the report, the setup helper and the test
// panel with its seven buttons, status text and toggle label.
#include <string>
#include "ads/ad_config.h"
#include "diagnostics/ad_diagnostic_script.h"
#include "diagnostics/level_play_test_script.h"
#include "diagnostics/register_types.h"
#include "platform/core/json.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/ads/ads_fixture.h"

namespace diagnostics_tests {

using engine::Button;
using engine::Text;
using game::AdDiagnosticScript;
using game::LevelPlayTestScript;

class DiagnosticsTest : public ads_tests::AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    game::RegisterDiagnosticsTypes();
    Credentials();
  }
  void FreshStart() {
    AdsTest::FreshStart();
    Credentials();
  }
  // The build's test credentials, as content/settings.json holds them.
  static void Credentials() {
    Set(game::AdConfig::kAppKeySetting, "3c7b9e21");
    Set(game::AdConfig::kRewardedSetting, "q8w2e4r6t1y3u5i7");
    Set(game::AdConfig::kInterstitialSetting, "a9s8d7f6g5h4j3k2");
    Set(game::AdConfig::kBannerSetting, "z1x2c3v4b5n6m7l8");
    TestCredentialLists();
  }
  // The network's test values of each credential, as content/settings.json lists them.
  static void TestCredentialLists() {
    Set("diagnostics.test_credentials.app_key", "3c7b9e21 61f0a7b2");
    Set("diagnostics.test_credentials.rewarded_video_ad_unit_id", "q8w2e4r6t1y3u5i7 k7rewardedtest02");
    Set("diagnostics.test_credentials.interstitial_ad_unit_id", "a9s8d7f6g5h4j3k2 k7interstitest02");
    Set("diagnostics.test_credentials.banner_ad_unit_id", "z1x2c3v4b5n6m7l8 k7bannerunitte02");
  }

  // The tools, beside whatever services the world already has; `reportFields`
  // are the report tool's fields as a scene writes them.
  void MakeTools(const std::string& reportFields = {}) {
    std::string panel = R"({"name": "Panel", "components": [{"type": "LevelPlayTestScript", "statusText": "Panel/Status")";
    for (const char* field : kButtons) panel += std::string(", \"") + field + "\": \"Panel/" + field + "\"";
    panel += R"(}], "children": [{"name": "Status", "components": [{"type": "Text"}]})";
    for (const char* field : kButtons) {
      panel += std::string(R"(, {"name": ")") + field + R"(", "components": [{"type": "Button"}], )" +
               R"("children": [{"name": "Label", "components": [{"type": "Text", "text": "Disable Auto-Refresh"}]}]})";
    }
    panel += "]}";
    const std::string tool =
        R"({"type": "AdDiagnosticScript")" + (reportFields.empty() ? "" : ", " + reportFields) + "}";
    world().BuildObjects(
        engine::ParseJson(R"({"objects": [{"name": "Diagnostics", "components": [)" + tool + "]}, " + panel + "]}"),
        "diagnostics tools");
  }

  Button* ButtonOf(const std::string& field) {
    return world().FindByPath("Panel/" + field)->GetComponent<Button>();
  }
  std::string StatusShown() { return world().FindByPath("Panel/Status")->GetComponent<Text>()->text(); }
  std::string ToggleLabel() {
    return world().FindByPath("Panel/toggleBannerRefreshButton/Label")->GetComponent<Text>()->text();
  }
  AdDiagnosticScript& Report() { return *world().FindObjectOfType<AdDiagnosticScript>(); }
  LevelPlayTestScript& Panel() { return *world().FindObjectOfType<LevelPlayTestScript>(); }

  static constexpr const char* kButtons[] = {"testRewardedAdButton",   "testInterstitialAdButton",
                                             "testBannerAdButton",     "hideBannerAdButton",
                                             "checkAdStatusButton",    "refreshBannerAdButton",
                                             "toggleBannerRefreshButton"};
};

}  // namespace diagnostics_tests
