#pragma once
// A path of straight segments through a list of points, walked by distance.
// Distances wrap round the path's length, so a mover that passes the end
// carries on from the start (closing the loop on a closed path).
#include <vector>
#include "platform/core/math.h"
#include "platform/engine/transform.h"

namespace engine {

class Polyline {
 public:
  Polyline() = default;
  Polyline(std::vector<Vector3> points, bool closed);

  // Fewer than two distinct points: nothing to walk.
  bool Walkable() const { return length_ > 0; }
  float Length() const { return length_; }
  // The point `distance` along the path; the first point when it is not walkable.
  Vector3 PointAt(float distance) const;
  // The unit direction of the segment at `distance`; zero when it is not walkable.
  Vector3 DirectionAt(float distance) const;

 private:
  // Index of the segment holding `distance` (already wrapped) and how far into it.
  size_t SegmentAt(float distance, float& into) const;

  std::vector<Vector3> points_;   // the closing point repeated at the end of a closed path
  std::vector<float> startsAt_;   // distance at which each segment starts
  float length_ = 0;
};

// Puts `t` at `distance` along `path`, facing along it; where the path has
// no direction the rotation is kept.
void PlaceAlong(Transform& t, const Polyline& path, float distance);

}  // namespace engine
