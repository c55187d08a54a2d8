/*
 * Moves a game object along the navigation mesh. The component holds the settings, while position,
 * path and velocity live in its AgentMotion. SetDestination only records a request; the next Step
 * computes the path, moves the agent and writes the transform. Locate runs before each of these to
 * place the agent again when the mesh has changed or something else has moved the transform. The
 * link to the NavigationSystem lasts from OnEnable to OnDisable.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <cmath>
#include <string>
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/navigation/internal/agent_motion.h"
#include "platform/navigation/internal/mesh_builder.h"
#include "platform/navigation/navigation_system.h"

namespace engine {

using navigation::Finite;
using navigation::SameExactly;

// Registers the settings and ResetPath; the running state in motion_ is not described.
void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& t) {
  t.Field("speed", &NavMeshAgent::speed);
  t.Field("angularSpeed", &NavMeshAgent::angularSpeed);
  t.Field("acceleration", &NavMeshAgent::acceleration);
  t.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  t.Field("autoBraking", &NavMeshAgent::autoBraking);
  t.Field("radius", &NavMeshAgent::radius);
  t.Field("height", &NavMeshAgent::height);
  t.Field("baseOffset", &NavMeshAgent::baseOffset);
  t.Field("areaMask", &NavMeshAgent::areaMask);
  t.Field("updatePosition", &NavMeshAgent::updatePosition);
  t.Field("updateRotation", &NavMeshAgent::updateRotation);
  t.Method("ResetPath", &NavMeshAgent::ResetPath);
}

NavMeshAgent::NavMeshAgent() : motion_(std::make_unique<navigation::AgentMotion>()) {}

// OnDisable clears system_, so an agent that was already disabled is not removed a second time.
NavMeshAgent::~NavMeshAgent() {
  if (system_) system_->RemoveAgent(this);
}

void NavMeshAgent::OnEnable() {
  system_ = &World::Get().System<NavigationSystem>();
  system_->AddAgent(this);
}

void NavMeshAgent::OnDisable() {
  if (system_) system_->RemoveAgent(this);
  system_ = nullptr;
  motion_->Leave();
  // The remembered position no longer counts, so a move made while disabled is not compared with
  // it.
  motion_->sawTransform = false;
}

// Built afresh at each use, so changed fields take effect at once. A speed of NaN becomes 0 and a
// radius of -1 becomes 0.5. The warning is given once rather than at every step.
navigation::AgentParams NavMeshAgent::Params() {
  // Scene data may hold anything: an unusable value stops the agent rather
  // than sending it to infinity.
  bool bad = false;
  const auto usable = [&bad](float v, float fallback) {
    if (std::isfinite(v) && v >= 0) return v;
    bad = true;
    return fallback;
  };
  navigation::AgentParams p;
  p.speed = usable(speed, 0);
  p.angularSpeed = usable(angularSpeed, 0);
  p.acceleration = usable(acceleration, 0);
  p.stoppingDistance = usable(stoppingDistance, 0);
  p.autoBraking = autoBraking;
  const float r = usable(radius, 0.5f), h = usable(height, 2);
  p.reach = navigation::ReachOf(r, h);
  p.flags = navigation::MaskFlags(areaMask);
  if (bad && !motion_->warnedSettings) {
    motion_->warnedSettings = true;
    Log::Warning("NavMeshAgent on '" + name() +
                     "': speed, angular speed, acceleration, stopping distance, radius and height must be finite "
                     "and not negative; an unusable one counts as 0 (radius 0.5, height 2)",
                 name());
  }
  return p;
}

// The point on the ground under the transform. Step adds the same offset back, with the same
// fallback to 0: a transform at height 1.5 with offset 0.5 has its feet at 1 and is written back
// at 1.5.
Vector3 NavMeshAgent::Feet() const {
  const float offset = std::isfinite(baseOffset) ? baseOffset : 0;
  return transform()->position() - Vector3::up() * offset;
}

void NavMeshAgent::Locate() {
  navigation::AgentMotion& m = *motion_;
  if (!system_) return;
  // The mesh is fetched before the generation is compared, because fetching it may build a new
  // one.
  const navigation::MeshQuery& mesh = system_->Mesh();
  const bool meshChanged = m.located && m.generation != system_->generation();
  // The comparison must be exact: a tolerance would miss small moves made by other code, and the
  // next Step would overwrite them.
  const bool movedByOthers = updatePosition && m.sawTransform && !SameExactly(transform()->position(), m.seen);
  if (m.located && !meshChanged && !movedByOthers) return;
  // Without its own writes to go by, an agent that does not move its
  // transform keeps to its own position once it has one.
  const Vector3 from = (!updatePosition && m.located) ? m.position : Feet();
  if (!Finite(from)) {
    m.Leave();
    return;
  }
  // Being placed on the mesh again arms the SetDestination warning for the next time the agent is
  // off it.
  if (m.Locate(mesh, from, Params(), system_->generation())) m.warnedOffMesh = false;
  m.seen = transform()->position();
  m.sawTransform = true;
}

bool NavMeshAgent::isOnNavMesh() {
  if (!isActiveAndEnabled()) return false;
  Locate();
  return motion_->located;
}

// A refused target leaves the current destination and path as they were. The isOnNavMesh check
// must come first, since system_ is null while the agent is disabled.
bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!Finite(target)) return false;
  if (!isOnNavMesh()) {
    if (!motion_->warnedOffMesh) {
      motion_->warnedOffMesh = true;
      Log::Warning("NavMeshAgent on '" + name() + "': SetDestination needs an enabled agent on the navigation mesh",
                   name());
    }
    return false;
  }
  navigation::MeshPoint snapped;
  // `snapped` serves only to test that the target has mesh within reach; the destination keeps the
  // target as given.
  if (!system_->Mesh().Nearest(target, Params().reach, navigation::MaskFlags(areaMask), snapped)) return false;
  motion_->destination = target;
  motion_->pending = true;
  motion_->hasPath = false;
  return true;
}

void NavMeshAgent::ResetPath() { motion_->ClearPath(); }

Vector3 NavMeshAgent::destination() const { return motion_->destination; }
Vector3 NavMeshAgent::velocity() const { return motion_->velocity; }
float NavMeshAgent::remainingDistance() const {
  // Infinity while the path is pending keeps a caller that compares this with the stopping
  // distance from seeing an arrival too early.
  return motion_->pending ? std::numeric_limits<float>::infinity() : motion_->remaining;
}
bool NavMeshAgent::pathPending() const { return motion_->pending; }
bool NavMeshAgent::hasPath() const { return motion_->hasPath; }
NavMeshPathStatus NavMeshAgent::pathStatus() const { return motion_->status; }
Vector3 NavMeshAgent::nextPosition() const { return motion_->located ? motion_->position : transform()->position(); }

void NavMeshAgent::Step(float deltaTime) {
  if (!isActiveAndEnabled()) return;
  Locate();
  navigation::AgentMotion& m = *motion_;
  if (!m.located) return;
  const navigation::AgentParams p = Params();
  const navigation::MeshQuery& mesh = system_->Mesh();
  // Comes before the deltaTime check, so a step of zero time still resolves a pending path.
  if (m.pending) m.ComputePath(mesh, p);
  if (deltaTime <= 0) return;
  if (!m.Move(mesh, p, deltaTime)) return;
  if (updatePosition) {
    const float offset = std::isfinite(baseOffset) ? baseOffset : 0;
    transform()->SetPosition(m.position + Vector3::up() * offset);
    // Read back rather than copied from the value written: rounding in the transform could change
    // it, and Locate would then take the difference for a move by others.
    m.seen = transform()->position();
  }
  // Height is dropped so that the agent stays upright on slopes. Below a horizontal speed of
  // 0.0001 (1e-8 squared) there is no clear direction, and the rotation is kept.
  const Vector3 heading(m.velocity.x, 0, m.velocity.z);
  if (updateRotation && heading.SqrMagnitude() > 1e-8f) {
    // Limits the turn for this step: an angular speed of 120 and a deltaTime of 0.02 allow 2.4.
    transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), Quaternion::LookRotation(heading),
                                                       p.angularSpeed * deltaTime));
  }
}

}  // namespace engine
