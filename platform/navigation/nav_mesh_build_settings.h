#pragma once
// What the navigation mesh is built for: one agent size and the voxel grid
// that samples the scene. Values that are not usable (not finite, out of
// range) are replaced by the defaults below, with an error naming them.
#include <string>
#include <vector>

namespace engine {

struct NavMeshBuildSettings {
  float agentRadius = 0.5f;   // the mesh keeps this far from walls and edges
  float agentHeight = 2;      // clearance needed under ceilings
  float agentClimb = 0.4f;    // highest step walked up
  float agentSlope = 45;      // steepest walkable slope, degrees (0 to 89)
  float cellSize = 0.5f;      // voxel width; grown when the scene is too large
  float cellHeight = 0.1f;    // voxel height; grown when the scene is too tall
  int tileSize = 256;         // voxels per tile side (16 to 1024)

  // The settings with every unusable value replaced; `problems` (when
  // given) gets one line per replaced value.
  NavMeshBuildSettings Checked(std::vector<std::string>* problems = nullptr) const;
};

}  // namespace engine
