/*
 * Steers one agent over the navigation mesh along a Detour corridor. Locate must put the agent on
 * the mesh first; ComputePath then fills the corridor, and Move advances one step along it. The
 * corridor and position have to agree, so the methods that change one bring the other along.
 * Steering works on the ground plane, while the height comes from the mesh.
 */
#include "platform/navigation/internal/agent_motion.h"

#include <DetourNavMesh.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::navigation {

namespace {

constexpr int kMaxCorners = 32;
constexpr float kArrived = 1e-3f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

struct Corners {
  float verts[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  int count = 0;
  Vector3 at(int i) const { return ToVector(&verts[i * 3]); }
  bool lastIsEnd() const { return count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END) != 0; }
};

}  // namespace

// Room for the longest path a query gives, with one to spare (Detour wants
// paths strictly shorter than the corridor).
AgentMotion::AgentMotion() { corridor.init(MeshQuery::kMaxPathPolys + 1); }

bool AgentMotion::Locate(const MeshQuery& mesh, Vector3 feet, const AgentParams& p, uint64_t meshGeneration) {
  MeshPoint m;
  if (!mesh.ready() || !mesh.Nearest(feet, p.reach, p.flags, m)) {
    Leave();
    return false;
  }
  // Read before the path is dropped: resetting the corridor loses the route, so an agent that had
  // one, or was waiting for one, is marked for a new search to the same destination.
  const bool replan = hasPath || pending;
  located = true;
  generation = meshGeneration;
  position = m.point;
  corridor.reset(m.ref, Float3(m.point));
  hasPath = false;
  pending = replan;
  return true;
}

void AgentMotion::Leave() {
  // Cleared before ClearPath, which resets the corridor only for a located agent.
  located = false;
  velocity = Vector3::zero();
  ClearPath();
}

// Velocity is kept, so an agent whose path is cleared brakes at its acceleration in later steps
// instead of stopping dead.
void AgentMotion::ClearPath() {
  pending = false;
  hasPath = false;
  status = NavMeshPathStatus::PathInvalid;
  remaining = 0;
  if (located) corridor.reset(corridor.getFirstPoly(), Float3(position));
}

void AgentMotion::ComputePath(const MeshQuery& mesh, const AgentParams& p) {
  pending = false;
  hasPath = false;
  remaining = 0;
  const MeshPoint start{corridor.getFirstPoly(), position, 0, 0};
  corridor.reset(start.ref, Float3(position));
  std::vector<PolyRef> polys;
  Vector3 end;
  status = mesh.Nearest(destination, p.reach, p.flags, target)
               ? mesh.FindPath(start, target, p.flags, polys, end)
               : NavMeshPathStatus::PathInvalid;
  // A partial path is accepted and leads to its own end. After an invalid one the corridor still
  // holds the agent's polygon from the reset above.
  if (status == NavMeshPathStatus::PathInvalid) return;
  corridor.setCorridor(Float3(end), polys.data(), static_cast<int>(polys.size()));
  hasPath = true;
  remaining = Vector3::Distance(position, end);  // until the first step measures it along the path
}

bool AgentMotion::Move(const MeshQuery& mesh, const AgentParams& p, float dt) {
  const dtQueryFilter filter = FilterFor(p.flags);
  dtNavMeshQuery* query = mesh.detour();
  Corners c;
  if (hasPath) {
    c.count = corridor.findCorners(c.verts, c.flags, c.polys, kMaxCorners, query, &filter);
    float along = 0;
    Vector3 from = position;
    for (int i = 0; i < c.count; ++i) {
      along += Vector3::Distance(from, c.at(i));
      from = c.at(i);
    }
    // With more corners than kMaxCorners the rest is taken as a straight line to the target, so
    // remaining may come out short on long paths.
    if (!c.lastIsEnd()) along += Vector3::Distance(from, ToVector(corridor.getTarget()));
    remaining = along;
  }

  Vector3 desired;
  const bool going = hasPath && c.count > 0 && remaining > std::max(p.stoppingDistance, kArrived);
  if (going) {
    float s = p.speed;
    // The speed from which the agent can still stop in the distance left: at acceleration 8 with 1
    // unit to go, sqrt(2 * 8 * 1) = 4. The test in going keeps that distance above zero.
    if (p.autoBraking) s = std::min(s, std::sqrt(2 * p.acceleration * (remaining - p.stoppingDistance)));
    desired = Flat(c.at(0) - position).Normalized() * s;
  }
  const Vector3 flat = Vector3::MoveTowards(Flat(velocity), desired, p.acceleration * dt);
  Vector3 step = flat * dt;
  if (going && c.count == 1 && c.lastIsEnd()) {
    // The last leg: arrive on the end, never past it.
    const Vector3 toEnd = Flat(c.at(0) - position);
    if (step.SqrMagnitude() >= toEnd.SqrMagnitude()) step = toEnd;
  } else if (hasPath && c.count == 0) {
    step = Vector3::zero();  // standing on the end
  }
  // Also guards the division by dt below.
  if (step.SqrMagnitude() == 0 || dt <= 0) {
    velocity = Vector3::zero();
    return false;
  }
  if (!corridor.movePosition(Float3(position + step), query, &filter)) {
    velocity = Vector3::zero();
    return false;
  }
  const Vector3 moved = ToVector(corridor.getPos());
  // Measured from the move the mesh allowed, so an agent held by an edge loses the blocked part of
  // its speed.
  velocity = (moved - position) / dt;
  const bool changed = !SameExactly(moved, position);
  position = moved;
  return changed;
}

}  // namespace engine::navigation
