/*
 * Enters the three traffic component types in the type registry, each under its own class name.
 */
#include "platform/traffic/register_types.h"

#include "platform/traffic/road_spline.h"
#include "platform/traffic/waypoint_traffic.h"

namespace engine {

void RegisterTrafficTypes() {
  TypeRegistry::Register<RoadSpline>("RoadSpline");
  TypeRegistry::Register<SplineCar>("SplineCar");
  TypeRegistry::Register<WaypointTraffic>("WaypointTraffic");
}

}  // namespace engine
