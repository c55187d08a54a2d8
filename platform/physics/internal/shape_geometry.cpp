/*
 * Turns a collider's local fields and transform into a world-space box, sphere or capsule, and
 * answers questions about it: closest point, signed distance, bounds, volume, inertia and sphere
 * sweeps. ScaledSize folds the scale into the size first, so everything after it deals only with a
 * centre and a rotation. SweepSphere treats a moving sphere as a ray against the shape grown by
 * the sphere's radius, and picks RaySphere, RayCapsule or RoundedBox by kind; box tests run in the
 * box's own axes. Nothing is kept between calls. Ray directions must have unit length, because the
 * quadratics leave out the squared length of the direction.
 */
#include "platform/physics/internal/shape_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include "platform/engine/transform.h"

namespace engine::physics {

namespace {

// A start this far inside a surface still counts as touching it (float noise).
constexpr float kStartSlack = 1e-4f;

float At(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
float& At(Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vector3 AxisVector(int axis) {
  return axis == 0 ? Vector3::right() : (axis == 1 ? Vector3::up() : Vector3::forward());
}

// Sets `bad` but does not clear it, so one flag can collect the result of several calls.
float FiniteOr0(float f, bool& bad) {
  if (std::isfinite(f)) return f;
  bad = true;
  return 0;
}
Vector3 FiniteOr0(Vector3 v, bool& bad) { return {FiniteOr0(v.x, bad), FiniteOr0(v.y, bad), FiniteOr0(v.z, bad)}; }

// Radius around the centre that holds the whole shape in any rotation; SweepSphere uses it to see
// how far a start can be moved forward.
float BoundingRadius(const ShapeSize& s) {
  switch (s.kind) {
    case ColliderShapeKind::Box: return s.halfExtents.Magnitude();
    case ColliderShapeKind::Sphere: return s.radius;
    case ColliderShapeKind::Capsule: return s.halfSegment + s.radius;
  }
  return 0;
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  // A capsule no taller than its two caps has a segment of length zero; returning an end here
  // avoids dividing by zero and makes it behave as a sphere.
  if (len2 <= 1e-12f) return a;
  const float t = std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Most colliders stand unrotated (a city's buildings): skip the quaternion work for them.
bool Unrotated(const Quaternion& q) { return q.w == 1 && q.x == 0 && q.y == 0 && q.z == 0; }
// Rotates only. For a point the caller subtracts the centre first; a direction goes in as it is.
Vector3 ToLocal(const WorldShape& s, Vector3 v) {
  return Unrotated(s.rotation) ? v : Quaternion::Inverse(s.rotation) * v;
}
Vector3 ToWorld(const WorldShape& s, Vector3 v) { return Unrotated(s.rotation) ? v : s.rotation * v; }

// The fallback serves when the hit lies on the centre itself, as with radius 0, and no direction
// can be taken from it. The ray tests pass -d, so the normal still faces the ray.
Vector3 OutwardNormal(Vector3 fromCenter, Vector3 fallback) {
  const Vector3 n = fromCenter.Normalized();
  return n.SqrMagnitude() > 0 ? n : fallback;
}

// Solves t*t + 2*b*t + cc = 0 and takes the smaller root, the entry point. From (-5,0,0) along +x
// at a unit sphere on the origin: b = -5, cc = 24, disc = 1, so t = 4. A start deeper inside than
// the slack has a negative entry and is no hit. `t` and `n` are written only on a hit.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float maxT, float& t, Vector3& n) {
  const Vector3 m = o - c;
  const float b = Vector3::Dot(m, d);
  const float cc = Vector3::Dot(m, m) - r * r;
  if (cc > 0 && b > 0) return false;  // outside and moving away
  const float disc = b * b - cc;
  if (disc < 0) return false;
  const float hitT = -b - std::sqrt(disc);
  if (hitT < -kStartSlack || hitT > maxT) return false;
  t = std::max(hitT, 0.0f);
  n = OutwardNormal(m + d * t, -d);
  return true;
}

// The capsule is the union of its side and its two end spheres, so its first
// contact is the earliest of theirs.
bool RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, float maxT, float& t, Vector3& n) {
  bool found = false;
  float best = maxT;
  const Vector3 ba = b - a;
  const float baba = Vector3::Dot(ba, ba);
  if (baba > 1e-12f) {
    const Vector3 oa = o - a;
    const float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
    const float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
    // Squared axis length times the squared sine of the angle between ray and axis. It nears zero
    // for a parallel ray, which can enter only through an end sphere, so the side is skipped
    // before the division by qa.
    const float qa = baba - bard * bard;
    if (qa > 1e-9f * baba) {  // not parallel to the axis
      const float qb = baba * rdoa - baoa * bard;
      const float qc = baba * oaoa - baoa * baoa - r * r * baba;
      const float h = qb * qb - qa * qc;
      if (h >= 0) {
        const float sideT = (-qb - std::sqrt(h)) / qa;
        // Position of the hit along the axis, scaled by baba: 0 is at a, baba at b. Beyond those
        // the infinite cylinder was hit, not the capsule's side, and the end spheres decide. For a
        // = (0,-1,0), b = (0,1,0), r = 0.5 and a ray from (-3,0,0) along +x, sideT is 2.5 and y is
        // 2 of 4, the middle.
        const float y = baoa + sideT * bard;
        if (y > 0 && y < baba && sideT >= -kStartSlack && sideT <= best) {
          best = std::max(sideT, 0.0f);
          n = OutwardNormal(oa + d * best - ba * (y / baba), -d);
          found = true;
        }
      }
    }
  }
  // `best` is passed as the limit, so an end sphere must be nearer than the side to replace it;
  // `!found` still lets in a hit exactly at maxT.
  for (Vector3 end : {a, b}) {
    float endT;
    Vector3 endN;
    if (RaySphere(o, d, end, r, best, endT, endN) && (!found || endT < best)) {
      best = endT;
      n = endN;
      found = true;
    }
  }
  if (found) t = best;
  return found;
}

// Slab test in the box's own frame. `axis` and `sign` name the face entered.
bool RayBox(Vector3 o, Vector3 d, Vector3 e, float maxT, float& t, int& axis, float& sign) {
  float tmin = -INFINITY, tmax = INFINITY;
  axis = -1;
  for (int i = 0; i < 3; ++i) {
    const float oi = At(o, i), di = At(d, i), ei = At(e, i);
    // A ray parallel to this pair of faces either lies outside them and misses, or puts no limit
    // on t; dividing by di would give infinities or NaN.
    if (std::fabs(di) < 1e-12f) {
      if (std::fabs(oi) > ei) return false;
      continue;
    }
    float t1 = (-ei - oi) / di, t2 = (ei - oi) / di;
    if (t1 > t2) std::swap(t1, t2);
    // The face entered is the one facing against the ray, also for a flat
    // box, whose two faces lie in one place.
    const float s = di > 0 ? -1.0f : 1.0f;
    // The ray is in the box once it has entered all three slabs, so the latest entry counts, and
    // its axis names the face. On a tie the lower axis stays.
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    // The earliest exit ends the stay in the box. If it comes before the latest entry, the ray
    // left one slab before reaching another.
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  // Rejects a zero direction, a box behind the start, a start deeper inside than the slack and an
  // entry past the limit.
  if (axis < 0 || tmax < 0 || tmin < -kStartSlack || tmin > maxT) return false;
  t = std::max(tmin, 0.0f);
  return true;
}

// A sphere against a box is a ray against the box rounded by the radius:
// its faces pushed out, its edges turned into capsules.
bool RoundedBox(Vector3 o, Vector3 d, Vector3 e, float r, float maxT, float& t, Vector3& n) {
  int axis = 0;
  float sign = 1;
  // `t` is overwritten here even if the rounded edges are missed later, so callers may read it
  // only when true is returned.
  if (!RayBox(o, d, e + Vector3(r, r, r), maxT, t, axis, sign)) return false;
  const Vector3 p = o + d * t;
  int outside[3];
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    // Counts the axes on which the entry point lies beyond the box before it was grown: one means
    // over a face, two beside an edge, three at a corner. With half extents 1 and r = 0.5, p =
    // (-1.5, 0.2, 1.3) is outside on x and z, so only the edge along y at x = -1, z = 1 is tried.
    if (std::fabs(At(p, i)) > At(e, i)) outside[count++] = i;
  }
  // Over a face the grown box and the rounded one coincide, so the slab result is exact. With no
  // radius there is nothing to round, and float noise in p must not send a plain ray to the edge
  // tests.
  if (count <= 1 || r <= 0) {
    n = Vector3::zero();
    At(n, axis) = sign;
    return true;
  }
  Vector3 corner;
  for (int i = 0; i < 3; ++i) At(corner, i) = At(p, i) < 0 ? -At(e, i) : At(e, i);
  bool found = false;
  float best = maxT;
  for (int k = 0; k < 3; ++k) {
    // Edges along k through the corner; with two axes outside only the edge along the third.
    if (count == 2 && (k == outside[0] || k == outside[1])) continue;
    // The segment runs the full length of the edge, so the capsule's end spheres also cover the
    // box corners.
    Vector3 a = corner, b = corner;
    At(a, k) = -At(e, k);
    At(b, k) = At(e, k);
    float edgeT;
    Vector3 edgeN;
    if (RayCapsule(o, d, a, b, r, best, edgeT, edgeN) && (!found || edgeT < best)) {
      best = edgeT;
      n = edgeN;
      found = true;
    }
  }
  if (found) t = best;
  return found;
}

}  // namespace

// Compares floats exactly: the smallest change of size counts as a different shape.
bool SameSize(const ShapeSize& a, const ShapeSize& b) {
  return a.kind == b.kind && a.halfExtents.x == b.halfExtents.x && a.halfExtents.y == b.halfExtents.y &&
         a.halfExtents.z == b.halfExtents.z && a.radius == b.radius && a.halfSegment == b.halfSegment &&
         a.axis == b.axis;
}

// Negative sizes and scales count by their absolute value. `problem` may be null; it is written
// only when something is wrong, and a later message replaces an earlier one.
ShapeSize ScaledSize(const ColliderShape& local, Vector3 scale, std::string* problem) {
  bool bad = false;
  const Vector3 s = Abs(FiniteOr0(scale, bad));
  ShapeSize out;
  out.kind = local.kind;
  switch (local.kind) {
    case ColliderShapeKind::Box:
      out.halfExtents = Vector3::Scale(Abs(FiniteOr0(local.size, bad)), s) * 0.5f;
      break;
    case ColliderShapeKind::Sphere:
      // A sphere cannot become an ellipsoid, so the largest scale applies to the whole radius.
      out.radius = std::fabs(FiniteOr0(local.radius, bad)) * std::max({s.x, s.y, s.z});
      break;
    case ColliderShapeKind::Capsule: {
      out.axis = local.direction;
      // The axis must be put in range before it is used to pick components of the scale below.
      if (out.axis < 0 || out.axis > 2) {
        if (problem) *problem = "capsule direction " + std::to_string(local.direction) + " is not 0, 1 or 2; using 1";
        out.axis = 1;
      }
      const float axisScale = At(s, out.axis);
      const float sideScale = std::max(At(s, (out.axis + 1) % 3), At(s, (out.axis + 2) % 3));
      out.radius = std::fabs(FiniteOr0(local.radius, bad)) * sideScale;
      const float height = std::fabs(FiniteOr0(local.height, bad)) * axisScale;
      // Height includes both caps. Radius 0.5, height 2 along y with scale (1,3,2) gives radius 1,
      // height 6 and half segment 2. A height below twice the radius leaves a sphere rather than a
      // negative segment.
      out.halfSegment = std::max(0.0f, height * 0.5f - out.radius);
      break;
    }
  }
  if (bad && problem) *problem = "a size or scale is not a finite number; using 0";
  return out;
}

Vector3 WorldShape::AxisDirection() const { return ToWorld(*this, AxisVector(size.axis)); }

WorldShape CurrentWorldShape(const ColliderShape& local, const Transform& t, std::string* problem) {
  WorldShape w;
  w.size = ScaledSize(local, t.lossyScale(), problem);
  bool bad = false;
  w.center = t.TransformPoint(FiniteOr0(local.center, bad));
  if (bad && problem) *problem = "the center is not a finite number; using 0";
  w.rotation = t.rotation();
  return w;
}

Vector3 ClosestPoint(const WorldShape& s, Vector3 p) {
  switch (s.size.kind) {
    case ColliderShapeKind::Box: {
      const Vector3 local = ToLocal(s, p - s.center);
      const Vector3 e = s.size.halfExtents;
      const Vector3 q(std::clamp(local.x, -e.x, e.x), std::clamp(local.y, -e.y, e.y), std::clamp(local.z, -e.z, e.z));
      // A point inside is returned as given, without the rounding of a trip through the rotation.
      if (q.x == local.x && q.y == local.y && q.z == local.z) return p;
      return s.center + ToWorld(s, q);
    }
    case ColliderShapeKind::Sphere:
    case ColliderShapeKind::Capsule: {
      const Vector3 axisPoint = s.size.kind == ColliderShapeKind::Sphere
                                    ? s.center
                                    : ClosestOnSegment(s.SegmentStart(), s.SegmentEnd(), p);
      const Vector3 v = p - axisPoint;
      const float len = v.Magnitude();
      // Also keeps a zero length, a point on the axis, out of the division below.
      if (len <= s.size.radius) return p;
      return axisPoint + v * (s.size.radius / len);
    }
  }
  return p;
}

// Negative inside. For a box with half extents 1, local point (3,0,0) gives (2,-1,-1) and distance
// 2; (0.25,0,0) gives (-0.75,-1,-1) and -0.75, the way to the nearest face.
float SignedDistance(const WorldShape& s, Vector3 p) {
  switch (s.size.kind) {
    case ColliderShapeKind::Box: {
      const Vector3 local = Abs(ToLocal(s, p - s.center)) - s.size.halfExtents;
      const Vector3 outside(std::max(local.x, 0.0f), std::max(local.y, 0.0f), std::max(local.z, 0.0f));
      return outside.Magnitude() + std::min(std::max({local.x, local.y, local.z}), 0.0f);
    }
    case ColliderShapeKind::Sphere: return (p - s.center).Magnitude() - s.size.radius;
    case ColliderShapeKind::Capsule:
      return (p - ClosestOnSegment(s.SegmentStart(), s.SegmentEnd(), p)).Magnitude() - s.size.radius;
  }
  return 0;
}

Bounds WorldBounds(const WorldShape& s) {
  switch (s.size.kind) {
    case ColliderShapeKind::Box: {
      const Vector3 ax = Abs(ToWorld(s, Vector3::right())), ay = Abs(ToWorld(s, Vector3::up())),
                    az = Abs(ToWorld(s, Vector3::forward()));
      const Vector3 e = s.size.halfExtents;
      // Each world axis adds up what the three box axes reach along it; a unit half-extent box
      // turned 45 degrees about y reaches about 1.414 on x. Doubled because Bounds takes the full
      // size.
      return Bounds(s.center, (ax * e.x + ay * e.y + az * e.z) * 2.0f);
    }
    case ColliderShapeKind::Sphere: {
      const float d = s.size.radius * 2;
      return Bounds(s.center, Vector3(d, d, d));
    }
    case ColliderShapeKind::Capsule: {
      const Vector3 r(s.size.radius, s.size.radius, s.size.radius);
      const Vector3 lo = Vector3::Min(s.SegmentStart(), s.SegmentEnd()) - r;
      const Vector3 hi = Vector3::Max(s.SegmentStart(), s.SegmentEnd()) + r;
      return Bounds((lo + hi) * 0.5f, hi - lo);
    }
  }
  return Bounds();
}

float Volume(const ShapeSize& s) {
  const float sphere = 4.0f / 3.0f * Mathf::PI * s.radius * s.radius * s.radius;
  switch (s.kind) {
    case ColliderShapeKind::Box: return 8 * s.halfExtents.x * s.halfExtents.y * s.halfExtents.z;
    case ColliderShapeKind::Sphere: return sphere;
    case ColliderShapeKind::Capsule: return Mathf::PI * s.radius * s.radius * 2 * s.halfSegment + sphere;
  }
  return 0;
}

// Moments about the shape's centre in its own axes, with the mass spread evenly.
Vector3 PrincipalInertia(const ShapeSize& s, float mass) {
  switch (s.kind) {
    case ColliderShapeKind::Box: {
      const Vector3 e2 = Vector3::Scale(s.halfExtents, s.halfExtents);
      return Vector3(e2.y + e2.z, e2.x + e2.z, e2.x + e2.y) * (mass / 3);
    }
    case ColliderShapeKind::Sphere: {
      const float i = 0.4f * mass * s.radius * s.radius;
      return {i, i, i};
    }
    case ColliderShapeKind::Capsule: {
      const float r = s.radius, h = 2 * s.halfSegment;
      const float cylinder = Mathf::PI * r * r * h, caps = 4.0f / 3.0f * Mathf::PI * r * r * r;
      const float total = cylinder + caps;
      // Shares the mass by volume between the cylinder and the two caps. With radius 0 both
      // volumes are zero, and the caps take it all instead of dividing zero by zero.
      const float mc = total > 0 ? mass * cylinder / total : 0, ms = total > 0 ? mass * caps / total : mass;
      const float along = mc * r * r / 2 + ms * 0.4f * r * r;
      // The last two terms move the half spheres out to the ends of the cylinder; with h = 0 only
      // the solid sphere's 0.4 * r * r remains.
      const float across = mc * (r * r / 4 + h * h / 12) + ms * (0.4f * r * r + h * h / 4 + 3 * h * r / 8);
      Vector3 out(across, across, across);
      At(out, s.axis) = along;
      return out;
    }
  }
  return {};
}

bool SweepSphere(const WorldShape& s, Vector3 origin, Vector3 dir, float radius, float maxDistance, SweepHit& hit) {
  // Start near the shape: the quadratics lose precision far from it.
  const float skip = std::max(0.0f, Vector3::Dot(s.center - origin, dir) - BoundingRadius(s.size) - radius - 1);
  // `skip` stops one unit short of any possible contact, so a skip past the limit means the shape
  // is out of reach. With the centre 100 ahead, bounding radius 1 and sweep radius 0.5, it is
  // 97.5.
  if (skip > maxDistance) return false;
  const Vector3 o = origin + dir * skip;
  const float maxT = maxDistance - skip;
  float t = 0;
  Vector3 n;
  bool found = false;
  switch (s.size.kind) {
    case ColliderShapeKind::Sphere:
      found = RaySphere(o, dir, s.center, s.size.radius + radius, maxT, t, n);
      break;
    case ColliderShapeKind::Capsule:
      found = RayCapsule(o, dir, s.SegmentStart(), s.SegmentEnd(), s.size.radius + radius, maxT, t, n);
      break;
    case ColliderShapeKind::Box:
      // Rotation keeps lengths, so t found in the box's axes holds in the world; only the normal
      // must be turned back.
      found = RoundedBox(ToLocal(s, o - s.center), ToLocal(s, dir), s.size.halfExtents, radius, maxT, t, n);
      if (found) n = ToWorld(s, n);
      break;
  }
  if (!found) return false;
  // Starting on the surface and heading along it or away: the cast leaves the
  // shape there (convex, so it never comes back), which is no hit.
  if (skip + t <= kStartSlack && Vector3::Dot(dir, n) >= 0) return false;
  // The skipped stretch is added back, so the distance counts from the caller's origin.
  hit.distance = skip + t;
  hit.normal = n;
  // The sphere's centre at contact, moved back along the normal by its radius, gives the touching
  // point on the shape.
  hit.point = o + dir * t - n * radius;
  return true;
}

}  // namespace engine::physics
