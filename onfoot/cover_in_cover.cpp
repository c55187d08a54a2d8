// In cover and on the way there: the run along the path, the back to the
// wall, crouching, corners and dead ends, and the actions at the ends of
// the wall (turn, change, vault).
#include <cmath>
#include "onfoot/basic_behaviour.h"
#include "onfoot/cover_behaviour.h"
#include "onfoot/third_person_orbit_cam.h"
#include "platform/animation/animator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace game {

namespace {
constexpr float kRunSpeed = 2;            // "Speed" of the run to cover
constexpr float kWallProbeRadius = 0.9f;  // of the capsule radius
constexpr float kWallProbeReach = 0.5f;
constexpr float kNearWallSqr = 0.1f;      // closer than this (squared) needs no pull
constexpr float kOnWallSqr = 0.8f;        // farther than this (squared) has left the wall
constexpr float kWallPull = 100;          // acceleration toward the wall
constexpr float kCornerReach = 1;
constexpr float kChangeReach = 0.7f;
constexpr float kChangeSpan = 5;          // shifts along the wall where another cover is looked for
constexpr float kSignSpan = 3;            // shifts along the wall where the turn and change signs stand
constexpr float kSignRaise = 0.5f;
constexpr float kSideSignTilt = 90;
constexpr float kCrouchedShare = 0.65f;   // of the standing height
constexpr float kCentreSink = 0.01f;      // the capsule's bottom a little below the feet
constexpr float kVaultProbeDown = 2;
constexpr float kVaultHeadroom = 1.5f;
constexpr float kVaultSideInput = 0.2f;
constexpr float kVaultUpInput = 0.5f;
constexpr float kJumpSignHeight = 1.5f;
constexpr float kJumpSignTilt = 30;
constexpr float kVaultProbeStep = 0.1f;
constexpr int kMaxVaultProbes = 200;      // however wide a scene makes the capsule, the search ends
constexpr float kMatchStart = 0.3f, kMatchEnd = 0.5f;
constexpr float kStuckSeconds = 1;        // a run that gets no closer for this long gives up
constexpr float kHeadway = 0.05f;         // what counts as getting closer
constexpr float kZeroSqr = 1e-10f;

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v.Normalized();
}
}  // namespace

void CoverBehaviour::HandleCoverActions() {
  BasicBehaviour& manager = *behaviourManager.get();
  Animator& anim = *Anim();
  // A change or a vault plays its move even where the slide stood frozen at a
  // dead end: nothing unfreezes the animation during the move, and its end
  // event would never come.
  if (possibleAction == CoverActions::CHANGE || possibleAction == CoverActions::JUMP) anim.speed = 1;
  switch (possibleAction) {
    case CoverActions::TURN: currentAction = CoverActions::TURN; break;
    case CoverActions::CHANGE:
      currentAction = CoverActions::CHANGE;
      UndrawSign(changeCoverSign.get());
      anim.SetBool(changeCoverBool, true);
      manager.LockTempBehaviour(behaviourCode);
      break;
    case CoverActions::JUMP:
      currentAction = CoverActions::JUMP;
      manager.SetLastDirection(-WallNormal());
      anim.SetBool(jumpCoverBool, true);
      manager.LockTempBehaviour(behaviourCode);
      break;
    case CoverActions::NONE: currentAction = CoverActions::NONE; break;
  }
}

// ---- The run to the wall ----

void CoverBehaviour::NavigateToCover() {
  if (wayPointIndex >= navPath.size()) {
    StartTakeCover();
    return;
  }
  const float distance = Vector3::Distance(Position(), navPath[wayPointIndex]);
  if (distance < coverDist) {
    ++wayPointIndex;
    runClosest_ = Mathf::Infinity;
    runStuckFor_ = 0;
    if (wayPointIndex >= navPath.size()) {
      path.ClearCorners();
      StartTakeCover();
    }
    return;
  }
  // Something the mesh does not know (a parked car) may stand in the way:
  // a run that gets no closer gives up where it is, rather than running on
  // for ever with the player locked out.
  if (distance < runClosest_ - kHeadway) {
    runClosest_ = distance;
    runStuckFor_ = 0;
  } else if ((runStuckFor_ += Time::deltaTime()) >= kStuckSeconds) {
    StartTakeCover();
    return;
  }
  Anim()->SetFloat(speedFloat, kRunSpeed);
  Rotating(Flat(navPath[wayPointIndex] - Position()));
}

void CoverBehaviour::StartTakeCover() {
  BasicBehaviour& manager = *behaviourManager.get();
  navToDest = false;
  isCovering = true;
  Anim()->SetFloat(speedFloat, 0);
  const Collider* wall = coverWall.collider.get();
  currentCoverID = wall ? wall->gameObject()->InstanceId() : 0;
  wayPointIndex = 0;
  manager.UnlockTempBehaviour(behaviourCode);
  if (OrbitCamBase* cam = manager.GetCamScript()) cam->ResetFOV();
}

void CoverBehaviour::Rotating(Vector3 direction) {
  BasicBehaviour& manager = *behaviourManager.get();
  // No heading (a waypoint straight above): keep the one there is.
  if (direction.SqrMagnitude() < kZeroSqr) return;
  manager.TurnToward(direction, orientationSmooth);
  manager.SetLastDirection(direction);
}

// ---- At the wall ----

void CoverBehaviour::CoverManagement() {
  BasicBehaviour& manager = *behaviourManager.get();
  UpdateCoverParameters(-WallNormal());
  CheckForCorners();
  const Vector3 n = WallNormal();
  const float q = (Position() - coverWall.point).SqrMagnitude();
  if (q > kNearWallSqr) {
    if (q <= kOnWallSqr) {
      if (Rigidbody* body = manager.GetRigidBody()) body->AddForce(-kWallPull * n, ForceMode::Acceleration);
    } else {
      takeCover = false;
      EndCover();
      return;  // off the wall: the camera and the body are free again
    }
  }
  if (ThirdPersonOrbitCam* cam = Cam()) {
    if (manager.IsHorizontalMoving()) cam->LockOnDirection(-n);
    else cam->UnlockOnDirection();
  }
  Rotating(n);
}

void CoverBehaviour::UpdateCoverParameters(Vector3 direction) {
  BasicBehaviour& manager = *behaviourManager.get();
  const Vector3 position = Position();
  projectedCoverWall = RaycastHit();
  Physics::SphereCast(position, kWallProbeRadius * Radius(), direction, projectedCoverWall, kWallProbeReach,
                      coverMask);
  if (projectedCoverWall.normal.SqrMagnitude() < kZeroSqr) return;  // nothing there: the wall stays
  coverWall = projectedCoverWall;
  isCrouching = !Physics::Raycast(position + standingHeight * Vector3::up(), direction, kWallProbeReach);
  if (currentAction != CoverActions::TURN) {
    Anim()->SetFloat(crouchFloat, isCrouching ? 1.0f : 0.0f, crouchSmooth, Time::deltaTime());
  }
  SetCrouchStatus(isCrouching);
  // Looking at the wall from a corner or over low cover, aiming may take over.
  if (InFOV(WallNormal(), GetCamTarget(), true) && (corner || isCrouching)) {
    manager.UnlockTempBehaviour(behaviourCode);
  } else {
    manager.LockTempBehaviour(behaviourCode);
  }
  if (NotSameCover(coverWall)) currentCoverID = coverWall.collider->gameObject()->InstanceId();
}

void CoverBehaviour::CheckForCorners() {
  const BasicBehaviour& manager = *behaviourManager.get();
  const Vector3 n = WallNormal();
  const float r = Radius();
  const int side = manager.IsHorizontalMoving() ? (manager.GetH() >= 0 ? 1 : -1) : 0;
  shift = Vector3(-n.z, 0, n.x) * (static_cast<float>(side) * r);
  const Vector3 origin =
      Position() + castOriginHeight * Vector3::up() - kWallProbeRadius * r * transform()->forward() + shift;
  const Ray ray(origin, -n);
  corner = !Physics::Raycast(origin, (-n).Normalized(), kCornerReach, coverMask);
  DeadEndManagement(ray);
  TurnCoverManagement();

  RaycastHit other;
  if (CanChangeCover(ray, other)) possibleAction = CoverActions::CHANGE;
  else if (CanTurnCover(ray, other)) possibleAction = CoverActions::TURN;
  else if (possibleAction != CoverActions::JUMP) possibleAction = CoverActions::NONE;

  const Vector3 signAt = Position() + kSignSpan * shift + kSignRaise * Vector3::up();
  if (possibleAction == CoverActions::TURN) {
    DrawSign(turnCoverSign.get(), signAt, -n, kSideSignTilt, side, true);
    UndrawSign(changeCoverSign.get());
  } else if (possibleAction == CoverActions::CHANGE) {
    DrawSign(changeCoverSign.get(), signAt, -n, kSideSignTilt, side, true);
    UndrawSign(turnCoverSign.get());
  } else {
    UndrawSign(turnCoverSign.get());
    UndrawSign(changeCoverSign.get());
  }
  if (OrbitCamBase* cam = manager.GetCamScript()) {
    const bool peek = corner && isCovering && manager.IsHorizontalMoving();
    cam->SetXCamOffset(peek ? camCornerOffset * static_cast<float>(side) : 0.0f);
  }
  Anim()->SetBool(cornerBool, corner);
}

void CoverBehaviour::DeadEndManagement(const Ray& ray) {
  Animator& anim = *Anim();
  // Something that is no cover where the wall ends, or in the way along it: the slide stops there.
  if (corner && Physics::Raycast(ray.origin, ray.direction, kCornerReach)) {
    anim.speed = 0;
    return;
  }
  const Vector3 along = 2 * shift;
  anim.speed = Physics::Raycast(ray.origin - shift, along, along.Magnitude()) ? 0.0f : 1.0f;
}

void CoverBehaviour::TurnCoverManagement() {
  if (currentAction == CoverActions::TURN && !corner) currentAction = CoverActions::NONE;
  // While turning, the corner counts for nothing.
  if (!possibleCover && currentAction == CoverActions::TURN) corner = false;
}

bool CoverBehaviour::CanChangeCover(const Ray& ray, RaycastHit& hit) {
  return corner && Physics::Raycast(ray.origin + kChangeSpan * shift, ray.direction, hit, kChangeReach, coverMask) &&
         behaviourManager->IsHorizontalMoving() && NotSameCover(hit);
}

bool CoverBehaviour::CanTurnCover(const Ray&, RaycastHit&) {
  return corner && behaviourManager->IsHorizontalMoving() && !possibleCover;
}

// ---- The vault ----

void CoverBehaviour::JumpCoverManagement() {
  const BasicBehaviour& manager = *behaviourManager.get();
  const Vector3 position = Position();
  const Vector3 forward = transform()->forward();
  const float r = Radius();
  const Vector3 beyond = position - (maxJumpCoverDist + 0.1f + r) * forward + standingHeight * Vector3::up();
  const bool possible = !Physics::Raycast(beyond, Vector3::down(), kVaultProbeDown, coverMask) &&
                        !Physics::Raycast(beyond, forward, kVaultHeadroom) &&
                        std::fabs(manager.GetH()) < kVaultSideInput && manager.GetV() > kVaultUpInput &&
                        isCrouching && InPLayerFOV(GetCamTarget(), true) && currentAction == CoverActions::NONE;
  if (possible) {
    possibleAction = CoverActions::JUMP;
    DrawSign(jumpCoverSign.get(), position + kJumpSignHeight * Vector3::up(), -WallNormal(), kJumpSignTilt, 1, false);
    jumpCoverEnd = position - (AdjustCoverEnd(maxJumpCoverDist) + r) * forward + standingHeight * Vector3::up();
  } else {
    UndrawSign(jumpCoverSign.get());
    if (possibleAction == CoverActions::JUMP && currentAction == CoverActions::NONE) {
      possibleAction = CoverActions::NONE;
    }
  }
}

float CoverBehaviour::AdjustCoverEnd(float beginDist) {
  const Vector3 position = Position();
  const Vector3 forward = transform()->forward();
  const float r = Radius();
  // From the far end back toward the wall until a probe finds the cover's
  // top; one that finds none by the wall stops there.
  for (int i = 1; i <= kMaxVaultProbes; ++i) {
    const float d = beginDist - kVaultProbeStep * static_cast<float>(i);
    if (!(d > 0)) break;
    const Vector3 probe = position - (d + r) * forward + standingHeight * Vector3::up();
    if (Physics::Raycast(probe, Vector3::down(), kVaultProbeDown, coverMask)) return d;
  }
  return 0;
}

void CoverBehaviour::JumpOverMatchTarget() {
  const Collider* wall = coverWall.collider.get();
  if (!wall) return;
  const float top = wall->bounds().Max().y;
  jumpCoverEnd.y = top;
  Animator& anim = *Anim();
  if (!anim.GetCurrentAnimatorStateInfo(0).IsName("JumpOverCover")) return;
  const Vector3 point = coverWall.point;
  const Vector3 over((point.x + jumpCoverEnd.x) / 2, top, (point.z + jumpCoverEnd.z) / 2);
  anim.MatchTarget(over, Quaternion::LookRotation(-WallNormal()), AvatarTarget::Root,
                   MatchTargetWeightMask(Vector3::one(), 1), kMatchStart, kMatchEnd);
}

// ---- Leaving ----

void CoverBehaviour::EndCover() {
  isCovering = false;
  SetCrouchStatus(false);
  currentCoverID = 0;
  shift = Vector3::zero();
  if (Animator* anim = Anim()) anim->speed = 1;
  // The end events may be called by name on a player set up without a manager.
  BasicBehaviour* found = behaviourManager.get();
  if (!found) return;
  BasicBehaviour& manager = *found;
  manager.UnregisterBehaviour(behaviourCode);
  manager.UnlockTempBehaviour(behaviourCode);
  // A run under way ends with it (off the ground on the way): it must not
  // stay set with nobody to finish it, which would stop every later search.
  if (navToDest) {
    navToDest = false;
    wayPointIndex = 0;
    if (OrbitCamBase* cam = manager.GetCamScript()) cam->ResetFOV();
  }
  // The camera is free again: no clamp toward the wall, no lock on its direction.
  if (ThirdPersonOrbitCam* cam = Cam()) {
    cam->ToggleClampHorizontal(0, 0, Vector3::zero());
    cam->UnlockOnDirection();
  }
}

void CoverBehaviour::SetCrouchStatus(bool crouch) {
  CapsuleCollider* c = col.get();
  if (!c) return;
  c->height = standingHeight * (crouch ? kCrouchedShare : 1.0f);
  c->center = Vector3::up() * (c->height / 2 - kCentreSink);
}

}  // namespace game
