#pragma once
// The cars' wheels at every fixed step (FrameSlot::FixedStep, before the
// physics simulation): each car controller on an active object, enabled or
// not, gets its suspension, drive, brake and tyre forces (car_dynamics.h).
// A car without a dynamic Rigidbody on its object (or a parent) is left alone.
#include <vector>
#include "platform/engine/object.h"
#include "platform/engine/world.h"

namespace engine {

class CarController;

class CarPhysicsSystem final : public EngineSystem {
 public:
  static std::vector<FrameSlot> Slots() { return {FrameSlot::FixedStep}; }
  static int Order() { return -1; }  // before PhysicsSystem, so the forces act in this step

  void Add(CarController* car);
  void Run(FrameSlot slot) override;
  // The registry of cars: each controller on an active object, enabled or
  // not, in the order they woke (no scene search).
  std::vector<CarController*> ActiveCars();

 private:
  std::vector<Ref<CarController>> cars_;  // in the order they woke; empty handles are dropped
};

}  // namespace engine
