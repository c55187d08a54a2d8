/*
 * Turns a settings object into one whose values all lie in range, working on a copy so that the
 * original keeps its own. Each bad value falls back to its default independently of the others,
 * and a line is added per replacement when the caller passes a list.
 * NavigationSystem::SetSettings() stores the result and logs those lines.
 */
#include "platform/navigation/nav_mesh_build_settings.h"

#include <cmath>

namespace engine {

NavMeshBuildSettings NavMeshBuildSettings::Checked(std::vector<std::string>* problems) const {
  const NavMeshBuildSettings defaults;
  NavMeshBuildSettings out = *this;
  const auto check = [&](float& value, float fallback, float lo, float hi, const char* name) {
    // Both limits are accepted: a slope of 89 stays, while 89.5 becomes 45.
    if (std::isfinite(value) && value >= lo && value <= hi) return;
    if (problems) {
      problems->push_back(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(lo) +
                          " to " + std::to_string(hi) + "; using " + std::to_string(fallback));
    }
    value = fallback;
  };
  check(out.agentRadius, defaults.agentRadius, 0, 100, "agent radius");
  check(out.agentHeight, defaults.agentHeight, 0.01f, 100, "agent height");
  check(out.agentClimb, defaults.agentClimb, 0, 100, "agent climb");
  check(out.agentSlope, defaults.agentSlope, 0, 89, "agent slope");
  check(out.cellSize, defaults.cellSize, 0.01f, 100, "cell size");
  check(out.cellHeight, defaults.cellHeight, 0.01f, 100, "cell height");
  if (out.tileSize < 16 || out.tileSize > 1024) {
    if (problems) {
      problems->push_back("tile size " + std::to_string(out.tileSize) + " is outside 16 to 1024; using " +
                          std::to_string(defaults.tileSize));
    }
    out.tileSize = defaults.tileSize;
  }
  return out;
}

}  // namespace engine
