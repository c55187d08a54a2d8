#pragma once
// Where the setup helper sends a developer: the mediation network's dashboard
// (a setting, "diagnostics.mediation_dashboard_url") and the file that holds
// the built-in ad configuration.
#include <string>

namespace game {
std::string MediationDashboardUrl();
std::string AdConfigFilePath();
}  // namespace game
