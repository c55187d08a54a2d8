/*
 * Runs aiming around one flag: Update compares the held axis with it and starts a coroutine that
 * flips the flag and, after a wait, takes or returns control through the manager's override list.
 * While the manager steps this behaviour, LocalFixedUpdate hands the shoulder offsets to the
 * camera and LocalLateUpdate turns the body. Subclasses change the peeking parts through virtual
 * hooks.
 */
#include "onfoot/aim_behaviour_base.h"

#include <cmath>
#include "onfoot/basic_behaviour.h"
#include "onfoot/orbit_cam_base.h"
#include "platform/animation/animator.h"
#include "platform/device/screen.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/touch_input.h"
#include "platform/ui/gui.h"

namespace game {

namespace {
constexpr float kEnterDelay = 0.05f;
constexpr float kOverrideDelay = 0.1f;
constexpr float kCameraBackDelay = 0.3f;
constexpr float kReleaseDelay = 0.05f;
constexpr float kPivotArrived = 0.05f;
constexpr float kLevelEpsilon = 1e-5f;
constexpr float kSameRotation = 0.999999f;
}  // namespace

void AimBehaviourBase::Describe(TypeBuilder<AimBehaviourBase>& t) {
  t.Inherit<GenericBehaviour>();
  t.Field("aimButton", &AimBehaviourBase::aimButton);
  t.Field("shoulderButton", &AimBehaviourBase::shoulderButton);
  t.Field("crosshair", &AimBehaviourBase::crosshair);
  t.Field("aimTurnSmoothing", &AimBehaviourBase::aimTurnSmoothing);
  t.Field("aimPivotOffset", &AimBehaviourBase::aimPivotOffset);
  t.Field("aimCamOffset", &AimBehaviourBase::aimCamOffset);
  t.CodeField("aim", &AimBehaviourBase::aim);
}

void AimBehaviourBase::Start() {
  aimBool = Animator::StringToHash("Aim");
  // Subscribed, so that sprinting stops from the moment aiming turns on.
  if (BasicBehaviour* manager = behaviourManager.get()) manager->SubscribeBehaviour(this);
}

void AimBehaviourBase::Update() {
  ReadCorner();
  const float held = axes_.Read(aimButton, this);
  if (held != 0 && !aim) {
    StartAim();
  } else if (aim && held == 0) {
    StopAim();
  }
  canSprint = !aim;
  // With the default pivot offset, x goes from 0.5 to -0.5 and back on the next press. While
  // peeking, the side chosen on entry stays.
  if (aim && TouchInput::GetButtonDown(shoulderButton) && !Peeking()) {
    aimCamOffset.x = -aimCamOffset.x;
    aimPivotOffset.x = -aimPivotOffset.x;
  }
  if (BasicBehaviour* manager = behaviourManager.get()) {
    if (Animator* anim = manager->GetAnim()) anim->SetBool(aimBool, aim);
  }
}

void AimBehaviourBase::StartAim() { StartCoroutine(ToggleAimOn()); }
void AimBehaviourBase::StopAim() { StartCoroutine(ToggleAimOff()); }

// Works from the magnitude, so an earlier shoulder switch has no influence: a sign of -1 gives
// -0.5 from either 0.5 or -0.5.
void AimBehaviourBase::SetShoulder(float sign) {
  aimCamOffset.x = sign * std::fabs(aimCamOffset.x);
  aimPivotOffset.x = sign * std::fabs(aimPivotOffset.x);
}

Routine AimBehaviourBase::ToggleAimOn() {
  co_await WaitForSeconds(kEnterDelay);
  BasicBehaviour* manager = behaviourManager.get();
  // Pressing again within 0.35 s of a release finds the old override still listed and ends here.
  // The flag is still false, so Update tries again while the axis is held. A lock under this
  // behaviour's own code does not block it.
  if (!manager || manager->GetTempLockStatus(behaviourCode) || manager->IsOverriding(this)) co_return;
  aim = true;
  SetShoulder(EntryShoulderSign());
  co_await WaitForSeconds(kOverrideDelay);
  // Fetched again because the manager may have been destroyed during the wait.
  manager = behaviourManager.get();
  if (!manager) co_return;
  if (Animator* anim = manager->GetAnim()) anim->SetFloat(speedFloat, 0);
  manager->OverrideWithBehaviour(this);
}

Routine AimBehaviourBase::ToggleAimOff() {
  // Cleared before the first wait, so LocalFixedUpdate stops sending shoulder offsets and cannot
  // undo the camera reset below. The override stays listed until the end, which keeps the current
  // behaviour from stepping meanwhile unless a lock is held.
  aim = false;
  co_await WaitForSeconds(kCameraBackDelay);
  if (BasicBehaviour* manager = behaviourManager.get()) {
    if (OrbitCamBase* cam = manager->GetCamScript()) {
      cam->ResetTargetOffsets();
      cam->ResetMaxVerticalAngle();
    }
  }
  co_await WaitForSeconds(kReleaseDelay);
  if (BasicBehaviour* manager = behaviourManager.get()) manager->RevokeOverridingBehaviour(this);
}

void AimBehaviourBase::LocalFixedUpdate() {
  BasicBehaviour* manager = behaviourManager.get();
  if (!manager || !aim) return;
  if (OrbitCamBase* cam = manager->GetCamScript()) cam->SetTargetOffsets(aimPivotOffset, aimCamOffset);
}

void AimBehaviourBase::LocalLateUpdate() {
  BasicBehaviour* manager = behaviourManager.get();
  if (!manager) return;
  const Transform* camera = manager->playerCamera.get();
  const OrbitCamBase* cam = manager->GetCamScript();
  if (!camera || !cam) return;
  Vector3 forward = camera->forward();
  forward.y = 0;
  // Looking straight up or down leaves no level heading; the zero vector stored then makes
  // Repositioning do nothing.
  forward = forward.Magnitude() > kLevelEpsilon ? forward.Normalized() : Vector3::zero();
  const Quaternion target = Quaternion::Euler(0, cam->GetH(), 0);
  Transform* self = transform();
  const Quaternion current = self->rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value. The angle feeds
  // the blend below: at the default smoothing and a 0.02 s frame, 90 gives 0.27 and 10 gives 0.03.
  const float angle = std::fabs(Quaternion::Dot(current, target)) > kSameRotation ? 0 : Quaternion::Angle(current, target);
  // Leaves before the last direction is overwritten, because PeekPose takes the back-to-wall
  // facing from it.
  if (Peeking()) {
    PeekPose(target);
    return;
  }
  manager->SetLastDirection(forward);
  // The blend grows with the angle left: large turns start fast and ease in.
  self->SetRotation(Quaternion::Slerp(current, target, angle * aimTurnSmoothing * Time::deltaTime()));
}

void AimBehaviourBase::OnGUI() {
  if (!crosshair) return;
  const BasicBehaviour* manager = behaviourManager.get();
  const OrbitCamBase* cam = manager ? manager->GetCamScript() : nullptr;
  if (!cam || cam->GetCurrentPivotMagnitude(aimPivotOffset) >= kPivotArrived) return;
  const float w = static_cast<float>(crosshair.width());
  const float h = static_cast<float>(crosshair.height());
  // Half the size is taken off to centre the image: 64 pixels wide on a 1920 pixel screen starts
  // at 928.
  GUI::DrawTexture(Rect(Screen::width() / 2 - w * 0.5f, Screen::height() / 2 - h * 0.5f, w, h), crosshair);
}

}  // namespace game
