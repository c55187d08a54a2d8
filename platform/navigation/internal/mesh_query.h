#pragma once
// Queries on one built mesh, in the engine's types: the nearest point by
// true distance, paths as polygon corridors and corner points, and the
// Detour query object the agents' corridors share. Private to
// platform/navigation.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <cmath>
#include <memory>
#include <vector>
#include "platform/core/math.h"
#include "platform/navigation/internal/mesh_builder.h"
#include "platform/navigation/nav_mesh_path.h"

namespace engine::navigation {

using PolyRef = dtPolyRef;

struct MeshPoint {
  PolyRef ref = 0;
  Vector3 point;
  float distance = 0;
  int area = 0;
};

class MeshQuery {
 public:
  // Takes the mesh; false when Detour cannot make a query object for it.
  bool Init(MeshPtr mesh);
  bool ready() const { return mesh_ != nullptr; }

  // The nearest point, by straight-line distance, of a polygon passing
  // `flags` within the box `halfExtents` around `p`.
  bool Nearest(Vector3 p, Vector3 halfExtents, unsigned short flags, MeshPoint& out) const;

  // A path between two mesh points. Fills `polys` with the corridor and
  // `end` with where it ends (the target, or the nearest reachable point).
  NavMeshPathStatus FindPath(const MeshPoint& start, const MeshPoint& target, unsigned short flags,
                             std::vector<PolyRef>& polys, Vector3& end) const;
  // The corner points of a corridor from `start` to `end`, both included.
  std::vector<Vector3> Corners(Vector3 start, Vector3 end, const std::vector<PolyRef>& polys) const;

  dtNavMeshQuery* detour() const { return query_.get(); }
  // The diagonal of the mesh's bounds, and how far a point lies outside them.
  float span() const { return Vector3::Distance(lo_, hi_); }
  float DistanceToBounds(Vector3 p) const;

  static constexpr int kMaxPathPolys = 2048;

 private:
  struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
  };
  MeshPtr mesh_;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
  Vector3 lo_, hi_;  // bounds of every tile
};

dtQueryFilter FilterFor(unsigned short flags);
// Detour takes points as three floats.
struct Float3 {
  float v[3];
  explicit Float3(Vector3 p) : v{p.x, p.y, p.z} {}
  operator const float*() const { return v; }
};
inline Vector3 ToVector(const float* f) { return {f[0], f[1], f[2]}; }

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Exact comparison (the engine's Vector3 == is approximate).
inline bool SameExactly(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

}  // namespace engine::navigation
