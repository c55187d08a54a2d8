/*
 * Steers an orbit camera from look input and pulls it in when the view of the player is blocked.
 * ReadLookInput adds to the yaw and pitch; FreeCamOffset tries ever shallower depths and takes the
 * first that DoubleViewingPosCheck finds clear. That check casts one ray from the candidate toward
 * the player and one the other way. AfterWake has to run first with the player set, as it measures
 * the reach of the first ray.
 */
#include "onfoot/third_person_orbit_cam_basic.h"

#include <cmath>
#include "platform/engine/transform.h"
#include "platform/input/touch_input.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"

namespace game {

namespace {
constexpr float kDepthStep = 0.5f;
constexpr float kAnalogRate = 60;
constexpr int kMaxCandidates = 1000;  // however deep an offset a scene sets, the search ends

float Look(std::string_view axis) {
  const float value = TouchInput::GetAxis(axis);
  // A non-finite value counts as no input; once added, it would stay in the angles.
  return std::isfinite(value) ? Mathf::Clamp(value, -1.0f, 1.0f) : 0.0f;
}
}  // namespace

ThirdPersonOrbitCamBasic::ThirdPersonOrbitCamBasic() {
  pivotOffset = {0, 1, 0};
  camOffset = {0.4f, 0.5f, -2};
  XAxis = "Mouse X";
  YAxis = "Mouse Y";
}

void ThirdPersonOrbitCamBasic::AfterWake() {
  if (const Transform* p = player.get()) relCameraPos = transform()->position() - p->position();
  relCameraPosMag = relCameraPos.Magnitude() - 0.5f;
}

void ThirdPersonOrbitCamBasic::ReadLookInput(float dt) {
  // The four reads stand or fall together: a missing axis skips the ones after it this frame.
  try {
    angleH += Look("Mouse X") * horizontalAimingSpeed;
    angleV += Look("Mouse Y") * verticalAimingSpeed;
    // At 60 frames a second kAnalogRate * dt is 1, so a full axis turns as far per frame as the
    // reads above.
    angleH += Look(XAxis) * kAnalogRate * horizontalAimingSpeed * dt;
    angleV += Look(YAxis) * kAnalogRate * verticalAimingSpeed * dt;
  } catch (const UnknownAxisError&) {
  }
}

Vector3 ThirdPersonOrbitCamBasic::FreeCamOffset(Vector3 base, Quaternion aimRotation) {
  Vector3 candidate = targetCamOffset;
  if (targetCamOffset.z > 0) return candidate;
  int tried = 0;
  // A depth of -2 tries -2, -1.5, -1, -0.5 and 0, and 0 is taken without a clear view. From -1.8
  // the last try is -0.3, kept even if blocked. The x and y offsets stay as set.
  for (float z = targetCamOffset.z; z <= 0 && tried < kMaxCandidates; z += kDepthStep, ++tried) {
    candidate.z = z;
    if (DoubleViewingPosCheck(base + aimRotation * candidate, std::fabs(z)) || z == 0) break;
  }
  return candidate;
}

// The player must exist here. A capsule 1.8 high puts the focus 0.9 above the player's position;
// without a capsule it is the position itself.
Vector3 ThirdPersonOrbitCamBasic::Focus() const {
  const Transform* p = player.get();
  const auto* capsule = p->GetComponent<CapsuleCollider>();
  return p->position() + Vector3::up() * (capsule ? capsule->height / 2 : 0.0f);
}

bool ThirdPersonOrbitCamBasic::ViewingPosCheck(Vector3 checkPos) const {
  RaycastHit hit;
  return !(Physics::Raycast(checkPos, Focus() - checkPos, hit, relCameraPosMag) && Blocks(hit, nullptr));
}

bool ThirdPersonOrbitCamBasic::ReverseViewingPosCheck(Vector3 checkPos, float depth) const {
  const Vector3 focus = Focus();
  RaycastHit hit;
  // This ray runs toward the camera, so the camera itself is not counted as a blocker.
  return !(Physics::Raycast(focus, checkPos - focus, hit, depth) && Blocks(hit, cam.get()));
}

bool ThirdPersonOrbitCamBasic::DoubleViewingPosCheck(Vector3 checkPos, float depth) const {
  return ViewingPosCheck(checkPos) && ReverseViewingPosCheck(checkPos, depth);
}

}  // namespace game
