#include "platform/car_physics/car_dynamics.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include "platform/car_physics/car_controller.h"
#include "platform/engine/layer_collisions.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {

// Share of the sideways slip a tyre takes out in one step: less than all of
// it, so that four wheels pulling at once do not overshoot.
constexpr float kLateralCorrection = 0.6f;

struct Wheel {
  Vector3 mount;  // in the car's axes
  bool front;
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The force along the wheel's rolling direction, before the friction limit.
float LongitudinalForce(const CarController& car, float speed, float share, float dt) {
  // A force that stops the wheel's rolling in this step, at most `limit`.
  auto stopping = [&](float limit) { return Mathf::Clamp(-speed * share / dt, -limit, limit); };
  const float throttle = car.throttle();
  if (car.handbrake()) return stopping(car.brakeDeceleration * share);
  if (throttle > 0) return speed < car.maxSpeed ? throttle * car.acceleration * share : 0.0f;
  if (throttle < 0) {
    if (speed > 0.5f) return stopping(-throttle * car.brakeDeceleration * share);
    return speed > -car.maxReverseSpeed ? throttle * car.reverseAcceleration * share : 0.0f;
  }
  return stopping(car.rollingResistance * share);
}

}  // namespace

void StepCar(CarController& car, Rigidbody& body, float dt) {
  if (dt <= 0) return;
  const Transform& t = *car.transform();
  const Vector3 up = t.up();
  const Vector3 position = t.position();
  const Quaternion rotation = t.rotation();
  const float halfBase = car.wheelBase * 0.5f, halfTrack = car.wheelTrack * 0.5f;
  const Wheel wheels[] = {
      {{-halfTrack, car.wheelMountHeight, halfBase}, true},
      {{halfTrack, car.wheelMountHeight, halfBase}, true},
      {{-halfTrack, car.wheelMountHeight, -halfBase}, false},
      {{halfTrack, car.wheelMountHeight, -halfBase}, false},
  };
  const float share = body.mass / 4;  // each wheel's share of the mass
  const float reach = car.suspensionTravel + car.wheelRadius;
  const Quaternion steer = Quaternion::AngleAxis(car.steering() * car.maxSteerAngle, up);
  const Vector3 velocity = body.velocity(), spin = body.angularVelocity(), center = body.worldCenterOfMass();
  int grounded = 0;
  if (!(reach > 0)) {
    car.groundedWheels_ = 0;
    return;
  }
  // Each wheel's ground: the first solid collider below its mount that is not
  // the car's own, on a layer the car's body collides with (a wheel does not
  // stand on what the body passes through).
  constexpr size_t kWheels = std::extent_v<decltype(wheels)>;
  Ray rays[kWheels];
  for (size_t i = 0; i < kWheels; ++i) rays[i] = Ray(position + rotation * wheels[i].mount, -up);
  RaycastHit grounds[kWheels];
  bool onGround[kWheels];
  const int groundLayers = LayerMask::kDefaultRaycastLayers & LayerCollisions::MaskOf(body.gameObject()->layer());
  Physics::RaycastEach(rays, reach, grounds, onGround, groundLayers, QueryTriggerInteraction::Ignore, &body);
  for (size_t i = 0; i < kWheels; ++i) {
    if (!onGround[i]) continue;
    const Wheel& w = wheels[i];
    const Vector3 mount = rays[i].origin;
    const RaycastHit& ground = grounds[i];
    ++grounded;
    const Vector3 pointVelocity = velocity + Vector3::Cross(spin, mount - center);
    const float compression = std::min(reach - ground.distance, car.suspensionTravel);
    const float closing = -Vector3::Dot(pointVelocity, up);
    const float load =
        std::max(0.0f, (car.suspensionStiffness * compression + car.suspensionDamping * closing) * share);

    const Vector3 rolling = w.front ? steer * t.forward() : t.forward();
    const Vector3 side = w.front ? steer * t.right() : t.right();
    const float along = LongitudinalForce(car, Vector3::Dot(pointVelocity, rolling), share, dt);
    const float across = -Vector3::Dot(pointVelocity, side) * share / dt * kLateralCorrection;
    Vector3 traction = rolling * along + side * across;
    const float limit = car.grip * load;
    if (traction.Magnitude() > limit) traction = traction.Normalized() * limit;

    const Vector3 force = up * load + traction;
    if (Finite(force)) body.AddForceAtPosition(force, mount);
  }
  car.groundedWheels_ = grounded;
}

}  // namespace engine
