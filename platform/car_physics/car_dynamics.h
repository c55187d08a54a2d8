#pragma once
// Simple, believable car dynamics on a rigid body. Four wheels, each a ray
// cast straight down the car's up axis from its suspension mount: a wheel
// that finds ground pushes the body up by a damped spring and passes on the
// drive, brake and tyre forces, which the tyre's friction (grip x load)
// limits. The front wheels steer.
namespace engine {

class CarController;
class Rigidbody;

void StepCar(CarController& car, Rigidbody& body, float dt);

}  // namespace engine
