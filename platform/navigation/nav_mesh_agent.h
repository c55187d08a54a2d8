#pragma once
// An agent that walks its object over the navigation mesh. Each frame (the
// navigation step, see frame_order.h) an enabled agent on the mesh turns its
// velocity towards the next corner of its path, limited by `acceleration`,
// at up to `speed`, braking to stop `stoppingDistance` short of the
// destination when `autoBraking` is set; it moves its transform along the
// mesh surface (never off it) and turns it towards where it goes at up to
// `angularSpeed` degrees a second.
//
// The agent stands on the mesh when the mesh lies under its transform
// (less `baseOffset`) within twice its radius across and its height up or
// down. Off the mesh it does not move, has no path, and SetDestination
// fails (with one warning). A transform moved by someone else puts the
// agent where it now is, on its next step. Agents do not avoid each other.
#include <limits>
#include <memory>
#include "platform/core/math.h"
#include "platform/engine/type_registry.h"
#include "platform/navigation/nav_mesh.h"

namespace engine {

class NavigationSystem;
namespace navigation {
struct AgentMotion;
struct AgentParams;
}

class NavMeshAgent : public Component {
 public:
  static void Describe(TypeBuilder<NavMeshAgent>& t);
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed = 3.5f;            // units a second
  float angularSpeed = 120;      // degrees a second
  float acceleration = 8;        // units a second, per second
  float stoppingDistance = 0;    // stops this far short of the destination
  bool autoBraking = true;       // slows down to stop there instead of running past
  float radius = 0.5f;
  float height = 2;
  float baseOffset = 0;          // the transform's height above the agent's feet
  int areaMask = NavMesh::kAllAreas;
  bool updatePosition = true;    // moves the transform
  bool updateRotation = true;    // turns the transform

  // Asks for a path to `target` (the nearest mesh point within the agent's
  // reach of it); the path is found at the agent's next step. False, with
  // nothing changed, when the agent is disabled or off the mesh, or the
  // target is not finite or off the mesh.
  bool SetDestination(Vector3 target);
  void ResetPath();

  Vector3 destination() const;
  Vector3 velocity() const;
  // Along the path, to its end; infinity while a path is pending, 0 without one.
  float remainingDistance() const;
  bool pathPending() const;
  bool hasPath() const;
  NavMeshPathStatus pathStatus() const;
  bool isOnNavMesh();
  // Where the agent is on the mesh (its feet); its transform's position when off it.
  Vector3 nextPosition() const;

  void OnEnable() override;
  void OnDisable() override;

  // The navigation step; called by NavigationSystem.
  void Step(float deltaTime);

 private:
  // Finds the agent's place on the mesh when it has none yet, the mesh was
  // rebuilt, or its transform was moved by someone else.
  void Locate();
  navigation::AgentParams Params();
  Vector3 Feet() const;

  std::unique_ptr<navigation::AgentMotion> motion_;
  NavigationSystem* system_ = nullptr;  // while enabled
};

}  // namespace engine
