/*
 * Places an orbiting camera once on waking and then every frame from a yaw, a pitch and two
 * offsets. The offsets exist as configured values, as targets that callers move, and as eased
 * values from which the position is built. Derived cameras must supply the look input and the
 * unobstructed offset, and may add to the other steps. The order within a frame matters, because
 * the rotation uses the adjusted angles and the position uses the rotation.
 */
#include "onfoot/orbit_cam_base.h"

#include "platform/camera/camera.h"
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/physics/raycast_hit.h"

namespace game {

void OrbitCamBase::Describe(TypeBuilder<OrbitCamBase>& t) {
  t.Field("player", &OrbitCamBase::player);
  t.Field("pivotOffset", &OrbitCamBase::pivotOffset);
  t.Field("camOffset", &OrbitCamBase::camOffset);
  t.Field("smooth", &OrbitCamBase::smooth);
  t.Field("horizontalAimingSpeed", &OrbitCamBase::horizontalAimingSpeed);
  t.Field("verticalAimingSpeed", &OrbitCamBase::verticalAimingSpeed);
  t.Field("maxVerticalAngle", &OrbitCamBase::maxVerticalAngle);
  t.Field("minVerticalAngle", &OrbitCamBase::minVerticalAngle);
  t.Field("XAxis", &OrbitCamBase::XAxis);
  t.Field("YAxis", &OrbitCamBase::YAxis);
  // What the behaviours have asked of the camera, for scripts and tests to read.
  t.CodeField("targetCamOffset", &OrbitCamBase::targetCamOffset);
}

// Moves the targets only; the eased offsets follow over the next frames, so the camera glides
// instead of jumping.
void OrbitCamBase::SetTargetOffsets(Vector3 newPivotOffset, Vector3 newCamOffset) {
  targetPivotOffset = newPivotOffset;
  targetCamOffset = newCamOffset;
}

void OrbitCamBase::ResetTargetOffsets() {
  targetPivotOffset = pivotOffset;
  targetCamOffset = camOffset;
}

void OrbitCamBase::Awake() {
  cam = transform();
  Transform* p = player.get();
  if (p) {
    cam->SetPositionAndRotation(p->position() + pivotOffset + camOffset, Quaternion::identity());
  } else {
    // It cannot orbit nobody: it stays where it is and does nothing until a player is set.
    Debug::LogError(Type().name + ": no player to orbit", this);
  }
  // The eased offsets start at the configured ones, so the first frames have no gap to close.
  smoothPivotOffset = pivotOffset;
  smoothCamOffset = camOffset;
  if (const Camera* c = GetComponent<Camera>()) defaultFOV = c->fieldOfView;
  angleH = p ? p->eulerAngles().y : 0;
  ResetTargetOffsets();
  targetFOV = defaultFOV;
  targetMaxVerticalAngle = maxVerticalAngle;
  if (camOffset.y > 0) {
    Debug::LogWarning(
        "Vertical Cam Offset (Y) will be ignored during collisions!\n"
        "It is recommended to set all vertical offset in Pivot Offset.",
        this);
  }
  AfterWake();
}

void OrbitCamBase::Update() {
  Transform* p = player.get();
  Transform* c = cam.get();
  if (!p || !c) return;
  const float dt = Time::deltaTime();
  ReadLookInput(dt);
  // The clamp comes before AdjustAngles, so a pitch change made there is used as it is in this
  // frame and limited in the next.
  angleV = Mathf::Clamp(angleV, minVerticalAngle, targetMaxVerticalAngle);
  AdjustAngles(dt);

  const Quaternion camYRotation = Quaternion::Euler(0, angleH, 0);
  // The pitch is negated because a positive angleV looks up, while a positive turn about x looks
  // down.
  const Quaternion aimRotation = Quaternion::Euler(-angleV, angleH, 0);
  c->SetRotation(aimRotation);
  if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = Mathf::Lerp(camera->fieldOfView, targetFOV, dt);

  const Vector3 base = p->position() + camYRotation * targetPivotOffset;
  // The free offset is measured from the target pivot, not the eased one. With smooth 10 and a
  // 0.02 s frame, a fifth of the gap closes; the clamp keeps frames over 0.1 s from overshooting.
  EaseOffsets(FreeCamOffset(base, aimRotation), Mathf::Clamp01(smooth * dt));
  c->SetPosition(p->position() + camYRotation * smoothPivotOffset + aimRotation * smoothCamOffset);
  AfterPlacement(dt);
}

void OrbitCamBase::EaseOffsets(Vector3 freeOffset, float t) {
  smoothPivotOffset = Vector3::Lerp(smoothPivotOffset, targetPivotOffset, t);
  smoothCamOffset = Vector3::Lerp(smoothCamOffset, freeOffset, t);
}

bool OrbitCamBase::Blocks(const RaycastHit& hit, const Transform* alsoIgnored) const {
  const Transform* t = hit.transform();
  if (!t || t == player.get() || t == alsoIgnored) return false;
  const Collider* first = t->GetComponent<Collider>();
  return first && !first->isTrigger;
}

}  // namespace game
