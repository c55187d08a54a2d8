#include "diagnostics/ad_setup_places.h"

#include "platform/core/settings.h"

namespace game {

constexpr const char* kDashboardSetting = "diagnostics.mediation_dashboard_url";

std::string MediationDashboardUrl() {
  if (auto url = engine::Settings::Find(kDashboardSetting); url && !url->empty()) return *url;
  return std::string("(no address: set ") + kDashboardSetting + ")";
}

// The built-in configuration is the "ad_config" section of the build's settings.
std::string AdConfigFilePath() { return "content/settings.json"; }

}  // namespace game
