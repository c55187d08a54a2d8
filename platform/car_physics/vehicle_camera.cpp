/*
 * Moves the rig towards a point behind and above the target car, then turns it to look at the car.
 * The position eases in over several frames, while the rotation is set outright. Without a target
 * the rig stays as it is.
 */
#include "platform/car_physics/vehicle_camera.h"

#include "platform/car_physics/car_controller.h"
#include "platform/engine/debug.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace engine {

void VehicleCamera::Describe(TypeBuilder<VehicleCamera>& t) {
  t.Field("target", &VehicleCamera::target);
  t.Field("distance", &VehicleCamera::distance);
  t.Field("height", &VehicleCamera::height);
  t.Field("followRate", &VehicleCamera::followRate);
  t.Field("lookHeight", &VehicleCamera::lookHeight);
  t.Method("SetTarget", static_cast<void (VehicleCamera::*)(Transform*)>(&VehicleCamera::SetTarget));
}

void VehicleCamera::SetTarget(Transform* car) {
  if (!car) {
    target = nullptr;
    return;
  }
  CarController* controller = car->GetComponent<CarController>();
  if (!controller) {
    Debug::LogWarning("VehicleCamera: '" + car->name() + "' has no car controller to follow", this);
    return;
  }
  target = controller;
}

void VehicleCamera::LateUpdate() {
  CarController* car = target.get();
  if (!car) return;
  const Transform* followed = car->transform();
  Vector3 back = followed->forward();
  // Flattened so that a car pitching on a slope does not swing the camera up or down.
  back.y = 0;
  back = back.Normalized();
  // A car pointing straight up or down has no level heading, so world forward stands in and the
  // distance is kept.
  if (back == Vector3::zero()) back = Vector3::forward();
  const Vector3 wanted = followed->position() - back * distance + Vector3::up() * height;
  Transform* t = transform();
  // At rate 5 and a 0.02 second frame, a tenth of the gap closes.
  t->SetPosition(Vector3::Lerp(t->position(), wanted, followRate * Time::deltaTime()));
  // Measured after the move, so the aim fits the rig's new position.
  const Vector3 look = followed->position() + Vector3::up() * lookHeight - t->position();
  if (look.SqrMagnitude() > 1e-6f) t->SetRotation(Quaternion::LookRotation(look));
}

}  // namespace engine
