#pragma once
// Rewarded and app-open ads are not wired to the primary network yet (they
// come with the rewarded and app-open flows): their loads end in their
// failure handlers with this reason, so those flows take their no-ad paths.
#include <string_view>

namespace game {

inline constexpr std::string_view kFormatNotWired = "this ad format is not wired to the ad network yet";

}  // namespace game
