#pragma once
// Spins a helicopter rotor: about its RotateAxis at RotarSpeed degrees per
// second of game time (so it stands still while the game is paused), or,
// with autoRotate, by autospeed degrees about its own vertical axis every
// frame, whatever the frame's length.
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace game {
using namespace engine;

class HeliRotorController : public Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };

  static void Describe(TypeBuilder<HeliRotorController>& t);

  Axis RotateAxis = Axis::X;
  bool autoRotate = false;
  float autospeed = 0;  // degrees per frame

  float RotarSpeed() const { return rotarSpeed_; }
  // Kept within 0..3000; a value that is not a number is refused (logged).
  void SetRotarSpeed(float degreesPerSecond);

  void Start() override;
  void Update() override;

 private:
  float rotarSpeed_ = 0;
  float angle_ = 0;
  Vector3 restEuler_;  // the local Euler angles of its first frame
};

}  // namespace game
