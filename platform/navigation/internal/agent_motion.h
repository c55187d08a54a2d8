#pragma once
// The state of one agent on the mesh and its motion: a Detour path corridor
// from where it stands to its target, re-straightened from its position each
// step, so that a corner passed wide or a nudge never sends it back.
#include <DetourPathCorridor.h>
#include <cstdint>
#include "platform/core/math.h"
#include "platform/navigation/internal/mesh_query.h"
#include "platform/navigation/nav_mesh_path.h"

namespace engine::navigation {

// An agent's settings as one step uses them, every value usable.
struct AgentParams {
  float speed = 0;
  float angularSpeed = 0;
  float acceleration = 0;
  float stoppingDistance = 0;
  bool autoBraking = true;
  Vector3 reach;  // half extents of the box in which the agent finds the mesh under it
  unsigned short flags = 0;
};

// Half extents of the box searched for the mesh under a point: twice the
// radius across (the mesh keeps the build's radius away from walls), the
// height up and down.
inline Vector3 ReachOf(float radius, float height) { return {2 * radius, height, 2 * radius}; }

struct AgentMotion {
  AgentMotion();

  // Puts the agent on the mesh at the point nearest `feet`; false (and off
  // the mesh) when there is none within reach.
  bool Locate(const MeshQuery& mesh, Vector3 feet, const AgentParams& p, uint64_t meshGeneration);
  void Leave();  // off the mesh: no place, no path, no velocity
  void ClearPath();
  // Finds the path to `target` from where the agent stands.
  void ComputePath(const MeshQuery& mesh, const AgentParams& p);
  // One step of steering and motion along the surface; returns true when the
  // agent's position changed.
  bool Move(const MeshQuery& mesh, const AgentParams& p, float deltaTime);

  dtPathCorridor corridor;
  bool located = false;
  uint64_t generation = 0;  // the mesh it was located on
  Vector3 position;         // its feet, on the mesh

  bool pending = false;
  bool hasPath = false;
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  Vector3 destination;  // as asked for
  MeshPoint target;     // the mesh point it goes to
  Vector3 velocity;
  float remaining = 0;

  bool sawTransform = false;
  Vector3 seen;  // the transform's position as the agent last left it, to see moves by others
  bool warnedOffMesh = false;
  bool warnedSettings = false;
};

}  // namespace engine::navigation
