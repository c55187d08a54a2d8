#pragma once
// The player's aiming (see aim_behaviour_base.h), with corner peeking: while
// the animator's "Corner" flag is on (the player peeks around a corner in
// cover) the shoulder stays put, the body keeps its back to the wall and only
// the spine turns toward the camera. Aiming that starts while peeking takes
// the shoulder on the side the player pushes toward.
#include "onfoot/aim_behaviour_base.h"
#include "onfoot/upper_body.h"

namespace game {

class AimBehaviour : public AimBehaviourBase {
 public:
  static void Describe(TypeBuilder<AimBehaviour>& t);

  void Start() override;

 protected:
  void ReadCorner() override;
  bool Peeking() const override { return peekCorner; }
  float EntryShoulderSign() const override;
  void PeekPose(Quaternion yaw) override;

 private:
  int cornerBool = 0;
  bool peekCorner = false;
  UpperBody body_;
};

}  // namespace game
