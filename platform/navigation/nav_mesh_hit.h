#pragma once
// The result of a nearest-point query on the navigation mesh.
#include "platform/core/math.h"

namespace engine {

struct NavMeshHit {
  Vector3 position;    // the point found on the mesh
  float distance = 0;  // from the point asked about
  int mask = 0;        // the area of the polygon found, as a mask bit (1 << area)
  bool hit = false;
};

}  // namespace engine
