/*
 * Keeps the cars in waking order and steps each eligible one at the fixed rate. Running and
 * listing both drop empty handles first, then pass over inactive objects without removing them, so
 * a car that is switched on again needs no new registration.
 */
#include "platform/car_physics/car_physics_system.h"

#include "platform/car_physics/car_controller.h"
#include "platform/car_physics/car_dynamics.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void CarPhysicsSystem::Add(CarController* car) { cars_.emplace_back(car); }

std::vector<CarController*> CarPhysicsSystem::ActiveCars() {
  std::erase_if(cars_, [](const Ref<CarController>& c) { return !c; });
  std::vector<CarController*> out;
  out.reserve(cars_.size());
  for (const Ref<CarController>& ref : cars_) {
    CarController* car = ref.get();
    if (car && car->gameObject()->activeInHierarchy()) out.push_back(car);
  }
  return out;
}

void CarPhysicsSystem::Run(FrameSlot) {
  std::erase_if(cars_, [](const Ref<CarController>& c) { return !c; });
  const float dt = Time::fixedDeltaTime();
  for (const Ref<CarController>& ref : cars_) {
    CarController* car = ref.get();
    if (!car || !car->gameObject()->activeInHierarchy()) continue;
    Rigidbody* body = car->GetComponentInParent<Rigidbody>();
    if (!body || !body->enabled() || body->isKinematic) continue;
    // Must precede StepCar, which reads the inputs; a disabled controller gets no Update, so this
    // call is what brakes its car.
    car->ApplyParkedRule();
    StepCar(*car, *body, dt);
  }
}

}  // namespace engine
