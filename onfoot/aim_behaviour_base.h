#pragma once
// What both aiming behaviours share. While the aim axis is held the player
// aims over a shoulder: 0.05 s after the press aiming turns on (unless
// another behaviour holds the manager's lock or this one already
// overrides), 0.1 s later it takes the player over from the current
// behaviour; the camera moves to the shoulder view at each physics step and
// the body turns toward the camera's yaw after the animation. Letting go
// turns aiming off at once, puts the camera back 0.3 s later and gives the
// player back 0.05 s after that. A crosshair is drawn in the middle of the
// screen exactly while the camera's pivot sits on the aim pivot.
#include <string>
#include "onfoot/generic_behaviour.h"
#include "onfoot/touch_axis.h"
#include "platform/render/texture2d.h"

namespace game {

class AimBehaviourBase : public GenericBehaviour {
 public:
  static void Describe(TypeBuilder<AimBehaviourBase>& t);

  // Editor-visible.
  std::string aimButton = "Aim";  // axis, held
  std::string shoulderButton = "Aim Shoulder";
  Texture2D crosshair;  // none: no crosshair
  float aimTurnSmoothing = 0.15f;
  Vector3 aimPivotOffset{0.5f, 1.2f, 0};  // x > 0: the right shoulder
  Vector3 aimCamOffset{0, 0.4f, -0.7f};

  bool IsAiming() const { return aim; }

  void LocalFixedUpdate() override;
  void LocalLateUpdate() override;

  void Start() override;
  void Update() override;
  void OnGUI() override;

 protected:
  // The twins differ only here.
  virtual void ReadCorner() {}
  virtual bool Peeking() const { return false; }
  // +1 for the right shoulder, -1 for the left, as aiming starts.
  virtual float EntryShoulderSign() const { return 1; }
  // The late-step pose while peeking around a corner; `yaw` is the camera's.
  virtual void PeekPose(Quaternion /*yaw*/) {}

  void StartAim();
  void StopAim();
  void SetShoulder(float sign);

  int aimBool = 0;
  bool aim = false;

 private:
  Routine ToggleAimOn();
  Routine ToggleAimOff();

  ReportedAxes axes_;
};

}  // namespace game
