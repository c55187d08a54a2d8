/*
 * Runs taking cover behind a wall: Update looks for a wall in view and turns releases of the cover
 * button into state, which LocalFixedUpdate acts on in the physics step. takeCover is the request,
 * navToDest the walk to the wall, isCovering being in cover, and currentAction a special move
 * under way. The animation events open and close the jump and finish a change of cover. Until
 * Ready holds, Update and the manager's steps do nothing.
 */
#include "onfoot/cover_behaviour.h"

#include "onfoot/basic_behaviour.h"
#include "onfoot/third_person_orbit_cam.h"
#include "platform/animation/animator.h"
#include "platform/engine/debug.h"
#include "platform/engine/transform.h"
#include "platform/input/touch_input.h"
#include "platform/physics/capsule_collider.h"
#include "platform/render/line_renderer.h"

namespace game {

namespace {
constexpr float kHipsRaise = 0.09f;     // standing in cover, above the animated pose
constexpr float kLeaveCoverSpeed = 0.5f;  // "Speed" when the button leaves cover
}  // namespace

void CoverBehaviour::Describe(TypeBuilder<CoverBehaviour>& t) {
  t.Inherit<GenericBehaviour>();
  t.Field("coverButton", &CoverBehaviour::coverButton);
  t.Field("camCornerOffset", &CoverBehaviour::camCornerOffset);
  t.Field("orientationSmooth", &CoverBehaviour::orientationSmooth);
  t.Field("crouchSmooth", &CoverBehaviour::crouchSmooth);
  t.Field("searchForCoverDist", &CoverBehaviour::searchForCoverDist);
  t.Field("showPathDelay", &CoverBehaviour::showPathDelay);
  t.Field("castOriginHeight", &CoverBehaviour::castOriginHeight);
  t.Field("pathColor", &CoverBehaviour::pathColor);
  t.Field("coverSign", &CoverBehaviour::coverSign);
  t.Field("turnCoverSign", &CoverBehaviour::turnCoverSign);
  t.Field("changeCoverSign", &CoverBehaviour::changeCoverSign);
  t.Field("jumpCoverSign", &CoverBehaviour::jumpCoverSign);
  t.Field("coverMask", &CoverBehaviour::coverMask);
  t.Method("StartJumpOver", &CoverBehaviour::StartJumpOver);
  t.Method("EndJumpOver", &CoverBehaviour::EndJumpOver);
  t.Method("EndChangeCover", &CoverBehaviour::EndChangeCover);
}

// ---- First frame ----

void CoverBehaviour::Start() {
  possibleAction = currentAction = CoverActions::NONE;
  coveringBool = Animator::StringToHash("Cover");
  aimBool = Animator::StringToHash("Aim");
  crouchFloat = Animator::StringToHash("Crouch");
  cornerBool = Animator::StringToHash("Corner");
  changeCoverBool = Animator::StringToHash("ChangeCover");
  jumpCoverBool = Animator::StringToHash("JumpCover");
  jumpBool = Animator::StringToHash("Jump");
  shift = Vector3::zero();
  path = NavMeshPath();
  line = GetComponent<LineRenderer>();
  wayPointIndex = 0;
  col = GetComponent<CapsuleCollider>();
  if (CapsuleCollider* c = col.get()) {
    standingHeight = c->height;
    // Scales with the body as it is on the first frame: a radius of 0.3 gives 1.5.
    maxJumpCoverDist = 5 * c->radius;
  } else {
    Debug::LogError("CoverBehaviour needs a CapsuleCollider on the player; it does nothing without one", this);
  }
  // Subscribing lets the manager step this behaviour once its code is current, which the
  // RegisterBehaviour call in Update asks for.
  if (BasicBehaviour* manager = behaviourManager.get()) manager->SubscribeBehaviour(this);
  started_ = true;
}

// Update and the manager's steps use the manager and the animator without further null checks once
// this passes, so both must stay part of the test.
bool CoverBehaviour::Ready() const { return started_ && behaviourManager.get() && Anim() && col.get(); }

// ---- Every frame ----

void CoverBehaviour::Update() {
  if (!Ready()) return;
  BasicBehaviour& manager = *behaviourManager.get();
  Animator& anim = *Anim();
  isAiming = anim.GetBool(aimBool);
  possibleCover = HasPossibleCover(GetCamTarget(), projectedCoverWall);
  const bool canTakeCover = CanTakeCover();
  if (!possibleCover || navToDest || !canTakeCover) {
    showPathTimer = 0;
    UndrawPath();
    UndrawSign(coverSign.get());
  }

  // The button counts only with cover in reach (shown, or within reach) or while in cover, never on the way.
  bool buttonCounts = false;
  if (canTakeCover) {
    if (possibleCover) {
      if (!navToDest) {
        // A wall without a path counts as no wall in view. A player already in cover goes on, so
        // that the button can still end it; otherwise the button has nothing to act on.
        if (!HandleNavPath()) {
          possibleCover = false;
          if (!isCovering) return;
        }
        buttonCounts = true;
      }
    } else {
      buttonCounts = isCovering && !navToDest;
    }
  }

  if (buttonCounts && TouchInput::GetButtonUp(coverButton)) {
    HandleCoverActions();
    // An action under way keeps the request.
    if (!(takeCover && currentAction != CoverActions::NONE)) takeCover = !takeCover;
    bool ended = false;
    // With no action under way there are three outcomes. Out of cover with a wall in view, the
    // request turns on and the walk starts. In cover with no wall in view, it turns off and cover
    // ends. In cover with a wall in view, the request is put back and isCovering cleared, so the
    // block below starts a walk to that wall.
    if (isCovering && possibleCover) {
      if (!takeCover) {
        // Leaving this wall for the cover in view.
        takeCover = true;
        isCovering = false;
      }
    } else if (!takeCover) {
      anim.SetFloat(speedFloat, kLeaveCoverSpeed);
      EndCover();
      ended = true;
    }
    if (!ended) {
      // Takes effect only while the default behaviour is current, so repeating it in cover changes
      // nothing.
      manager.RegisterBehaviour(behaviourCode);
      if (!isCovering) {
        // The lock keeps this behaviour stepping even if another one overrides, and makes
        // ToggleAimOn give up, so aiming cannot begin during the walk.
        manager.LockTempBehaviour(behaviourCode);
        navToDest = true;
        runClosest_ = Mathf::Infinity;
        runStuckFor_ = 0;
        if (OrbitCamBase* cam = manager.GetCamScript()) cam->SetFOV(manager.sprintFOV);
        // Copied as the walk's target, because projectedCoverWall is handed to the search again
        // every frame.
        coverWall = projectedCoverWall;
      }
    }
  }

  if (takeCover) {
    if (ThirdPersonOrbitCam* cam = Cam()) {
      if (isAiming && corner) {
        cam->ToggleClampHorizontal(-horizontalClampAngle, horizontalClampAngle, -WallNormal());
      } else {
        cam->ToggleClampHorizontal(0, 0, Vector3::zero());
      }
    }
    if (currentAction == CoverActions::JUMP) JumpOverMatchTarget();
  }
  anim.SetBool(coveringBool, isCovering);
  // isCovering is still false on the way to the wall, so this behaviour refuses sprinting only
  // once the player is in cover.
  canSprint = !isCovering;
}

// ---- The manager's steps ----

void CoverBehaviour::LocalFixedUpdate() {
  if (!Ready()) return;
  // The walk comes first and excludes ordinary cover handling. That handling also pauses during a
  // change of cover, a jump or aiming, but not during a TURN.
  if (navToDest) {
    NavigateToCover();
  } else if (currentAction != CoverActions::CHANGE && currentAction != CoverActions::JUMP && takeCover &&
             !isAiming) {
    CoverManagement();
  }
  JumpCoverManagement();
  // Off the ground: cover ends, but the request stays (the next release only clears it).
  if (!behaviourManager->IsGrounded()) EndCover();
}

void CoverBehaviour::LocalLateUpdate() {
  if (!Ready() || isCrouching) return;
  // After the animation has posed it: standing in cover, the hips sit a little higher.
  if (Transform* hips = Anim()->GetBoneTransform(HumanBodyBones::Hips)) {
    // Added to the current position, so it relies on the animation placing the hips anew each
    // frame; otherwise the 0.09 would pile up.
    hips->SetPosition(hips->position() + hips->up() * kHipsRaise);
  }
}

// Called by the manager when the first override arrives while this behaviour is current. It does
// not itself clear takeCover or isCovering.
void CoverBehaviour::OnOverride() {
  UndrawPath();
  UndrawSign(coverSign.get());
  UndrawSign(turnCoverSign.get());
  UndrawSign(changeCoverSign.get());
  UndrawSign(jumpCoverSign.get());
  SetCrouchStatus(false);
}

// ---- Animation events ----

void CoverBehaviour::StartJumpOver() {
  if (Animator* anim = Anim()) anim->SetBool(jumpBool, true);
  // The body passes over the wall; the capsule would catch on it.
  if (CapsuleCollider* c = col.get()) c->SetEnabled(false);
}

void CoverBehaviour::EndJumpOver() {
  possibleAction = currentAction = CoverActions::NONE;
  // Undoes the switch-off in StartJumpOver; without it the player would go on with no capsule
  // collision.
  if (CapsuleCollider* c = col.get()) c->SetEnabled(true);
  if (Animator* anim = Anim()) {
    anim->SetBool(jumpCoverBool, false);
    anim->SetFloat(speedFloat, 0.1f);
  }
  // Cleared here because EndCover leaves the request standing.
  takeCover = false;
  EndCover();
}

// Leaves takeCover and isCovering as they are, so the player stays in cover. The unlock works only
// if this behaviour holds the lock.
void CoverBehaviour::EndChangeCover() {
  currentAction = CoverActions::NONE;
  if (Animator* anim = Anim()) anim->SetBool(changeCoverBool, false);
  if (BasicBehaviour* manager = behaviourManager.get()) manager->UnlockTempBehaviour(behaviourCode);
}

// ---- Shared ----

Animator* CoverBehaviour::Anim() const {
  const BasicBehaviour* manager = behaviourManager.get();
  return manager ? manager->GetAnim() : nullptr;
}

// Null for any other kind of orbit camera too, in which case Update skips the horizontal clamp.
ThirdPersonOrbitCam* CoverBehaviour::Cam() const {
  const BasicBehaviour* manager = behaviourManager.get();
  return manager ? dynamic_cast<ThirdPersonOrbitCam*>(manager->GetCamScript()) : nullptr;
}

Vector3 CoverBehaviour::Position() const { return transform()->position(); }

float CoverBehaviour::Radius() const {
  const CapsuleCollider* c = col.get();
  return c ? c->radius.get() : 0.0f;
}

// The camera's heading with its tilt removed, or zero when there is no manager or camera.
Vector3 CoverBehaviour::GetCamTarget() const {
  const BasicBehaviour* manager = behaviourManager.get();
  const Transform* cam = manager ? manager->playerCamera.get() : nullptr;
  if (!cam) return Vector3::zero();
  Vector3 forward = cam->forward();
  forward.y = 0;
  return forward.Normalized();
}

// The angle has no sign, so the limit applies to both sides. With a horizontalClampAngle of 60, a
// ray 45 degrees off passes and one 135 off fails; with reverse the second passes, being 45 from
// the flipped direction.
bool CoverBehaviour::InFOV(Vector3 direction, Vector3 rayTarget, bool reverse) const {
  const Vector3 d = reverse ? -direction : direction;
  return Vector3::Angle(rayTarget, d) <= horizontalClampAngle;
}

bool CoverBehaviour::InPLayerFOV(Vector3 rayTarget, bool reverse) const {
  return InFOV(transform()->forward(), rayTarget, reverse);
}

// Compares game objects, so two colliders on one object count as the same cover. A hit without a
// collider is not a different cover.
bool CoverBehaviour::NotSameCover(const RaycastHit& hit) const {
  const Collider* c = hit.collider.get();
  return c && c->gameObject()->InstanceId() != currentCoverID;
}

}  // namespace game
