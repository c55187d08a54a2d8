#pragma once
// The simpler orbit camera, for a player without aiming, cover and
// shooting: no custom-offset fall-back, recoil, direction lock or clamp. It
// pulls the camera in along its depth only, half a unit at a time, and
// checks the view with rays toward the middle of the player's capsule.
#include "onfoot/orbit_cam_base.h"

namespace game {

class ThirdPersonOrbitCamBasic : public OrbitCamBase {
 public:
  static void Describe(TypeBuilder<ThirdPersonOrbitCamBasic>& t) { t.Inherit<OrbitCamBase>(); }

  ThirdPersonOrbitCamBasic();

 protected:
  void ReadLookInput(float dt) override;
  Vector3 FreeCamOffset(Vector3 base, Quaternion aimRotation) override;
  void AfterWake() override;

 private:
  Vector3 Focus() const;
  bool ViewingPosCheck(Vector3 checkPos) const;
  bool ReverseViewingPosCheck(Vector3 checkPos, float depth) const;
  bool DoubleViewingPosCheck(Vector3 checkPos, float depth) const;

  Vector3 relCameraPos;       // the camera from the player, as placed on waking
  float relCameraPosMag = 0;  // its length less half a unit: how far the view is checked
};

}  // namespace game
