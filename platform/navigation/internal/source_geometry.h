#pragma once
// The triangles a navigation mesh is built from: the surfaces of the scene's
// static colliders, each triangle tagged with its area. No Recast types
// here; the builder takes this as it is.
#include <string>
#include <vector>
#include "platform/core/math.h"
#include "platform/navigation/nav_mesh_build_settings.h"
#include "platform/physics/collider.h"

namespace engine::navigation {

// Area tag of a triangle: 0 is not walkable, otherwise the area index + 1.
inline constexpr unsigned char kNotWalkable = 0;

// A collider's volume. Voxels see only surfaces, so a box's inside would
// pass for open space (ground under a roof); the builder takes out every
// floor that lies inside a solid.
struct Solid {
  ColliderWorldShape shape;
  Vector3 min, max;  // bounds
  // Strictly inside, not on the surface.
  bool Contains(Vector3 p) const;
};

struct SourceGeometry {
  std::vector<float> verts;          // x, y, z per vertex
  std::vector<int> tris;             // three vertex indices per triangle
  std::vector<unsigned char> areas;  // one tag per triangle
  std::vector<Solid> solids;
  Vector3 min, max;                  // bounds of every vertex; meaningless when empty

  bool empty() const { return tris.empty(); }
  int triangleCount() const { return static_cast<int>(areas.size()); }
  // Adds a triangle, tagged walkable in `area` (0 to kAreaCount - 1) when it
  // faces up no steeper than `maxSlopeCos` allows and `walkable` is set.
  void AddTriangle(Vector3 a, Vector3 b, Vector3 c, int area, bool walkable, float maxSlopeCos);
};

// The static colliders of the active objects of the loaded scenes, in scene
// order. Colliders that cannot be used (sizes or placement not finite, or too
// far out) are left out, with a warning each.
SourceGeometry GatherStaticGeometry(const NavMeshBuildSettings& settings);

}  // namespace engine::navigation
