#pragma once
// Triangles in, a Detour navigation mesh out: Recast's voxel pipeline, run
// tile by tile over the bounds of the geometry. Deterministic: the same
// geometry and settings give the same mesh.
#include <memory>
#include <string>
#include "platform/navigation/internal/source_geometry.h"
#include "platform/navigation/nav_mesh_build_settings.h"

class dtNavMesh;

namespace engine::navigation {

struct MeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using MeshPtr = std::unique_ptr<dtNavMesh, MeshDeleter>;

struct BuiltMesh {
  MeshPtr mesh;        // null when nothing is walkable or the build failed
  int polygons = 0;
  int tiles = 0;
  float cellSize = 0;  // as used (grown for large scenes)
  std::string error;   // why the build failed; empty otherwise
};

// Polygon flags hold the area as one bit, so queries filter by area mask.
inline unsigned short AreaFlag(int area) { return static_cast<unsigned short>(1u << area); }
inline unsigned short MaskFlags(int areaMask) { return static_cast<unsigned short>(areaMask & 0xffff); }

BuiltMesh BuildMesh(const SourceGeometry& geometry, const NavMeshBuildSettings& settings);

}  // namespace engine::navigation
