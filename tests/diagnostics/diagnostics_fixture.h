#pragma once
// The ad services of the ads' own tests, with the mediation network's
// built-in credentials set, and the diagnostics tools built into the world
// as a scene would build them: the report, the setup helper and the test
// panel with its seven buttons, status text and toggle label.
#include <string>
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
  static void Credentials() {
    Set("ad_config.app_key", "3c7b9e21");
    Set("ad_config.rewarded_video_ad_unit_id", "k7rewardedtest02");
    Set("ad_config.interstitial_ad_unit_id", "k7interstitest02");
    Set("ad_config.banner_ad_unit_id", "k7bannerunitte02");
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
