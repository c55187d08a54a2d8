/*
 * Converts dependency statuses to names and back, with the name function as the single source of
 * the spelling for both directions.
 */
#include "platform/analytics_sdk/dependency_status.h"

#include "platform/core/ascii.h"

namespace engine {
namespace {
// Parsing searches this list, so a status added to the enum must be added here too; otherwise it
// would print but not parse.
constexpr DependencyStatus kAll[] = {
    DependencyStatus::Available,           DependencyStatus::UnavailableDisabled,
    DependencyStatus::UnavailableInvalid,  DependencyStatus::UnavailableMissing,
    DependencyStatus::UnavailablePermission, DependencyStatus::UnavailableUpdating,
    DependencyStatus::UnavailableUpdateRequired, DependencyStatus::UnavailableOther,
};
}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
  // There is no default case, so compilers that check enum switches can point out a status without
  // a name.
  switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
  for (DependencyStatus status : kAll) {
    if (EqualsIgnoreCase(name, DependencyStatusName(status))) return status;
  }
  return std::nullopt;
}

}  // namespace engine
