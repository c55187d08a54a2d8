#pragma once
// Stand-in of the waypoint traffic package: a controller that sends vehicles,
// copied from its list of templates in turn, round a loop of waypoints,
// keeping no more than `maxVehicles` of them on the road. The vehicles are
// children of the controller's object, so they go with it.
#include <vector>
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_registry.h"
#include "platform/traffic/polyline.h"

namespace engine {

class WaypointTraffic : public Component {
 public:
  static void Describe(TypeBuilder<WaypointTraffic>& t) {
    t.Field("waypoints", &WaypointTraffic::waypoints);
    t.Field("vehiclePrefabs", &WaypointTraffic::vehiclePrefabs);
    t.Field("maxVehicles", &WaypointTraffic::maxVehicles);
    t.Field("spawnInterval", &WaypointTraffic::spawnInterval);
    t.Field("vehicleSpeed", &WaypointTraffic::vehicleSpeed);
  }
  std::vector<Ref<Transform>> waypoints;  // visited in order, back to the first after the last
  std::vector<Ref<GameObject>> vehiclePrefabs;
  int maxVehicles = 4;
  float spawnInterval = 2;  // game seconds between two vehicles entering at the first waypoint
  float vehicleSpeed = 8;   // units per second of game time

  void Start() override;
  void Update() override;

  // The vehicles on the road now, oldest first.
  std::vector<GameObject*> Vehicles() const;

 private:
  struct Driven {
    Ref<GameObject> vehicle;
    float distance = 0;
  };
  void SpawnNext();
  void Drive(Driven& d) const;

  Polyline route_;
  std::vector<Driven> driven_;
  size_t nextTemplate_ = 0;
  float sinceSpawn_ = 0;
};

}  // namespace engine
