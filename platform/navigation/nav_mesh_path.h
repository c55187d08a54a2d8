#pragma once
// A path over the navigation mesh: its corner points, from the start to the
// end (both included), and whether it reaches where it was asked to go.
#include <utility>
#include <vector>
#include "platform/core/math.h"

namespace engine {

enum class NavMeshPathStatus {
  PathComplete,  // reaches the target
  PathPartial,   // ends at the reachable point nearest to the target
  PathInvalid,   // no path: start or target off the mesh, or no input; no corners
};

class NavMeshPath {
 public:
  const std::vector<Vector3>& corners() const { return corners_; }
  NavMeshPathStatus status() const { return status_; }
  // Drops the corners; the status becomes PathInvalid.
  void ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
  }

  // Used by the navigation module.
  void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
    corners_ = std::move(corners);
    status_ = corners_.empty() ? NavMeshPathStatus::PathInvalid : status;
  }

 private:
  std::vector<Vector3> corners_;
  NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace engine
