/*
 * Converts a road's local points to a world-space path and drives cars along it. Start fetches the
 * path and poses the car; Update advances the distance and poses it again.
 */
#include "platform/traffic/road_spline.h"

#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace engine {

Polyline RoadSpline::WorldPath() const {
  std::vector<Vector3> world;
  world.reserve(points.size());
  for (const Vector3& p : points) world.push_back(transform()->TransformPoint(p));
  return Polyline(std::move(world), closed);
}

void SplineCar::Start() {
  if (RoadSpline* road = spline.get()) path_ = road->WorldPath();
  if (!path_.Walkable()) {
    Debug::LogWarning("Spline car has no road to follow; it stays where it is", this);
    return;
  }
  PlaceAlong(*transform(), path_, distance);
}

void SplineCar::Update() {
  if (!path_.Walkable()) return;
  // Wrapping keeps the distance within one lap: on a road of length 100, 99.5 plus a step of 1
  // becomes 0.5.
  distance = Mathf::Repeat(distance + speed * Time::deltaTime(), path_.Length());
  PlaceAlong(*transform(), path_, distance);
}

}  // namespace engine
