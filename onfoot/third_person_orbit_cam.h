#pragma once
// The on-foot camera of the gameplay scene. On top of the orbit (see
// orbit_cam_base.h) it takes custom offsets (aiming) with a fall-back to
// the pivot while they collide, a decaying recoil kick on the pitch, a lock
// of the yaw to a turning direction, and a clamp of horizontal turning
// around a reference direction (cover).
#include "onfoot/orbit_cam_base.h"

namespace game {

class ThirdPersonOrbitCam : public OrbitCamBase {
 public:
  static void Describe(TypeBuilder<ThirdPersonOrbitCam>& t) { t.Inherit<OrbitCamBase>(); }

  void SetTargetOffsets(Vector3 newPivotOffset, Vector3 newCamOffset) override;
  void ResetTargetOffsets() override;
  // The pending kick becomes `degrees` (replaced, not added).
  void BounceVertical(float degrees) { recoilAngle = degrees; }
  // Starts a lock (the first call after an unlock) or steers the running one.
  void LockOnDirection(Vector3 direction);
  void UnlockOnDirection();
  // A zero `fwd` switches the clamp off.
  void ToggleClampHorizontal(float LeftAngle, float RightAngle, Vector3 fwd);

 protected:
  void ReadLookInput(float dt) override;
  void AdjustAngles(float dt) override;
  Vector3 FreeCamOffset(Vector3 base, Quaternion aimRotation) override;
  void EaseOffsets(Vector3 freeOffset, float t) override;
  void AfterPlacement(float dt) override;

 private:
  void UpdateLockAngle();
  void ClampHorizontal(float dt);
  bool ViewingPosCheck(Vector3 checkPos) const;
  bool ReverseViewingPosCheck(Vector3 checkPos) const;
  bool DoubleViewingPosCheck(Vector3 checkPos) const;
  // Nothing solid but the player (and `alsoIgnored`) lies in the way of a small sphere from `from` to `to`.
  bool SphereClear(Vector3 from, Vector3 to, const Transform* alsoIgnored) const;

  bool isCustomOffset = false;
  float deltaH = 0;
  Vector3 firstDirection;   // zero: no lock
  Vector3 directionToLock;
  float recoilAngle = 0;
  Vector3 forwardHorizontalRef;  // zero: no clamp
  float leftRelHorizontalAngle = 0;
  float rightRelHorizontalAngle = 0;
};

}  // namespace game
