#pragma once
// The player's default on-foot behaviour: locomotion and jump. It turns the
// player toward the movement input relative to the camera and sets the
// animator's "Speed" (walk, run or sprint; the walk-to-run level follows
// the scroll axis): the animation moves the player, this behaviour sets no
// horizontal velocity itself. It jumps with an upward velocity given by a
// jump height, pushes the player forward while airborne, and sets the
// friction of the player's collider: none during a jump and against steep
// surfaces, 0.6 after landing and whenever a contact ends.
#include <string>
#include "onfoot/generic_behaviour.h"
#include "onfoot/touch_axis.h"

namespace game {

class MoveBehaviour : public GenericBehaviour {
 public:
  static void Describe(TypeBuilder<MoveBehaviour>& t);

  // Editor-visible.
  float walkSpeed = 0.15f;  // lowest speed level
  float runSpeed = 1;       // highest without sprint
  float sprintSpeed = 2;    // also scales the airborne push
  float speedDampTime = 0.1f;
  std::string jumpButton = "Jump";
  float jumpHeight = 1.5f;
  float jumpIntertialForce = 10;  // strength of the forward push while airborne

  void LocalFixedUpdate() override;

  void Start() override;
  void Update() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;

 private:
  void MovementManagement(float h, float v);
  Vector3 Rotating(float h, float v);
  void JumpManagement();
  void SetFriction(float friction);

  float speed = 0;        // sent to the animator this step
  float speedSeeker = 0;  // the chosen level, walkSpeed..runSpeed
  bool jump = false;      // requested or under way
  bool isColliding = false;
  ReportedAxes axes_;
};

}  // namespace game
