#pragma once
// The primary ad network's SDK is not part of the build yet: no ad view or
// ad object can exist, so every flow takes the path the game takes when no
// ad is available, and every load ends in its failure handler with this reason.
#include <string_view>

namespace game {

inline constexpr std::string_view kNoAdNetwork = "no ad network in this build";

}  // namespace game
