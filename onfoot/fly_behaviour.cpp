#include "onfoot/fly_behaviour.h"

#include <cmath>
#include "onfoot/basic_behaviour.h"
#include "onfoot/orbit_cam_base.h"
#include "platform/animation/animator.h"
#include "platform/engine/transform.h"
#include "platform/input/touch_input.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {
constexpr int kUpright = 1;        // the capsule along the vertical axis
constexpr int kLying = 2;          // along the body's forward axis
constexpr float kHoverInput = 0.2f;  // input up to this on both axes is hovering
constexpr float kThrustScale = 100;
constexpr float kZeroSqr = 1e-10f;
}  // namespace

void FlyBehaviour::Describe(TypeBuilder<FlyBehaviour>& t) {
  t.Inherit<GenericBehaviour>();
  t.Field("flyButton", &FlyBehaviour::flyButton);
  t.Field("flySpeed", &FlyBehaviour::flySpeed);
  t.Field("sprintFactor", &FlyBehaviour::sprintFactor);
  t.Field("fly", &FlyBehaviour::fly);
}

void FlyBehaviour::Start() {
  col = GetComponent<CapsuleCollider>();
  if (BasicBehaviour* manager = behaviourManager.get()) manager->SubscribeBehaviour(this);
}

void FlyBehaviour::Update() {
  BasicBehaviour* manager = behaviourManager.get();
  if (!manager) return;
  Rigidbody* body = manager->GetRigidBody();
  if (TouchInput::GetButtonDown(flyButton) && !manager->IsOverriding() &&
      !manager->GetTempLockStatus(manager->GetDefaultBehaviour())) {
    fly = !fly;
    // A jump under way (the default behaviour's lock) gives way to flying.
    manager->UnlockTempBehaviour(manager->GetDefaultBehaviour());
    if (body) body->useGravity = !fly;
    if (fly) {
      manager->RegisterBehaviour(behaviourCode);
    } else {
      StandUpright();
      if (OrbitCamBase* cam = manager->GetCamScript()) cam->ResetTargetOffsets();
      manager->UnregisterBehaviour(behaviourCode);
    }
  }
  const bool turnedOn = fly;
  fly = fly && manager->IsCurrentBehaviour(behaviourCode);
  // Flying that could not start (another behaviour is current) or that another behaviour
  // has taken the place of lands the player: it must not float on with gravity off.
  if (turnedOn && !fly) {
    if (body) body->useGravity = true;
    StandUpright();
  }
  if (Animator* anim = manager->GetAnim()) anim->SetBool("Fly", fly);
}

void FlyBehaviour::LocalFixedUpdate() {
  BasicBehaviour* manager = behaviourManager.get();
  if (!manager) return;
  const Vector3 direction = Rotating(manager->GetH(), manager->GetV());
  const float factor = flySpeed * kThrustScale * (manager->IsSprinting() ? sprintFactor : 1.0f);
  if (Rigidbody* body = manager->GetRigidBody()) body->AddForce(direction * factor, ForceMode::Acceleration);
}

Vector3 FlyBehaviour::Rotating(float h, float v) {
  BasicBehaviour& manager = *behaviourManager.get();
  Vector3 forward;
  if (const Transform* cam = manager.playerCamera.get()) forward = cam->forward().Normalized();
  const Vector3 right(forward.z, 0, -forward.x);
  const Vector3 direction = forward * v + right * h;
  if ((h != 0 || v != 0) && direction.SqrMagnitude() >= kZeroSqr) {
    manager.TurnToward(direction);
    manager.SetLastDirection(direction);
  }
  if (std::fabs(h) > kHoverInput || std::fabs(v) > kHoverInput) {
    if (CapsuleCollider* c = col.get()) c->direction = kLying;
  } else {
    manager.Repositioning();
    StandUpright();
  }
  return direction;
}

void FlyBehaviour::OnOverride() { StandUpright(); }

void FlyBehaviour::StandUpright() {
  if (CapsuleCollider* c = col.get()) c->direction = kUpright;
}

}  // namespace game
