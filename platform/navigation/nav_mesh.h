#pragma once
// Queries on the navigation mesh of the loaded scenes.
//
// The mesh is built from the static colliders (enabled, solid, moving with
// no body) of the active objects: their surfaces no steeper than the agent
// slope are walkable, in the area their NavMeshArea marker gives (area 0
// without one); where walkable surfaces of two areas lie flush, the higher
// area wins. It is built on the first use after a scene load, and again when
// Rebuild() is called; colliders that change in between are not seen until
// then. Queries made while a scene's objects are still waking see only the
// colliders woken so far.
//
// Area masks select areas by bit: bit i is area i, so mask 1 is area 0 alone
// and kAllAreas is every area.
#include "platform/core/math.h"
#include "platform/navigation/nav_mesh_build_settings.h"
#include "platform/navigation/nav_mesh_hit.h"
#include "platform/navigation/nav_mesh_path.h"

namespace engine::NavMesh {

inline constexpr int kAreaCount = 16;
inline constexpr int kAllAreas = -1;

// The nearest point of the mesh within `maxDistance` (straight-line) of
// `sourcePosition`, on a polygon whose area is in `areaMask`. False, with
// `hit` cleared, when there is none or the input is not usable (a point
// that is not finite, a negative or NaN distance).
bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);

// The shortest path over areas in `areaMask` from `sourcePosition` to
// `targetPosition`, both of which must lie on (or within an agent's reach
// of) the mesh. True only for a complete path. A target that cannot be
// reached leaves a partial path (status PathPartial, its corners ending
// where the search came nearest to the target) and gives false: a path
// that does not get there is not a success. A start or target off the
// mesh gives false and an invalid path with no corners.
bool CalculatePath(Vector3 sourcePosition, Vector3 targetPosition, int areaMask, NavMeshPath& path);

// Builds the mesh now from the scene as it is.
void Rebuild();

// What the next build uses; takes effect at the next build (changing them
// asks for one).
const NavMeshBuildSettings& buildSettings();
void SetBuildSettings(const NavMeshBuildSettings& settings);

// The number of polygons of the current mesh (building it when needed); 0 when
// the scene has nothing walkable.
int PolygonCount();

}  // namespace engine::NavMesh
