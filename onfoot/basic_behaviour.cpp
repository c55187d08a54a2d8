/*
 * Reads input in Update, then uses RunSelected in the fixed and late steps to pass control to the
 * behaviours whose turn it is. The choice rests on three pieces of state: the current code, the
 * list of overriding behaviours and the lock code. Registering only changes which code is current;
 * a behaviour must also subscribe to be stepped as the current one. Awake empties both lists, so
 * subscriptions have to come after it, as those made in a Start do.
 */
#include "onfoot/basic_behaviour.h"

#include <algorithm>
#include "onfoot/generic_behaviour.h"
#include "onfoot/orbit_cam_base.h"
#include "platform/animation/animator.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/touch_input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {
constexpr float kAxisDampTime = 0.1f;
constexpr float kGroundProbeReach = 0.2f;  // below the feet that still counts as ground
constexpr float kZeroSqr = 1e-10f;         // a direction this short counts as none

bool Live(const Ref<GenericBehaviour>& b) { return b.get() != nullptr; }
}  // namespace

void BasicBehaviour::Describe(TypeBuilder<BasicBehaviour>& t) {
  t.Field("playerCamera", &BasicBehaviour::playerCamera);
  t.Field("turnSmoothing", &BasicBehaviour::turnSmoothing);
  t.Field("sprintFOV", &BasicBehaviour::sprintFOV);
  t.Field("sprintButton", &BasicBehaviour::sprintButton);
}

OrbitCamBase* BasicBehaviour::GetCamScript() const { return camScript.get(); }
Rigidbody* BasicBehaviour::GetRigidBody() const { return rBody.get(); }
Animator* BasicBehaviour::GetAnim() const { return anim.get(); }

void BasicBehaviour::Awake() {
  behaviours.clear();
  overridingBehaviours.clear();
  anim = GetComponent<Animator>();
  rBody = GetComponent<Rigidbody>();
  // Measured once; IsGrounded uses the x half-width as its probe radius, and later changes to the
  // collider do not reach it.
  if (const Collider* col = GetComponent<Collider>()) colExtents = col->bounds().extents;
  if (Transform* cam = playerCamera.get()) camScript = cam->GetComponent<OrbitCamBase>();
  // The scene supplies these; without them the player stands still rather than failing every frame.
  if (!anim) Debug::LogError("BasicBehaviour: the player has no Animator", this);
  if (!rBody) Debug::LogError("BasicBehaviour: the player has no Rigidbody", this);
  if (!GetComponent<Collider>()) Debug::LogError("BasicBehaviour: the player has no collider", this);
  if (!camScript) Debug::LogError("BasicBehaviour: playerCamera carries no orbit camera", this);
}

// ---- Registry and selection ----

void BasicBehaviour::SubscribeBehaviour(GenericBehaviour* behaviour) { behaviours.emplace_back(behaviour); }

void BasicBehaviour::RegisterDefaultBehaviour(int behaviourCode) {
  defaultBehaviour = behaviourCode;
  currentBehaviour = behaviourCode;
}

void BasicBehaviour::RegisterBehaviour(int behaviourCode) {
  // First come, first served: with default 1 and 5 current, registering 7 changes nothing until 5
  // unregisters.
  if (currentBehaviour == defaultBehaviour) currentBehaviour = behaviourCode;
}

void BasicBehaviour::UnregisterBehaviour(int behaviourCode) {
  if (currentBehaviour == behaviourCode) currentBehaviour = defaultBehaviour;
}

bool BasicBehaviour::OverrideWithBehaviour(GenericBehaviour* behaviour) {
  if (IsOverriding(behaviour)) return false;
  // Only the step from no override to one is announced; later ones join silently. The newcomer is
  // listed after the calls, so an OnOverride that asks IsOverriding still gets false.
  if (!IsOverriding()) {
    for (size_t i = 0; i < behaviours.size(); ++i) {
      GenericBehaviour* b = behaviours[i].get();
      if (b && b->isActiveAndEnabled() && IsCurrentBehaviour(b->GetBehaviourCode())) b->OnOverride();
    }
  }
  overridingBehaviours.emplace_back(behaviour);
  return true;
}

bool BasicBehaviour::RevokeOverridingBehaviour(GenericBehaviour* behaviour) {
  auto it = std::find(overridingBehaviours.begin(), overridingBehaviours.end(), behaviour);
  if (it == overridingBehaviours.end()) return false;
  overridingBehaviours.erase(it);
  return true;
}

bool BasicBehaviour::IsOverriding(const GenericBehaviour* behaviour) const {
  // A behaviour destroyed while it overrode counts no more.
  if (!behaviour) return std::any_of(overridingBehaviours.begin(), overridingBehaviours.end(), Live);
  return std::any_of(overridingBehaviours.begin(), overridingBehaviours.end(),
                     [behaviour](const Ref<GenericBehaviour>& b) { return b.get() == behaviour; });
}

bool BasicBehaviour::GetTempLockStatus(int behaviourCodeIgnoreSelf) const {
  // Zero means unlocked, so it cannot serve as a holder's code. With the lock held by 7, asking as
  // 7 gives false, while asking as 5 or with the default 0 gives true.
  return behaviourLocked != 0 && behaviourLocked != behaviourCodeIgnoreSelf;
}

void BasicBehaviour::LockTempBehaviour(int behaviourCode) {
  // A request made while the lock is held is dropped, not queued; the holder has to unlock with
  // its own code first.
  if (behaviourLocked == 0) behaviourLocked = behaviourCode;
}

void BasicBehaviour::UnlockTempBehaviour(int behaviourCode) {
  if (behaviourLocked == behaviourCode) behaviourLocked = 0;
}

// ---- Movement ----

bool BasicBehaviour::IsSprinting() const { return sprint && IsMoving() && CanSprint(); }

// One refusal in either list is enough to stop sprinting. Disabled behaviours are asked too, while
// destroyed ones count as allowing it.
bool BasicBehaviour::CanSprint() const {
  const auto allows = [](const Ref<GenericBehaviour>& b) {
    const GenericBehaviour* g = b.get();
    return !g || g->AllowSprint();
  };
  return std::all_of(behaviours.begin(), behaviours.end(), allows) &&
         std::all_of(overridingBehaviours.begin(), overridingBehaviours.end(), allows);
}

bool BasicBehaviour::IsGrounded() const {
  const float e = colExtents.x;
  // With a half-width of 0.3 the sphere's centre starts 0.6 above the player's position and
  // travels at most 0.5, so its lowest point goes from 0.3 above that position to 0.2 below it.
  const Ray down(transform()->position() + Vector3::up() * (2 * e), Vector3::down());
  RaycastHit hit;
  return Physics::SphereCast(down, e, hit, e + kGroundProbeReach);
}

void BasicBehaviour::Repositioning() {
  // The length is tested before and after levelling, because a zero vector gives LookRotation no
  // heading. The levelled direction is stored back, so GetLastDirection returns it flat from then
  // on.
  if (lastDirection.SqrMagnitude() < kZeroSqr) return;
  lastDirection.y = 0;
  // Straight up or down has no heading to turn to.
  if (lastDirection.SqrMagnitude() < kZeroSqr) return;
  TurnToward(lastDirection);
}

// Covers a share of the turn still left: at 0.06, a turn of 90 degrees starts with 5.4, then takes
// about 5.1 of the remaining 84.6, and so eases out. The direction must not be zero; Repositioning
// checks that before calling.
void BasicBehaviour::TurnToward(Vector3 direction, float share) {
  Rigidbody* body = rBody.get();
  if (!body) return;
  // Through the transform, so that a second turn in the same step starts where the first ended.
  Transform* t = body->transform();
  t->SetRotation(Quaternion::Slerp(t->rotation(), Quaternion::LookRotation(direction), share));
}

// ---- The frame ----

void BasicBehaviour::Update() {
  // Read ahead of IsSprinting below, which depends on this frame's h, v and sprint.
  h = axes_.Read("Horizontal", this);
  v = axes_.Read("Vertical", this);
  const float dt = Time::deltaTime();
  if (Animator* a = anim.get()) {
    a->SetFloat("H", h, kAxisDampTime, dt);
    a->SetFloat("V", v, kAxisDampTime, dt);
  }
  sprint = TouchInput::GetButton(sprintButton);
  OrbitCamBase* cam = camScript.get();
  // changedFOV makes the reset happen once, on the frame sprinting ends. Resetting on every other
  // frame would wipe out a zoom set elsewhere, such as the one CoverBehaviour sets for its walk to
  // a wall.
  if (IsSprinting()) {
    changedFOV = true;
    if (cam) cam->SetFOV(sprintFOV);
  } else if (changedFOV) {
    if (cam) cam->ResetFOV();
    changedFOV = false;
  }
  if (Animator* a = anim.get()) a->SetBool("Grounded", IsGrounded());
}

template <class F>
void BasicBehaviour::RunSelected(F&& step, bool& ranCurrent) {
  // Dropped first so that the emptiness test below counts live behaviours; a dead entry would keep
  // the current behaviour from running.
  std::erase_if(overridingBehaviours, [](const Ref<GenericBehaviour>& b) { return !Live(b); });
  ranCurrent = false;
  // By index: a step may subscribe or override, which grows the lists.
  if (behaviourLocked > 0 || overridingBehaviours.empty()) {
    for (size_t i = 0; i < behaviours.size(); ++i) {
      GenericBehaviour* b = behaviours[i].get();
      if (b && b->isActiveAndEnabled() && IsCurrentBehaviour(b->GetBehaviourCode())) {
        ranCurrent = true;
        step(*b);
      }
    }
  } else {
    // Unlike the branch above, this one does not check for enabled: an overriding behaviour is
    // stepped until it is revoked or destroyed.
    for (size_t i = 0; i < overridingBehaviours.size(); ++i) {
      if (GenericBehaviour* b = overridingBehaviours[i].get()) step(*b);
    }
  }
}

void BasicBehaviour::FixedUpdate() {
  bool ranCurrent = false;
  RunSelected([](GenericBehaviour& b) { b.LocalFixedUpdate(); }, ranCurrent);
  // ranCurrent is also false when overriding behaviours ran, so the second test keeps this
  // fallback from working against them.
  if (!ranCurrent && !IsOverriding()) {
    if (Rigidbody* body = rBody.get()) body->useGravity = true;
    Repositioning();
  }
}

void BasicBehaviour::LateUpdate() {
  bool ranCurrent = false;
  // The late step has no fallback, so the result goes unused.
  RunSelected([](GenericBehaviour& b) { b.LocalLateUpdate(); }, ranCurrent);
}

}  // namespace game
