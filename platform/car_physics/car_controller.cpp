/*
 * Stores a car's cleaned inputs and exposes its tunable fields; the forces are computed elsewhere.
 * Awake adds the car to CarPhysicsSystem, whose fixed step applies the parked rule again and then
 * has StepCar read the inputs. Whatever SetInputs stored is overwritten by that rule while the car
 * is parked.
 */
#include "platform/car_physics/car_controller.h"

#include <cmath>
#include "platform/car_physics/car_physics_system.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
// Infinity becomes 0, not 1, and NaN is caught here before it can spread into the wheel forces;
// 1.7 becomes 1.
float CleanAxis(float v) { return std::isfinite(v) ? Mathf::Clamp(v, -1.0f, 1.0f) : 0.0f; }
}  // namespace

void CarController::Describe(TypeBuilder<CarController>& t) {
  t.Field("canControl", &CarController::canControl);
  t.Field("externallyDriven", &CarController::externallyDriven);
  t.Field("wheelBase", &CarController::wheelBase);
  t.Field("wheelTrack", &CarController::wheelTrack);
  t.Field("wheelMountHeight", &CarController::wheelMountHeight);
  t.Field("suspensionTravel", &CarController::suspensionTravel);
  t.Field("wheelRadius", &CarController::wheelRadius);
  t.Field("suspensionStiffness", &CarController::suspensionStiffness);
  t.Field("suspensionDamping", &CarController::suspensionDamping);
  t.Field("acceleration", &CarController::acceleration);
  t.Field("reverseAcceleration", &CarController::reverseAcceleration);
  t.Field("maxSpeed", &CarController::maxSpeed);
  t.Field("maxReverseSpeed", &CarController::maxReverseSpeed);
  t.Field("maxSteerAngle", &CarController::maxSteerAngle);
  t.Field("brakeDeceleration", &CarController::brakeDeceleration);
  t.Field("rollingResistance", &CarController::rollingResistance);
  t.Field("grip", &CarController::grip);
}

void CarController::SetInputs(float throttle, float steering, bool handbrake) {
  throttle_ = CleanAxis(throttle);
  steering_ = CleanAxis(steering);
  handbrake_ = handbrake;
}

float CarController::ForwardSpeed() const {
  const Rigidbody* body = GetComponentInParent<Rigidbody>();
  // Signed, so rolling backwards reads negative, and sideways sliding adds nothing: 10 m/s at 60
  // degrees off the heading gives 5.
  return body ? Vector3::Dot(body->velocity(), transform()->forward()) : 0.0f;
}

void CarController::ApplyParkedRule() {
  if (!IsParked()) return;
  throttle_ = 0;
  steering_ = 0;
  handbrake_ = true;
}

std::vector<CarController*> CarController::FindAll() { return World::Get().System<CarPhysicsSystem>().ActiveCars(); }

// Registration is tied to waking, not enabling, so a car whose controller is disabled keeps its
// place and its wheel forces.
void CarController::Awake() { World::Get().System<CarPhysicsSystem>().Add(this); }

void CarController::Update() { ApplyParkedRule(); }

}  // namespace engine
