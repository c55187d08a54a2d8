/*
 * Holds the points of a line, guards access to them by index, and works out the box around them.
 * The setters replace or resize the one vector that GetPosition and bounds read. A call with too
 * many points or an index out of range logs an error and leaves the line as it was.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include "platform/core/log.h"
#include "platform/engine/transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
  if (count > kMaxPositions) {
    Log::Error("LineRenderer: " + std::to_string(count) + " points is more than " + std::to_string(kMaxPositions) +
                   "; the line keeps " + std::to_string(positionCount()),
               name());
    return;
  }
  positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

bool LineRenderer::InRange(int index, const char* what) const {
  if (index >= 0 && index < positionCount()) return true;
  Log::Error(std::string("LineRenderer.") + what + ": index " + std::to_string(index) + " is outside the " +
                 std::to_string(positionCount()) + " points",
             name());
  return false;
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (InRange(index, "SetPosition")) positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return InRange(index, "GetPosition") ? positions_[static_cast<size_t>(index)] : Vector3::zero();
}

// Too many points go to SetPositionCount just to log the refusal; the min keeps the size within
// int for the cast.
void LineRenderer::SetPositions(std::span<const Vector3> positions) {
  if (positions.size() > static_cast<size_t>(kMaxPositions)) {
    SetPositionCount(static_cast<int>(std::min<size_t>(positions.size(), INT32_MAX)));
    return;
  }
  positions_.assign(positions.begin(), positions.end());
}

Bounds LineRenderer::bounds() const {
  if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
  auto world = [&](Vector3 p) { return useWorldSpace ? p : transform()->TransformPoint(p); };
  // Starts at the first point, since a box begun at the origin would take the origin in as well.
  Bounds box(world(positions_.front()), Vector3::zero());
  for (const Vector3& p : positions_) box.Encapsulate(world(p));
  // Widths 1 and 3 with a multiplier of 2 add 0.5 * 2 * 3 = 3 on each side; a result that is not
  // finite adds nothing.
  const float half = 0.5f * std::fabs(widthMultiplier) * std::max(std::fabs(startWidth), std::fabs(endWidth));
  if (std::isfinite(half)) box.extents += Vector3(half, half, half);
  return box;
}

}  // namespace engine
