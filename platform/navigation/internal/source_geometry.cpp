/*
 * Turns the scene's static colliders into tagged triangles and solids. GatherStaticGeometry walks
 * the objects and hands each collider that passes IsStatic to AddCollider, which builds a surface,
 * checks it, looks up its area marker and then appends to the shared SourceGeometry. Surface
 * orients each triangle outward, and AddTriangle relies on that winding to tell a floor from a
 * ceiling. The exact shape is kept beside the triangles so that Solid::Contains can answer without
 * them.
 */
#include "platform/navigation/internal/source_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include "platform/core/log.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/world.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_area.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"

namespace engine::navigation {

namespace {

// Colliders farther out than this are left out: float voxels lose their
// precision well before, and the bounds must stay finite.
constexpr float kMaxCoordinate = 1e6f;
// Segments around a sphere or capsule; rings per half of it.
constexpr int kRoundSegments = 12;
// With 3 rings per half, the steps of latitude are 30 degrees.
constexpr int kRoundRings = 3;

struct Marker {
  int area = 0;
  bool walkable = true;
};

// Climbs from the object through its parents, and the nearest enabled marker wins; a disabled one
// is passed over. With no marker the result is area 0, walkable. An area out of range falls back
// to 0 but keeps the marker's walkable setting.
Marker MarkerOf(const GameObject& go) {
  for (const Transform* t = go.transform(); t; t = t->parent()) {
    if (const auto* m = t->gameObject()->GetComponent<NavMeshArea>(); m && m->enabled()) {
      Marker out{m->area, m->walkable};
      if (m->area < 0 || m->area >= NavMesh::kAreaCount) {
        Log::Error("navigation: NavMeshArea on '" + m->name() + "' has area " + std::to_string(m->area) +
                       "; areas are 0 to " + std::to_string(NavMesh::kAreaCount - 1) + ", so area 0 is used",
                   m->name());
        out.area = 0;
      }
      return out;
    }
  }
  return {};
}

bool Usable(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::fabs(v.x) <= kMaxCoordinate &&
         std::fabs(v.y) <= kMaxCoordinate && std::fabs(v.z) <= kMaxCoordinate;
}

// A collider's surface as triangles whose normals point out of it.
struct Surface {
  std::vector<std::array<Vector3, 3>> tris;

  // Orients the triangle so that its normal points along `outward`.
  void Add(Vector3 a, Vector3 b, Vector3 c, Vector3 outward) {
    // The cross product gives the normal of the current winding; if it points against `outward`,
    // swapping two corners reverses it.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0) std::swap(b, c);
    tris.push_back({a, b, c});
  }
};

// Each of the six faces becomes two triangles that share the diagonal from c - u - v to c + u + v.
// The modulo picks the two axes that span the face: for axis 2 they are 0 and 1.
Surface BoxSurface(const ColliderWorldShape& s) {
  Surface out;
  const Vector3 axes[3] = {s.rotation * Vector3::right(), s.rotation * Vector3::up(), s.rotation * Vector3::forward()};
  const float half[3] = {s.halfExtents.x, s.halfExtents.y, s.halfExtents.z};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 u = axes[(axis + 1) % 3] * half[(axis + 1) % 3];
    const Vector3 v = axes[(axis + 2) % 3] * half[(axis + 2) % 3];
    for (const float side : {-1.0f, 1.0f}) {
      const Vector3 normal = axes[axis] * side;
      const Vector3 c = s.center + normal * half[axis];
      out.Add(c - u - v, c + u - v, c + u + v, normal);
      out.Add(c - u - v, c + u + v, c - u + v, normal);
    }
  }
  return out;
}

// Spheres and capsules: rings of latitude around the segment, the upper
// half lifted by half the segment and the lower half lowered by it.
Surface RoundSurface(const ColliderWorldShape& s) {
  Surface out;
  const Vector3 axis = s.kind == ColliderShapeKind::Sphere ? Vector3::up() : s.axis.Normalized();
  if (axis.SqrMagnitude() == 0) return out;
  // Crossing with up gives almost nothing when the axis is nearly vertical, so right is used there
  // instead.
  const Vector3 side = std::fabs(axis.y) < 0.9f ? Vector3::Cross(axis, Vector3::up()).Normalized()
                                                : Vector3::Cross(axis, Vector3::right()).Normalized();
  const Vector3 other = Vector3::Cross(side, axis);
  const float hs = s.kind == ColliderShapeKind::Sphere ? 0 : s.halfSegment;
  std::vector<std::pair<float, float>> rings;  // along the axis, radius
  // Goes from the upper pole down to the upper equator. With radius 0.5 and hs 0.5 the heights are
  // 1, about 0.93, 0.75 and 0.5.
  for (int k = kRoundRings; k >= 0; --k) {
    const float a = Mathf::PI / 2 * static_cast<float>(k) / kRoundRings;
    rings.emplace_back(hs + s.radius * std::sin(a), s.radius * std::cos(a));
  }
  // A capsule needs a second equator at -hs, and the band between the two is its cylinder. A
  // sphere has both equators at height 0, so it starts at k = 1 to avoid a duplicate ring.
  for (int k = hs > 0 ? 0 : 1; k <= kRoundRings; ++k) {
    const float a = Mathf::PI / 2 * static_cast<float>(k) / kRoundRings;
    rings.emplace_back(-hs - s.radius * std::sin(a), s.radius * std::cos(a));
  }
  const auto point = [&](size_t ring, int seg) {
    const float a = 2 * Mathf::PI * static_cast<float>(seg) / kRoundSegments;
    return s.center + axis * rings[ring].first + (side * std::cos(a) + other * std::sin(a)) * rings[ring].second;
  };
  for (size_t r = 0; r + 1 < rings.size(); ++r) {
    for (int seg = 0; seg < kRoundSegments; ++seg) {
      const Vector3 a = point(r, seg), b = point(r, seg + 1), c = point(r + 1, seg + 1), d = point(r + 1, seg);
      const float along = (rings[r].first + rings[r + 1].first) / 2;
      const Vector3 mid = (a + b + c + d) / 4;
      // Outward is measured from the nearest point of the inner segment: straight sideways on the
      // cylinder, away from the cap's centre on a cap.
      const Vector3 outward = mid - (s.center + axis * std::clamp(along, -hs, hs));
      // A ring with no radius is a pole, where a triangle with an edge on that ring would have no
      // area.
      if (rings[r].second > 0) out.Add(a, b, c, outward);
      if (rings[r + 1].second > 0) out.Add(a, c, d, outward);
    }
  }
  return out;
}

// What moves must stay out, or its surface would remain in the mesh where it stood at the build.
// Any attached body rules a collider out, whatever kind of body it is.
bool IsStatic(const Collider& c) {
  return c.enabled() && !c.isTrigger && !dynamic_cast<const CharacterController*>(&c) && !c.attachedRigidbody();
}

void AddCollider(SourceGeometry& g, const Collider& c, float maxSlopeCos) {
  const ColliderWorldShape shape = c.worldShape();
  const Surface surface = shape.kind == ColliderShapeKind::Box ? BoxSurface(shape) : RoundSurface(shape);
  bool usable = shape.finite;
  // The whole surface is checked before anything is added, so a rejected collider leaves no stray
  // triangles in `g`.
  for (const auto& tri : surface.tris) usable = usable && Usable(tri[0]) && Usable(tri[1]) && Usable(tri[2]);
  if (!usable) {
    Log::Warning("navigation: the " + c.Type().name + " on '" + c.name() +
                     "' is left out of the navigation mesh: its size or placement is not finite or too far out",
                 c.name());
    return;
  }
  // A finite shape can still have no surface, such as a sphere of radius 0. It is dropped without
  // a warning, and the reads of tris[0] below depend on this check.
  if (surface.tris.empty()) return;
  const Marker marker = MarkerOf(*c.gameObject());
  Solid solid{shape, surface.tris[0][0], surface.tris[0][0]};
  for (const auto& tri : surface.tris) {
    g.AddTriangle(tri[0], tri[1], tri[2], marker.area, marker.walkable, maxSlopeCos);
    for (const Vector3& v : tri) {
      solid.min = Vector3::Min(solid.min, v);
      solid.max = Vector3::Max(solid.max, v);
    }
  }
  g.solids.push_back(solid);
}

}  // namespace

// The box test turns p into the box's own frame; the capsule test measures from the nearest point
// of its segment. Comparisons are strict: for a box of half height 1, a point at local y = 1 is
// outside, so the box's own top is not counted as inside it.
bool Solid::Contains(Vector3 p) const {
  const ColliderWorldShape& s = shape;
  switch (s.kind) {
    case ColliderShapeKind::Box: {
      const Vector3 local = Quaternion::Inverse(s.rotation) * (p - s.center);
      return std::fabs(local.x) < s.halfExtents.x && std::fabs(local.y) < s.halfExtents.y &&
             std::fabs(local.z) < s.halfExtents.z;
    }
    case ColliderShapeKind::Sphere:
      return (p - s.center).SqrMagnitude() < s.radius * s.radius;
    case ColliderShapeKind::Capsule: {
      const float along = std::clamp(Vector3::Dot(p - s.center, s.axis), -s.halfSegment, s.halfSegment);
      return (p - (s.center + s.axis * along)).SqrMagnitude() < s.radius * s.radius;
    }
  }
  return false;
}

void SourceGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c, int area, bool walkable, float maxSlopeCos) {
  const Vector3 n = Vector3::Cross(b - a, c - a);
  const float length = n.Magnitude();
  // n.y / length is the cosine of the slope. With a limit of 45 degrees (about 0.71), a 30 degree
  // ramp gives 0.87 and passes, a 60 degree one gives 0.5 and fails, and a ceiling is negative.
  // The length test comes first to keep a degenerate triangle from dividing by zero.
  const bool up = walkable && length > 0 && n.y / length >= maxSlopeCos;
  // Vertices are not shared, so the second triangle gets indices 3, 4 and 5.
  const int base = static_cast<int>(verts.size() / 3);
  for (const Vector3& v : {a, b, c}) {
    // The first vertex starts the bounds, which hold nothing meaningful before it.
    if (verts.empty()) min = max = v;
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
    verts.insert(verts.end(), {v.x, v.y, v.z});
  }
  tris.insert(tris.end(), {base, base + 1, base + 2});
  // The shift by one keeps area 0 apart from kNotWalkable. Triangles that fail are stored too, so
  // walls and ceilings reach the builder.
  areas.push_back(up ? static_cast<unsigned char>(area + 1) : kNotWalkable);
}

SourceGeometry GatherStaticGeometry(const NavMeshBuildSettings& settings) {
  SourceGeometry g;
  // The slope limit becomes a cosine once here, so that each triangle needs only a comparison.
  const float maxSlopeCos = std::cos(settings.agentSlope * Mathf::Deg2Rad);
  World::Get().ForEachObject(
      [&](GameObject* go) {
        for (const auto& component : go->Components()) {
          const auto* c = dynamic_cast<const Collider*>(component.get());
          if (c && IsStatic(*c)) AddCollider(g, *c, maxSlopeCos);
        }
        return true;
      },
      false);
  return g;
}

}  // namespace engine::navigation
