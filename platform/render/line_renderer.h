#pragma once
// A line through a list of points (a path shown on the ground), with a
// width that runs from its start to its end.
#include <span>
#include <vector>
#include "platform/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<LineRenderer>& t) {
    t.Inherit<Renderer>();
    t.Field("positions", &LineRenderer::positions_);
    t.Field("startWidth", &LineRenderer::startWidth);
    t.Field("endWidth", &LineRenderer::endWidth);
    t.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    t.Field("startColor", &LineRenderer::startColor);
    t.Field("endColor", &LineRenderer::endColor);
    t.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    t.Field("loop", &LineRenderer::loop);
  }

  // More points than this are refused (logged): no real line needs them.
  static constexpr int kMaxPositions = 1 << 16;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Keeps the first points; new ones are at the origin. Negative is 0.
  void SetPositionCount(int count);
  // An index outside the line is logged and changes nothing (reads the origin).
  void SetPosition(int index, Vector3 position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::span<const Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;  // points in world space, else in the object's
  bool loop = false;

  // Around the points (in the world), widened by half the larger width.
  Bounds bounds() const override;

 private:
  bool InRange(int index, const char* what) const;
  std::vector<Vector3> positions_;
};

}  // namespace engine
