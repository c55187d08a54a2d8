/*
 * Runs a loop of traffic over a route built once in Start, so waypoints moved later have no
 * effect. Each Update drops vehicles that are gone, moves the rest, then spawns one if the
 * interval has passed and there is room.
 */
#include "platform/traffic/waypoint_traffic.h"

#include <algorithm>
#include "platform/engine/debug.h"
#include "platform/engine/time.h"
#include "platform/engine/world.h"

namespace engine {

void WaypointTraffic::Start() {
  std::vector<Vector3> points;
  for (const Ref<Transform>& w : waypoints) {
    if (Transform* t = w.get()) points.push_back(t->position());
  }
  route_ = Polyline(std::move(points), true);
  if (!route_.Walkable()) Debug::LogWarning("Waypoint traffic needs two waypoints or more; no vehicle drives", this);
  sinceSpawn_ = spawnInterval;  // the first vehicle enters at once
}

void WaypointTraffic::Update() {
  if (!route_.Walkable()) return;
  // Done before the count is compared with maxVehicles, so a destroyed vehicle frees its place in
  // this same frame.
  std::erase_if(driven_, [](const Driven& d) { return !d.vehicle; });
  for (Driven& d : driven_) {
    d.distance = Mathf::Repeat(d.distance + vehicleSpeed * Time::deltaTime(), route_.Length());
    Drive(d);
  }
  sinceSpawn_ += Time::deltaTime();
  if (sinceSpawn_ >= spawnInterval && static_cast<int>(driven_.size()) < maxVehicles) {
    // The surplus is discarded, so one frame adds one vehicle at most.
    sinceSpawn_ = 0;
    SpawnNext();
  }
}

void WaypointTraffic::SpawnNext() {
  // Empty entries are passed over; a list with none left spawns nothing.
  for (size_t tries = 0; tries < vehiclePrefabs.size(); ++tries) {
    GameObject* original = vehiclePrefabs[nextTemplate_ % vehiclePrefabs.size()].get();
    // Moves on past empty entries too: a list of A, empty, B spawns A, B, A, B.
    nextTemplate_ = (nextTemplate_ + 1) % vehiclePrefabs.size();
    if (!original) continue;
    Driven d{Ref<GameObject>(Instantiate(original, transform())), 0};
    Drive(d);
    driven_.push_back(d);
    return;
  }
}

void WaypointTraffic::Drive(Driven& d) const {
  if (GameObject* vehicle = d.vehicle.get()) PlaceAlong(*vehicle->transform(), route_, d.distance);
}

std::vector<GameObject*> WaypointTraffic::Vehicles() const {
  std::vector<GameObject*> out;
  for (const Driven& d : driven_) {
    if (GameObject* v = d.vehicle.get()) out.push_back(v);
  }
  return out;
}

}  // namespace engine
