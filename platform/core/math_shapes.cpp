// Colour blending and axis-aligned boxes.
#include "platform/core/math.h"

namespace engine {

// Blends colours with the weight held to 0..1, and grows and tests boxes kept as a centre and
// half-sizes. The box methods work on the low and high corners, and growing converts the corners
// back.
Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Faces count as inside, so touching boxes intersect.
bool Bounds::Contains(Vector3 p) const {
  const Vector3 lo = Min();
  const Vector3 hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 p) {
  const Vector3 lo = Vector3::Min(Min(), p);
  const Vector3 hi = Vector3::Max(Max(), p);
  // A box spanning -1 to 1 that takes in 5 now spans -1 to 5: centre 2, extents 3.
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(const Bounds& b) {
  Encapsulate(b.Min());
  Encapsulate(b.Max());
}

bool Bounds::Intersects(const Bounds& b) const {
  const Vector3 lo = Min(), hi = Max();
  const Vector3 blo = b.Min(), bhi = b.Max();
  return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
}

}  // namespace engine
