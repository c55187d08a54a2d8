/*
 * Answers the public mesh queries by passing them to the world's NavigationSystem and its current
 * MeshQuery. Each query clears its output first and rejects unusable input before it asks for the
 * mesh, so a failed call leaves no old result behind. Positions are snapped to polygons before any
 * path is searched.
 */
#include "platform/navigation/nav_mesh.h"

#include <cmath>
#include <vector>
#include "platform/engine/world.h"
#include "platform/navigation/internal/agent_motion.h"
#include "platform/navigation/internal/mesh_query.h"
#include "platform/navigation/navigation_system.h"

namespace engine::NavMesh {

namespace {

NavigationSystem& System() { return World::Get().System<NavigationSystem>(); }

using navigation::Finite;

}  // namespace

bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = NavMeshHit{};
  // Written as a negation so that NaN is refused too; infinity is allowed and gets capped below.
  if (!Finite(sourcePosition) || !(maxDistance >= 0)) return false;
  const navigation::MeshQuery& mesh = System().Mesh();
  // With a diagonal of 50 and a point 20 outside the bounds, even an infinite maxDistance searches
  // no farther than 70.
  if (!mesh.ready()) return false;
  // No polygon lies farther than the mesh's own extent from its nearest one.
  const float reach = std::fmin(maxDistance, mesh.span() + mesh.DistanceToBounds(sourcePosition));
  navigation::MeshPoint found;
  // The search box is a cube, so its corners reach past maxDistance: with 2, a point offset by (2,
  // 2, 0) is in the box but 2.83 away. Anything closer would have been in the box and won, so
  // rejecting it is final.
  if (!mesh.Nearest(sourcePosition, Vector3(reach, reach, reach), navigation::MaskFlags(areaMask), found) ||
      found.distance > maxDistance) {
    return false;
  }
  hit.position = found.point;
  hit.distance = found.distance;
  hit.mask = 1 << found.area;
  hit.hit = true;
  return true;
}

bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path) {
  path.ClearCorners();
  if (!Finite(sourcePosition) || !Finite(targetPosition)) return false;
  NavigationSystem& system = System();
  const navigation::MeshQuery& mesh = system.Mesh();
  const unsigned short flags = navigation::MaskFlags(areaMask);
  const Vector3 reach = navigation::ReachOf(system.settings().agentRadius, system.settings().agentHeight);
  navigation::MeshPoint start, target;
  // Nearest also returns false when there is no mesh, so ready() needs no check here.
  if (!mesh.Nearest(sourcePosition, reach, flags, start) || !mesh.Nearest(targetPosition, reach, flags, target)) {
    return false;
  }
  std::vector<navigation::PolyRef> polys;
  Vector3 end;
  const NavMeshPathStatus status = mesh.FindPath(start, target, flags, polys, end);
  if (status == NavMeshPathStatus::PathInvalid) return false;
  // A partial path is stored with its corners even though the call then returns false.
  path.Set(mesh.Corners(start.point, end, polys), status);
  return path.status() == NavMeshPathStatus::PathComplete;
}

void Rebuild() { System().Rebuild(); }

const NavMeshBuildSettings& buildSettings() { return System().settings(); }

void SetBuildSettings(const NavMeshBuildSettings& settings) { System().SetSettings(settings); }

int PolygonCount() {
  NavigationSystem& system = System();
  // Called for its effect: it builds the mesh when needed, so the count read next is current.
  system.Mesh();
  return system.polygons();
}

}  // namespace engine::NavMesh
