/*
 * Checks the arguments of scene queries, brings them into the form the physics world expects and
 * passes them on; the searching happens there. Single-hit casts go through CastNearest, and every
 * cast has its direction checked and normalized by CastDirection first. Unusable input gives an
 * empty result, not an error. The settings live in the physics world too, so nothing is kept here
 * between calls.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>
#include "platform/engine/world.h"
#include "platform/physics/internal/physics_world.h"
#include "platform/physics/physics_system.h"

namespace engine::Physics {

namespace {

// Looked up anew on each call, so queries and settings follow whichever world World::Get returns
// at that moment.
physics::PhysicsWorld& TheWorld() { return World::Get().System<PhysicsSystem>().world(); }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

physics::PhysicsWorld::QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
  // UseGlobal reads the world's setting when the query is made, so a later change affects later
  // queries only. Any value other than these two leaves triggers out.
  const bool hit = triggers == QueryTriggerInteraction::Collide ||
                   (triggers == QueryTriggerInteraction::UseGlobal && TheWorld().queriesHitTriggers);
  return {layerMask, hit};
}

// The unit direction of a usable cast, or false for one that hits nothing.
bool CastDirection(Vector3 origin, Vector3 direction, float maxDistance, float radius, Vector3& dir) {
  // The comparisons are negated so that NaN fails them too. An infinite maxDistance is let
  // through, because Cast cuts it to the world's bounds; an infinite radius is not.
  if (!Finite(origin) || !Finite(direction) || !(maxDistance > 0) || !(radius >= 0) || std::isinf(radius)) return false;
  // Makes hit distances independent of the length passed in: (0, 0, 5) becomes (0, 0, 1), and
  // maxDistance still counts world units.
  dir = direction.Normalized();
  return dir.SqrMagnitude() > 0;
}

bool CastNearest(Vector3 origin, Vector3 direction, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers) {
  // Reset before the checks, so a refused cast does not leave the caller an earlier result.
  hit = RaycastHit();
  Vector3 dir;
  if (!CastDirection(origin, direction, maxDistance, radius, dir)) return false;
  return TheWorld().Cast(origin, dir, radius, maxDistance, Filter(layerMask, triggers), &hit, nullptr);
}

}  // namespace

Vector3 gravity() { return TheWorld().gravity; }
void SetGravity(Vector3 g) { TheWorld().gravity = g; }
bool queriesHitTriggers() { return TheWorld().queriesHitTriggers; }
void SetQueriesHitTriggers(bool value) { TheWorld().queriesHitTriggers = value; }
// Calls Sync outright, whereas the queries themselves go through SyncIfNeeded.
void SyncTransforms() { TheWorld().Sync(); }

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggerInteraction triggers) {
  return CastNearest(origin, direction, 0, hit, maxDistance, layerMask, triggers);
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  RaycastHit hit;
  return CastNearest(origin, direction, 0, hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return CastNearest(ray.origin, ray.direction, 0, hit, maxDistance, layerMask, triggers);
}

bool Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  Vector3 dir;
  if (CastDirection(origin, direction, maxDistance, 0, dir))
    TheWorld().Cast(origin, dir, 0, maxDistance, Filter(layerMask, triggers), nullptr, &hits);
  return hits;
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

void RaycastEach(std::span<const Ray> rays, float maxDistance, std::span<RaycastHit> hits, std::span<bool> found,
                 int layerMask, QueryTriggerInteraction triggers, const Rigidbody* ignored) {
  // If the lengths differ, only the rays that have a place in both outputs are cast.
  const size_t n = std::min({rays.size(), hits.size(), found.size()});
  // Both outputs are cleared over their full length, so skipped rays and surplus entries read as
  // no hit, also after the early return below.
  std::fill(found.begin(), found.end(), false);
  std::fill(hits.begin(), hits.end(), RaycastHit());
  if (!std::isfinite(maxDistance)) return;  // the box around the rays must be finite
  // A few at a time, held on the stack: a body casts only a few.
  constexpr size_t kChunk = 8;
  Ray usable[kChunk];
  size_t index[kChunk];
  RaycastHit out[kChunk];
  bool hit[kChunk];
  // Ten rays make two rounds, 0 to 7 and 8 to 9, each with its own box and its own search of the
  // world.
  for (size_t first = 0; first < n; first += kChunk) {
    size_t count = 0;
    for (size_t i = first; i < std::min(n, first + kChunk); ++i) {
      Vector3 dir;
      if (!CastDirection(rays[i].origin, rays[i].direction, maxDistance, 0, dir)) continue;
      usable[count] = Ray(rays[i].origin, dir);
      // Usable rays are packed together, and index remembers where each came from. If ray 1 of
      // three is unusable, index holds 0 and 2, and out[1] is later copied to hits[2].
      index[count++] = i;
    }
    // Without a usable ray there would be no box to search, since CastEach builds it from the
    // rays' ends.
    if (count == 0) continue;
    TheWorld().CastEach({usable, count}, maxDistance, Filter(layerMask, triggers), ignored, {out, count},
                        {hit, count});
    for (size_t k = 0; k < count; ++k) {
      hits[index[k]] = out[k];
      found[index[k]] = hit[k];
    }
  }
}

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
  return CastNearest(origin, direction, radius, hit, maxDistance, layerMask, triggers);
}

bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                QueryTriggerInteraction triggers) {
  return CastNearest(ray.origin, ray.direction, radius, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  std::vector<Collider*> out;
  // A radius of 0 is allowed and finds the colliders that contain the point or have it on their
  // surface. NaN fails the comparison and gives an empty list.
  if (Finite(center) && radius >= 0 && std::isfinite(radius))
    TheWorld().Overlap(center, radius, Filter(layerMask, triggers), &out);
  return out;
}

bool CheckSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return false;
  // Passing no list lets Overlap stop testing colliders after the first one that fits.
  return TheWorld().Overlap(center, radius, Filter(layerMask, triggers), nullptr);
}

}  // namespace engine::Physics
