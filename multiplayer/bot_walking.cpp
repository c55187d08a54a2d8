// The four ways a walking bot moves, each one step a frame.
#include "multiplayer/bot_ground_ray.h"
#include "multiplayer/bot_steering.h"
#include "multiplayer/fake_player_ai.h"
#include "platform/engine/time.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kNearTarget = 2;          // a walker this close to its target draws a new one
constexpr float kWanderRayHeight = 50;    // world height the target rays start at
constexpr float kWanderRayLength = 100;
constexpr int kStreetAreaMask = 1;        // the first navigation area: the streets
constexpr float kFallSpeed = 9.81f;       // the controller walker's constant fall
constexpr float kStepRayStart = 2;        // above the transform walker's next position
constexpr float kStepRayLength = 10;
constexpr float kStandHeight = 1;         // the transform walker's height above the ground found
// A body resting on the ground sinks a hair into it, and a ray does not see
// a collider it starts inside: the ground check starts this far above the
// feet and reaches as far below them as it is long.
constexpr float kGroundCheckLift = 0.05f;
}  // namespace

void FakePlayerAI::UpdateWalkingAI() {
  switch (movementMethod) {
    case MovementMethod::NavMesh: UpdateNavMeshAI(); break;
    case MovementMethod::SimplePhysics: UpdateSimplePhysicsAI(); break;
    case MovementMethod::CharacterController: UpdateCharacterControllerAI(); break;
    case MovementMethod::TransformBased: UpdateTransformBasedAI(); break;
  }
}

void FakePlayerAI::DrawWalkingTarget() {
  timer += Time::deltaTime();
  const bool wanted =
      timer >= wanderTimer || Vector3::Distance(transform()->position(), targetPosition) < kNearTarget;
  if (!wanted) return;
  const Vector2 offset = BotSteering::RingOffset(wanderRadius);
  const Vector3 p = realPlayer->position();
  RaycastHit hit;
  if (BotGroundRay(*transform(), Vector3(p.x + offset.x, kWanderRayHeight, p.z + offset.y), kWanderRayLength,
                   groundLayer, hit)) {
    targetPosition = hit.point;
    timer = 0;
  }
}

bool FakePlayerAI::TurnToTarget() {
  if (BotSteering::IsUnset(targetPosition)) return false;
  const Vector3 d = BotSteering::FlatDirection(transform()->position(), targetPosition);
  if (!BotSteering::IsUnset(d)) BotSteering::TurnTowards(*transform(), d, Time::deltaTime() * rotationSpeed);
  return true;
}

void FakePlayerAI::UpdateNavMeshAI() {
  NavMeshAgent* agent = navAgent.get();
  if (!agent || !agent->enabled()) return;
  timer += Time::deltaTime();
  if (timer >= wanderTimer) {
    const Vector2 offset = BotSteering::RingOffset(wanderRadius);
    const Vector3 p = realPlayer->position();
    const Vector3 candidate(p.x + offset.x, transform()->position().y, p.z + offset.y);
    NavMeshHit hit;
    if (NavMesh::SamplePosition(candidate, hit, wanderRadius, kStreetAreaMask)) {
      targetPosition = hit.position;
      agent->SetDestination(targetPosition);
      timer = 0;
    }
  }
  if (Animator* a = animator.get()) {
    a->SetFloat("Speed", agent->velocity().Magnitude());
    a->SetBool("Grounded", agent->isOnNavMesh());
  }
}

void FakePlayerAI::UpdateSimplePhysicsAI() {
  DrawWalkingTarget();
  Rigidbody* body = rb.get();
  if (TurnToTarget() && body) {
    body->AddForce(transform()->forward() * walkSpeed, ForceMode::VelocityChange);
    const Vector3 v = body->velocity();
    if (v.Magnitude() > walkSpeed) body->SetVelocity(v.Normalized() * walkSpeed);
  }
  if (body) {
    body->AddForce(Physics::gravity() * body->mass);
    CheckGrounded();
  }
  if (Animator* a = animator.get()) {
    a->SetFloat("Speed", body ? body->velocity().Magnitude() : 0.0f);
    a->SetBool("Grounded", isGrounded);
  }
}

void FakePlayerAI::CheckGrounded() {
  Rigidbody* body = rb.get();
  if (!body) return;
  RaycastHit hit;
  isGrounded = BotGroundRay(*transform(), transform()->position() + Vector3(0, kGroundCheckLift, 0),
                            groundCheckDistance + kGroundCheckLift, groundLayer, hit);
  const Vector3 v = body->velocity();
  if (isGrounded && v.y < 0) body->SetVelocity(Vector3(v.x, 0, v.z));
}

void FakePlayerAI::UpdateCharacterControllerAI() {
  DrawWalkingTarget();
  CharacterController* controller = characterController.get();
  if (!controller) return;
  if (TurnToTarget()) {
    const float step = Time::deltaTime();
    const Vector3 f = transform()->forward();
    controller->Move(Vector3(f.x * walkSpeed * step, -kFallSpeed * step, f.z * walkSpeed * step));
  }
  if (Animator* a = animator.get()) {
    a->SetFloat("Speed", controller->velocity().Magnitude());
    a->SetBool("Grounded", controller->isGrounded());
  }
}

void FakePlayerAI::UpdateTransformBasedAI() {
  DrawWalkingTarget();
  if (TurnToTarget()) {
    const Vector3 at = transform()->position();
    const Vector3 m = transform()->forward() * (walkSpeed * Time::deltaTime());
    RaycastHit hit;
    const float height =
        BotGroundRay(*transform(), at + m + Vector3(0, kStepRayStart, 0), kStepRayLength, groundLayer, hit)
            ? hit.point.y + kStandHeight
            : at.y + m.y;
    transform()->SetPosition(Vector3(at.x + m.x, height, at.z + m.z));
  }
  if (Animator* a = animator.get()) {
    a->SetFloat("Speed", walkSpeed);
    a->SetBool("Grounded", true);
  }
}

}  // namespace game
