#pragma once
// What the analytics SDK's dependency check reports.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdateRequired,
  UnavailableOther,
};

// "Available", "UnavailableMissing", ...
const char* DependencyStatusName(DependencyStatus status);
// Reads a name as printed above, in any letter case; nullopt for anything else.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name);

// The outcome of the check: a status, or none when the check itself failed.
struct DependencyCheckResult {
  std::optional<DependencyStatus> status;
  std::string error;  // why the check failed, when it did
};

}  // namespace engine
