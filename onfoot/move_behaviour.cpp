/*
 * Runs the on-foot player's walking and jumping in two halves that meet in the `jump` flag: the
 * frame update records a press, and the fixed step carries it out. Each fixed step first turns the
 * player and sends a speed level to the animator, then starts, pushes or ends the jump, whose
 * start reads that level back. The animator's "Jump" bool marks a jump under way, while `jump`
 * stays set from the press until the landing. The collision callbacks tell the jump whether the
 * player touches something and change the same friction as the jump does.
 */
#include "onfoot/move_behaviour.h"

#include <cmath>
#include "onfoot/basic_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/touch_input.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {
constexpr float kRestFriction = 0.6f;
constexpr float kSteepNormalY = 0.1f;    // a contact this steep or steeper is a wall or an overhang
constexpr float kStandstillSpeed = 0.1f;  // "Speed" at or below it: the jump adds no height
constexpr float kFullInput = 0.9f;        // beyond it the player turns by the input alone
// Compared with a squared length, so a direction shorter than 0.00001 counts as none.
constexpr float kZeroSqr = 1e-10f;
}  // namespace

void MoveBehaviour::Describe(TypeBuilder<MoveBehaviour>& t) {
  t.Inherit<GenericBehaviour>();
  t.Field("walkSpeed", &MoveBehaviour::walkSpeed);
  t.Field("runSpeed", &MoveBehaviour::runSpeed);
  t.Field("sprintSpeed", &MoveBehaviour::sprintSpeed);
  t.Field("speedDampTime", &MoveBehaviour::speedDampTime);
  t.Field("jumpButton", &MoveBehaviour::jumpButton);
  t.Field("jumpHeight", &MoveBehaviour::jumpHeight);
  t.Field("jumpIntertialForce", &MoveBehaviour::jumpIntertialForce);
}

void MoveBehaviour::Start() {
  BasicBehaviour* manager = behaviourManager.get();
  if (!manager) return;
  if (Animator* anim = manager->GetAnim()) anim->SetBool("Grounded", true);
  manager->SubscribeBehaviour(this);
  manager->RegisterDefaultBehaviour(behaviourCode);
  // Starts at the top of the range, so the scroll axis can at first only slow the player down.
  speedSeeker = runSpeed;
}

void MoveBehaviour::Update() {
  const BasicBehaviour* manager = behaviourManager.get();
  if (!manager) return;
  // A press during a jump is dropped, not queued, because `jump` is still set. A press accepted
  // while the player is off the ground stays pending until a fixed step finds the player grounded.
  if (!jump && TouchInput::GetButtonDown(jumpButton) && manager->IsCurrentBehaviour(behaviourCode) &&
      !manager->IsOverriding()) {
    jump = true;
  }
}

void MoveBehaviour::LocalFixedUpdate() {
  const BasicBehaviour* manager = behaviourManager.get();
  // The two calls below dereference the manager, the animator and the body without a check of
  // their own.
  if (!manager || !manager->GetAnim() || !manager->GetRigidBody()) return;
  MovementManagement(manager->GetH(), manager->GetV());
  JumpManagement();
}

void MoveBehaviour::MovementManagement(float h, float v) {
  BasicBehaviour& manager = *behaviourManager.get();
  Rigidbody& body = *manager.GetRigidBody();
  Animator& anim = *manager.GetAnim();
  if (manager.IsGrounded()) {
    body.useGravity = true;
  } else if (!anim.GetBool("Jump") && body.velocity().y > 0) {
    // Not a jump: nothing but the animation may carry the player upward (a slope's lip, a step).
    const Vector3 velocity = body.velocity();
    body.SetVelocity({velocity.x, 0, velocity.z});
  }
  Rotating(h, v);
  // The clamp keeps diagonals from being faster: input (1, 1) has length 1.41 and counts as 1,
  // while (0.3, 0.4) stays 0.5.
  speed = Vector2::ClampMagnitude({h, v}, 1).Magnitude();
  speedSeeker = Mathf::Clamp(speedSeeker + axes_.Read("Mouse ScrollWheel", this), walkSpeed, runSpeed);
  speed *= speedSeeker;
  // Sprinting replaces the scaled value, so a light push on the stick also gives the full
  // sprintSpeed.
  if (manager.IsSprinting()) speed = sprintSpeed;
  anim.SetFloat(speedFloat, speed, speedDampTime, Time::deltaTime());
}

Vector3 MoveBehaviour::Rotating(float h, float v) {
  BasicBehaviour& manager = *behaviourManager.get();
  Vector3 forward;
  if (const Transform* cam = manager.playerCamera.get()) forward = cam->forward();
  forward.y = 0;
  forward = forward.Normalized();
  // The horizontal perpendicular of `forward`: (0, 0, 1) gives (1, 0, 0).
  const Vector3 right(forward.z, 0, -forward.x);
  const Vector3 targetDirection = forward * v + right * h;
  // A near-zero direction has no heading to turn toward, so the last direction is left as it was.
  if (manager.IsMoving() && targetDirection.SqrMagnitude() >= kZeroSqr) {
    manager.TurnToward(targetDirection);
    manager.SetLastDirection(targetDirection);
  }
  // Each axis is tested alone, not the length: (0.8, 0.8) still repositions although its length is
  // 1.13.
  if (!(std::fabs(h) > kFullInput || std::fabs(v) > kFullInput)) manager.Repositioning();
  return targetDirection;
}

// The landing test sits in the other branch from the take-off, so it first runs a step later, when
// the physics has applied the upward velocity. In the same step it could end the jump at once. The
// lock taken at the take-off is released at the landing.
void MoveBehaviour::JumpManagement() {
  BasicBehaviour& manager = *behaviourManager.get();
  Rigidbody& body = *manager.GetRigidBody();
  Animator& anim = *manager.GetAnim();
  const float gravity = std::fabs(Physics::gravity().y);
  if (jump && !anim.GetBool("Jump") && manager.IsGrounded()) {
    manager.LockTempBehaviour(behaviourCode);
    anim.SetBool("Jump", true);
    if (anim.GetFloat(speedFloat) > kStandstillSpeed) {
      SetFriction(0);
      const Vector3 velocity = body.velocity();
      // Vertical speed is cleared first, so that the height depends on the added velocity alone.
      body.SetVelocity({velocity.x, 0, velocity.z});
      // A negative height gives no jump rather than a number that is none.
      const float up = std::sqrt(2 * std::max(0.0f, jumpHeight) * gravity);
      // VelocityChange ignores mass, so `up` is the take-off speed itself: height 1.5 under
      // gravity 9.81 gives sqrt(29.43), about 5.42.
      body.AddForce(Vector3::up() * up, ForceMode::VelocityChange);
    }
  } else if (anim.GetBool("Jump")) {
    // The push stops during contact, since it would press the player against whatever is touched.
    if (!manager.IsGrounded() && !isColliding && manager.GetTempLockStatus()) {
      body.AddForce(transform()->forward() * (jumpIntertialForce * Physics::gravity().Magnitude() * sprintSpeed),
                    ForceMode::Acceleration);
    }
    // A body resting on the ground has no downward speed: a jump from a
    // standstill ends on the ground it never left.
    if (body.velocity().y <= 0 && manager.IsGrounded()) {
      anim.SetBool("Grounded", true);
      SetFriction(kRestFriction);
      jump = false;
      anim.SetBool("Jump", false);
      manager.UnlockTempBehaviour(behaviourCode);
    }
  }
}

void MoveBehaviour::SetFriction(float friction) {
  if (Collider* col = GetComponent<Collider>()) {
    col->material.dynamicFriction = friction;
    col->material.staticFriction = friction;
  }
}

void MoveBehaviour::OnCollisionStay(const Collision& collision) {
  isColliding = true;
  const BasicBehaviour* manager = behaviourManager.get();
  // The count is tested before the first contact is read, and that contact alone decides. Its
  // normal has y 1 on flat ground, 0 at a vertical wall and less under an overhang; without
  // friction the player slides along such a surface instead of sticking.
  if (manager && manager->IsCurrentBehaviour(behaviourCode) && collision.contactCount() > 0 &&
      collision.contacts[0].normal.y <= kSteepNormalY) {
    SetFriction(0);
  }
}

void MoveBehaviour::OnCollisionExit(const Collision&) {
  // The end of one contact clears the flag even if another lasts; the next OnCollisionStay sets it
  // again.
  isColliding = false;
  SetFriction(kRestFriction);
}

}  // namespace game
