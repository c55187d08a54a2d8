/*
 * Turns the four ad credentials into log lines, walking kCredentials so that both checks report in
 * the same order. Each value is first tested for being unset, then for being a test value, and
 * what passes both counts as configured. The two checks rank the placeholder app key differently:
 * a warning in the short one, an error in the full one.
 */
#include "diagnostics/ad_config_check.h"

#include "ads/ad_config.h"
#include "platform/engine/debug.h"

namespace game {
namespace {

struct Naming {
  const char* full;   // "IronSource App Key"
  const char* plain;  // "App Key"
  bool logsValue;     // the app key never goes to the log
};

// The two names differ only for the app key: errors and "is configured" lines use the full one,
// test warnings the plain one.
Naming NamingOf(Credential which) {
  switch (which) {
    case Credential::AppKey: return {"IronSource App Key", "App Key", false};
    case Credential::RewardedVideo: return {"Rewarded Video Ad Unit ID", "Rewarded Video Ad Unit ID", true};
    case Credential::Interstitial: return {"Interstitial Ad Unit ID", "Interstitial Ad Unit ID", true};
    case Credential::Banner: return {"Banner Ad Unit ID", "Banner Ad Unit ID", true};
  }
  // Reached only by a value outside the enumerators; logsValue stays false so that nothing of it
  // is logged.
  return {"", "", false};
}

// Both "" and "unexpected_platform" count as having no value, so callers must ask this before
// IsTestValue.
bool IsUnset(std::string_view value) { return value.empty() || value == "unexpected_platform"; }

void LogUnset(const Naming& n) { engine::Debug::LogError(std::string("❌ ") + n.full + " is not configured for this platform!"); }

}  // namespace

void LogShortConfigCheck(const AdCredentials& c) {
  engine::Debug::Log("🔧 Configuration Check:");
  for (Credential which : kCredentials) {
    const std::string& value = ValueOf(c, which);
    const Naming n = NamingOf(which);
    // A credential with no value at all is no more configured than a test one.
    if (IsUnset(value)) {
      LogUnset(n);
    } else if (which == Credential::AppKey) {
      if (IsTestValue(which, value) || value == std::string_view(AdConfig::kUnconfiguredAppKey))
        engine::Debug::LogWarning("⚠️  Using test/default App Key. Replace with your real IronSource App Key.");
      else
        engine::Debug::Log("✅ App Key appears to be configured");
    } else if (IsTestValue(which, value)) {
      // An ad unit ID that is neither unset nor a test value gets no line here; only the app key
      // has a success line.
      engine::Debug::LogWarning(std::string("⚠️  Using test ") + n.plain);
    }
  }
}

void LogFullConfigCheck(const AdCredentials& c) {
  engine::Debug::Log("=== 🔍 LevelPlay Ad Configuration Check ===");
  for (Credential which : kCredentials) {
    const std::string& value = ValueOf(c, which);
    const Naming n = NamingOf(which);
    // Log lines must use this copy, not value: for the app key it is empty, so its line ends after
    // the colon.
    const std::string shown = n.logsValue ? value : std::string();
    // The manager refuses to start with the placeholder key, so it is not a configured one.
    if (IsUnset(value) || (which == Credential::AppKey && value == std::string_view(AdConfig::kUnconfiguredAppKey))) {
      LogUnset(n);
    } else if (IsTestValue(which, value)) {
      engine::Debug::LogWarning(std::string("⚠️  Using TEST ") + n.plain + ": " + shown);
      engine::Debug::LogWarning(std::string("Please replace with your actual ") + n.plain + " in AdConfig");
    } else {
      engine::Debug::Log(std::string("✅ ") + n.full + " is configured: " + shown);
    }
  }
  // Fixed closing lines, logged whatever the loop found.
  for (const char* line : {"📱 Platform: Android", "=== End Configuration Check ===", "💡 TIPS:",
                           "• Test on real devices, not emulators", "• Ensure device has internet connection",
                           "• Check IronSource dashboard for app status", "• Use test credentials during development"})
    engine::Debug::Log(line);
}

}  // namespace game
