#pragma once
// Stand-in of the spline traffic package: a road's centre line as points in
// its object's frame, and cars that drive along it at a steady speed.
#include <vector>
#include "platform/core/math.h"
#include "platform/engine/type_registry.h"
#include "platform/traffic/polyline.h"

namespace engine {

class RoadSpline : public Component {
 public:
  static void Describe(TypeBuilder<RoadSpline>& t) {
    t.Field("points", &RoadSpline::points);
    t.Field("closed", &RoadSpline::closed);
  }
  std::vector<Vector3> points;  // in this object's frame
  bool closed = true;

  // The road in world space, as it is placed now.
  Polyline WorldPath() const;
};

class SplineCar : public Component {
 public:
  static void Describe(TypeBuilder<SplineCar>& t) {
    t.Field("spline", &SplineCar::spline);
    t.Field("speed", &SplineCar::speed);
    t.Field("distance", &SplineCar::distance);
  }
  Ref<RoadSpline> spline;
  float speed = 8;     // units per second of game time
  float distance = 0;  // how far along the road the car is; the scene sets where it starts

  void Start() override;
  void Update() override;

 private:
  Polyline path_;  // taken once: roads do not move
};

}  // namespace engine
