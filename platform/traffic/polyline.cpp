/*
 * Turns a list of points into a path that can be sampled by distance. The constructor records
 * where each segment starts and sums the total length; sampling wraps the distance, finds its
 * segment by binary search and interpolates inside it. PlaceAlong combines point and direction to
 * pose a transform.
 */
#include "platform/traffic/polyline.h"

#include <algorithm>

namespace engine {

Polyline::Polyline(std::vector<Vector3> points, bool closed) : points_(std::move(points)) {
  if (closed && points_.size() >= 2) points_.push_back(points_.front());
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    startsAt_.push_back(length_);
    length_ += Vector3::Distance(points_[i], points_[i + 1]);
  }
}

size_t Polyline::SegmentAt(float distance, float& into) const {
  // The last segment that starts at or before `distance`; zero-length ones are skipped over.
  auto it = std::upper_bound(startsAt_.begin(), startsAt_.end(), distance);
  // With points at 0, 3, 3 and 7 on a line the starts are 0, 3, 3; distance 3 gives index 2, the
  // segment that really leads on to 7.
  size_t i = it == startsAt_.begin() ? 0 : static_cast<size_t>(it - startsAt_.begin()) - 1;
  into = distance - startsAt_[i];
  return i;
}

Vector3 Polyline::PointAt(float distance) const {
  if (!Walkable()) return points_.empty() ? Vector3::zero() : points_.front();
  float into = 0;
  const size_t i = SegmentAt(Mathf::Repeat(distance, length_), into);
  const float segment = Vector3::Distance(points_[i], points_[i + 1]);
  return segment > 0 ? Vector3::Lerp(points_[i], points_[i + 1], into / segment) : points_[i];
}

Vector3 Polyline::DirectionAt(float distance) const {
  if (!Walkable()) return Vector3::zero();
  float into = 0;
  const size_t i = SegmentAt(Mathf::Repeat(distance, length_), into);
  return (points_[i + 1] - points_[i]).Normalized();
}

void PlaceAlong(Transform& t, const Polyline& path, float distance) {
  const Vector3 direction = path.DirectionAt(distance);
  t.SetPositionAndRotation(path.PointAt(distance),
                           direction.SqrMagnitude() > 0 ? Quaternion::LookRotation(direction) : t.rotation());
}

}  // namespace engine
