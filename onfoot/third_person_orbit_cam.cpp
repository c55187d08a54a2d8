#include "onfoot/third_person_orbit_cam.h"

#include <cmath>
#include "onfoot/touch_axis.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kStep = 0.2f;        // the camera is pulled in this far per blocked candidate
constexpr float kViewRadius = 0.2f;  // of the sphere that must pass between camera and player
constexpr float kRecoilRate = 10;    // share of the kick taken per second
constexpr float kRecoilDecay = 5;    // degrees per second
constexpr float kLockRate = 0.15f;   // of `smooth`, for the lock direction
constexpr float kAnalogRate = 60;    // an analog axis turns like the mouse at 60 frames a second
// However long an offset a scene sets, the search ends (a longer one is
// pulled onto the pivot when this many candidates are blocked).
constexpr int kMaxCandidates = 1000;

float Look(std::string_view axis) { return Mathf::Clamp(SafeGetAxis(axis), -1.0f, 1.0f); }

// The yaw from `from` to `to`, seen from above: positive when `to` lies to the right.
bool TurnsRight(Vector3 from, Vector3 to) { return from.z * to.x - from.x * to.z >= 0; }
}  // namespace

void ThirdPersonOrbitCam::SetTargetOffsets(Vector3 newPivotOffset, Vector3 newCamOffset) {
  OrbitCamBase::SetTargetOffsets(newPivotOffset, newCamOffset);
  isCustomOffset = true;
}

void ThirdPersonOrbitCam::ResetTargetOffsets() {
  OrbitCamBase::ResetTargetOffsets();
  isCustomOffset = false;
}

void ThirdPersonOrbitCam::LockOnDirection(Vector3 direction) {
  if (firstDirection == Vector3::zero()) firstDirection = Vector3(direction.x, 0, direction.z);
  directionToLock = Vector3::Lerp(directionToLock, direction, kLockRate * smooth * Time::deltaTime());
}

void ThirdPersonOrbitCam::UnlockOnDirection() {
  deltaH = 0;
  firstDirection = directionToLock = Vector3::zero();
}

void ThirdPersonOrbitCam::ToggleClampHorizontal(float LeftAngle, float RightAngle, Vector3 fwd) {
  forwardHorizontalRef = fwd;
  leftRelHorizontalAngle = LeftAngle;
  rightRelHorizontalAngle = RightAngle;
}

void ThirdPersonOrbitCam::ReadLookInput(float dt) {
  // The mouse turns per frame, the analog stick at a rate.
  angleH += Look("Mouse X") * horizontalAimingSpeed;
  angleV += Look("Mouse Y") * verticalAimingSpeed;
  angleH += Look(XAxis) * kAnalogRate * horizontalAimingSpeed * dt;
  angleV += Look(YAxis) * kAnalogRate * verticalAimingSpeed * dt;
}

void ThirdPersonOrbitCam::AdjustAngles(float dt) {
  // After the clamp, so a kick may lift the pitch past the limit for a frame.
  if (recoilAngle != 0) angleV = Mathf::LerpAngle(angleV, angleV + recoilAngle, kRecoilRate * dt);
  if (firstDirection != Vector3::zero()) {
    angleH -= deltaH;
    UpdateLockAngle();
    angleH += deltaH;
  }
  if (forwardHorizontalRef != Vector3::zero()) ClampHorizontal(dt);
}

void ThirdPersonOrbitCam::UpdateLockAngle() {
  directionToLock.y = 0;
  const float angle = Vector3::Angle(firstDirection, directionToLock);
  deltaH = TurnsRight(firstDirection, directionToLock) ? angle : -angle;
}

void ThirdPersonOrbitCam::ClampHorizontal(float dt) {
  // Measured on last frame's orientation: this frame's is not applied yet.
  Vector3 f = cam->forward();
  f.y = 0;
  const float sign = TurnsRight(f, forwardHorizontalRef) ? 1.0f : -1.0f;
  const float s = Vector3::Angle(f, forwardHorizontalRef) * sign;
  // This frame's horizontal turn, read again; cancelling it stops the camera at the bound.
  const float turn = Look("Mouse X") * horizontalAimingSpeed + Look("Analog X") * kAnalogRate * horizontalAimingSpeed * dt;
  if (sign < 0 && s < leftRelHorizontalAngle) {
    if (turn > 0) angleH -= turn;
  } else if (turn < 0 && s > rightRelHorizontalAngle) {
    angleH -= turn;
  }
}

Vector3 ThirdPersonOrbitCam::FreeCamOffset(Vector3 base, Quaternion aimRotation) {
  Vector3 candidate = targetCamOffset;
  for (int tried = 0; candidate.Magnitude() >= kStep; ++tried) {
    if (tried == kMaxCandidates) return Vector3::zero();
    if (DoubleViewingPosCheck(base + aimRotation * candidate)) break;
    candidate -= candidate.Normalized() * kStep;
  }
  return candidate.Magnitude() < kStep ? Vector3::zero() : candidate;
}

void ThirdPersonOrbitCam::EaseOffsets(Vector3 freeOffset, float t) {
  // A custom offset (aiming) that collides gives way to the plain pivot, with the camera on it.
  if (isCustomOffset && freeOffset.SqrMagnitude() < targetCamOffset.SqrMagnitude()) {
    smoothPivotOffset = Vector3::Lerp(smoothPivotOffset, pivotOffset, t);
    smoothCamOffset = Vector3::Lerp(smoothCamOffset, Vector3::zero(), t);
  } else {
    OrbitCamBase::EaseOffsets(freeOffset, t);
  }
}

void ThirdPersonOrbitCam::AfterPlacement(float dt) {
  // No stop at zero: the kick ends within one frame's step of it.
  if (recoilAngle > 0) recoilAngle -= kRecoilDecay * dt;
  else if (recoilAngle < 0) recoilAngle += kRecoilDecay * dt;
}

bool ThirdPersonOrbitCam::ViewingPosCheck(Vector3 checkPos) const {
  const Transform* p = player.get();
  return !p || SphereClear(checkPos, p->position() + pivotOffset, nullptr);
}

bool ThirdPersonOrbitCam::ReverseViewingPosCheck(Vector3 checkPos) const {
  const Transform* p = player.get();
  return !p || SphereClear(p->position() + pivotOffset, checkPos, cam.get());
}

bool ThirdPersonOrbitCam::SphereClear(Vector3 from, Vector3 to, const Transform* alsoIgnored) const {
  const Vector3 d = to - from;
  const float length = d.Magnitude();
  if (length <= 0.001f || !std::isfinite(length)) return true;
  RaycastHit hit;
  return !(Physics::SphereCast(from, kViewRadius, d, hit, length) && Blocks(hit, alsoIgnored));
}

bool ThirdPersonOrbitCam::DoubleViewingPosCheck(Vector3 checkPos) const {
  return ViewingPosCheck(checkPos) && ReverseViewingPosCheck(checkPos);
}

}  // namespace game
