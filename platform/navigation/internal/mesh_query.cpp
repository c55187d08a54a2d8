/*
 * Puts one Detour mesh and its query object behind engine types. Init takes the mesh, binds the
 * query to it and measures the bounds that Nearest later cuts its search box with. A path takes
 * three steps: Nearest snaps each end to a polygon, FindPath links the two polygons into a
 * corridor, and Corners pulls that corridor tight into points. FindPath and Corners use the query
 * object unchecked, so they need a successful Init first.
 */
#include "platform/navigation/internal/mesh_query.h"

#include <algorithm>
#include <cmath>

namespace engine::navigation {

namespace {

// Size of Detour's search node pool. A search that runs out of nodes still returns its best
// corridor so far, which FindPath then reports as partial.
constexpr int kQueryNodes = 4096;
constexpr int kMaxCorners = 512;

// Keeps the polygon whose closest point is nearest; the first found wins ties,
// and the search order is fixed, so the answer is too.
class NearestByDistance : public dtPolyQuery {
 public:
  NearestByDistance(const dtNavMeshQuery& q, Vector3 p) : query_(q), p_(p) {}
  void process(const dtMeshTile* /*tile*/, dtPoly** /*polys*/, dtPolyRef* refs, int count) override {
    const Float3 center(p_);
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], center, closest, nullptr))) continue;
      const Vector3 c = ToVector(closest);
      const float d = (c - p_).SqrMagnitude();
      // A ref of 0 means nothing is found yet, so the starting 0 in bestSqr_ is not taken for a
      // real distance.
      if (best.ref == 0 || d < bestSqr_) {
        bestSqr_ = d;
        best.ref = refs[i];
        best.point = c;
      }
    }
  }
  MeshPoint best;

 private:
  const dtNavMeshQuery& query_;
  Vector3 p_;
  float bestSqr_ = 0;
};

}  // namespace

// A polygon passes when it shares at least one bit with `flags`, so flags of 0 match nothing.
dtQueryFilter FilterFor(unsigned short flags) {
  dtQueryFilter filter;
  filter.setIncludeFlags(flags);
  filter.setExcludeFlags(0);
  return filter;
}

// On failure the object is left not ready and the passed mesh is freed with the parameter. The
// mesh is moved into mesh_ last, because ready() looks at mesh_ alone.
bool MeshQuery::Init(MeshPtr mesh) {
  mesh_.reset();
  query_.reset(dtAllocNavMeshQuery());
  if (!mesh || !query_ || dtStatusFailed(query_->init(mesh.get(), kQueryNodes))) {
    query_.reset();
    return false;
  }
  const dtNavMesh& m = *mesh;
  Vector3 lo(INFINITY, INFINITY, INFINITY), hi(-INFINITY, -INFINITY, -INFINITY);
  for (int i = 0; i < m.getMaxTiles(); ++i) {
    const dtMeshTile* tile = m.getTile(i);
    // getMaxTiles counts slots, and an unused slot has no header.
    if (!tile || !tile->header) continue;
    lo = Vector3::Min(lo, ToVector(tile->header->bmin));
    hi = Vector3::Max(hi, ToVector(tile->header->bmax));
  }
  // No tile was found, so the infinities would otherwise reach span().
  if (!std::isfinite(lo.x)) lo = hi = Vector3::zero();
  lo_ = lo;
  hi_ = hi;
  mesh_ = std::move(mesh);
  return true;
}

bool MeshQuery::Nearest(Vector3 p, Vector3 halfExtents, unsigned short flags, MeshPoint& out) const {
  if (!ready()) return false;
  // The box is cut to the mesh's bounds: nothing lies outside them, and a
  // box reaching far out would make Detour count tiles past an int.
  const Vector3 lo = Vector3::Max(p - halfExtents, lo_), hi = Vector3::Min(p + halfExtents, hi_);
  // With mesh x from 0 to 10, p.x 12 and half extent 1, lo is 11 and hi is 10: the box misses the
  // mesh. The negated form also turns away NaN.
  if (!(lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z)) return false;
  const dtQueryFilter filter = FilterFor(flags);
  NearestByDistance nearest(*query_, p);
  // The box is centred on its clipped part, while NearestByDistance still measures from p.
  if (dtStatusFailed(query_->queryPolygons(Float3((lo + hi) / 2), Float3((hi - lo) / 2), &filter, &nearest))) {
    return false;
  }
  if (nearest.best.ref == 0) return false;
  out = nearest.best;
  out.distance = Vector3::Distance(p, out.point);
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusSucceed(mesh_->getTileAndPolyByRef(out.ref, &tile, &poly))) out.area = poly->getArea();
  return true;
}

float MeshQuery::DistanceToBounds(Vector3 p) const {
  return Vector3::Distance(p, Vector3::Min(Vector3::Max(p, lo_), hi_));
}

NavMeshPathStatus MeshQuery::FindPath(const MeshPoint& start, const MeshPoint& target, unsigned short flags,
                                      std::vector<PolyRef>& polys, Vector3& end) const {
  polys.assign(kMaxPathPolys, 0);
  const dtQueryFilter filter = FilterFor(flags);
  int count = 0;
  const dtStatus status = query_->findPath(start.ref, target.ref, Float3(start.point), Float3(target.point), &filter,
                                           polys.data(), &count, kMaxPathPolys);
  polys.resize(static_cast<size_t>(std::max(0, count)));
  if (dtStatusFailed(status) || polys.empty()) {
    polys.clear();
    return NavMeshPathStatus::PathInvalid;
  }
  // The last polygon decides, not the status: a corridor cut short by any limit also counts as a
  // success in Detour.
  if (polys.back() == target.ref) {
    end = target.point;
    return NavMeshPathStatus::PathComplete;
  }
  // The target lies beyond reach: the path ends at the point of the last
  // polygon nearest to it.
  float closest[3];
  end = dtStatusSucceed(query_->closestPointOnPoly(polys.back(), Float3(target.point), closest, nullptr))
            ? ToVector(closest)
            : start.point;
  return NavMeshPathStatus::PathPartial;
}

std::vector<Vector3> MeshQuery::Corners(Vector3 start, Vector3 end, const std::vector<PolyRef>& polys) const {
  std::vector<Vector3> corners;
  if (polys.empty()) return corners;
  std::vector<float> points(kMaxCorners * 3);
  int count = 0;
  if (dtStatusFailed(query_->findStraightPath(Float3(start), Float3(end), polys.data(), static_cast<int>(polys.size()),
                                              points.data(), nullptr, nullptr, &count, kMaxCorners, 0))) {
    return corners;
  }
  // Each corner takes three floats, so corner 2 starts at index 6.
  for (int i = 0; i < count; ++i) corners.push_back(ToVector(&points[static_cast<size_t>(i) * 3]));
  // Start and end are always both there, even when they coincide.
  if (corners.size() == 1) corners.push_back(end);
  return corners;
}

}  // namespace engine::navigation
