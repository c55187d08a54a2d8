#pragma once
// The car-physics package's car controller: one per drivable car, on the
// object that carries the car's Rigidbody (or below it). It holds the driver's inputs and
// the car's build; CarPhysicsSystem turns them into wheel forces at every
// fixed step (car_dynamics.h).
//
// Parked rule: while the control switch is off and no external driver
// (a bot) drives the car, throttle and steering are cleared and the
// handbrake is on. The controller applies it in its per-frame step, and the
// physics step applies it too, so that a car whose controller is disabled
// (left by its driver) stands braked on its wheels.
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/type_registry.h"

namespace engine {

class Rigidbody;

class CarController : public Component {
 public:
  static void Describe(TypeBuilder<CarController>& t);

  bool canControl = false;        // the control switch: the car answers its driver
  bool externallyDriven = false;  // driven by code without the control switch

  // Build, in the car's own axes; at rest the car's origin sits on the ground.
  float wheelBase = 2.6f;         // front to rear axle
  float wheelTrack = 1.6f;        // left to right wheel
  float wheelMountHeight = 0.5f;  // where each suspension meets the body
  float suspensionTravel = 0.3f;
  float wheelRadius = 0.35f;
  float suspensionStiffness = 65;  // spring per unit of the wheel's share of the mass (1/s^2)
  float suspensionDamping = 10;    // likewise (1/s)
  // Driving.
  float acceleration = 6;         // m/s^2 at full throttle
  float reverseAcceleration = 3;  // m/s^2 at full reverse
  float maxSpeed = 30;            // m/s
  float maxReverseSpeed = 8;      // m/s
  float maxSteerAngle = 30;       // degrees, front wheels
  float brakeDeceleration = 12;   // m/s^2: the handbrake, and reverse throttle while rolling forward
  float rollingResistance = 0.5f; // m/s^2 against the motion with no throttle
  float grip = 1.2f;              // tyre friction coefficient

  // Inputs: throttle and steering in -1..1 (out-of-range values are
  // clamped, values that are not finite read as 0).
  float throttle() const { return throttle_; }
  float steering() const { return steering_; }
  bool handbrake() const { return handbrake_; }
  void SetInputs(float throttle, float steering, bool handbrake);

  // What the last fixed step found.
  int groundedWheels() const { return groundedWheels_; }
  // Speed along the car's forward direction (m/s); 0 without a body.
  float ForwardSpeed() const;

  // The parked rule (see above); nothing while the car is driven.
  void ApplyParkedRule();
  bool IsParked() const { return !canControl && !externallyDriven; }

  // Every car controller on an active object, enabled or disabled, in the
  // order they woke: from the car physics' registry, not a scene search.
  static std::vector<CarController*> FindAll();

  void Awake() override;
  void Update() override;

 private:
  friend void StepCar(CarController& car, Rigidbody& body, float dt);
  float throttle_ = 0;
  float steering_ = 0;
  bool handbrake_ = true;
  int groundedWheels_ = 0;
};

}  // namespace engine
