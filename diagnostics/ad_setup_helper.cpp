/*
 * Checks the ad configuration once at start and prints directions for replacing the test
 * credentials. The check itself is the shared full one; the file path and dashboard address come
 * from the setup places, so the log lines and the instruction text agree.
 */
#include "diagnostics/ad_setup_helper.h"

#include "diagnostics/ad_config_check.h"
#include "diagnostics/ad_credentials.h"
#include "diagnostics/ad_setup_places.h"
#include "platform/engine/debug.h"

namespace game {

void AdSetupHelper::Describe(TypeBuilder<AdSetupHelper>& t) {
  t.Field("showCurrentConfig", &AdSetupHelper::showCurrentConfig);
  t.Field("setupInstructions", &AdSetupHelper::setupInstructions);
  t.Method("CheckConfiguration", &AdSetupHelper::CheckConfiguration);
  t.Method("CheckConfigFromContextMenu", &AdSetupHelper::CheckConfigFromContextMenu);
  t.Method("OpenAdConfigFile", &AdSetupHelper::OpenAdConfigFile);
  t.Method("OpenIronSourceDashboard", &AdSetupHelper::OpenIronSourceDashboard);
}

// The flag governs only this automatic check; the menu entries run it regardless.
void AdSetupHelper::Start() {
  if (showCurrentConfig) CheckConfiguration();
}

void AdSetupHelper::CheckConfiguration() { LogFullConfigCheck(AdCredentials::Current()); }

void AdSetupHelper::OpenAdConfigFile() {
  Debug::Log("📁 Opening AdConfig file...");
  Debug::Log("Path: " + AdConfigFilePath());
  Debug::Log("Replace the test credentials with your actual IronSource credentials");
}

void AdSetupHelper::OpenIronSourceDashboard() {
  // When the address setting is missing or empty, this line shows a note naming the setting to
  // fill in.
  Debug::Log("🌐 IronSource Dashboard: " + MediationDashboardUrl());
  Debug::Log("Navigate to your app → Integration tab to get your App Key");
  Debug::Log("Navigate to your app → Ad Units to create and manage ad units");
}

// Runs as the initializer of setupInstructions, so the settings are read when the component is
// constructed; an address set afterwards does not change that text.
std::string AdSetupHelper::DefaultSetupInstructions() {
  // Adjacent literals join before any + applies; each + needs a std::string on one side, which the
  // two function results provide.
  return "🔧 CONFIGURATION STEPS:\n"
         "1. Open the IronSource dashboard: " +
         MediationDashboardUrl() +
         "\n"
         "2. Create or select your app\n"
         "3. Take the App Key from the Integration tab\n"
         "4. Create ad units for Rewarded Video, Interstitial and Banner\n"
         "5. Copy the ad unit IDs\n"
         "6. Open " +
         AdConfigFilePath() +
         "\n"
         "7. Replace the test credentials with your real ones\n"
         "8. Test on a real device with an internet connection\n"
         "\n"
         "⚠️ The current values are test credentials for development only!";
}

}  // namespace game
