#pragma once
// Scene queries and global physics settings.
//
// Casts report the first collider they reach on the layers of `layerMask`
// (the object's layer). A cast does not hit a collider that already
// contains its start (a ray starting inside a box, a sphere overlapping it
// at its start), nor one it starts on and leaves (a ray from a capsule's
// bottom along the ground: neither the capsule nor the ground); a zero
// direction or a distance of zero or less hits nothing. Trigger colliders are hit as `triggers` says (UseGlobal:
// queriesHitTriggers()). Queries see the colliders as of the last fixed
// step; colliders enabled since then are seen at once, and SyncTransforms()
// makes them see every transform written since the last step.
#include <span>
#include <vector>
#include "platform/core/math.h"
#include "platform/engine/layers.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/raycast_hit.h"

namespace engine::Physics {

Vector3 gravity();  // (0, -9.81, 0) in a new world
void SetGravity(Vector3 g);
bool queriesHitTriggers();  // true in a new world
void SetQueriesHitTriggers(bool value);
void SyncTransforms();

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
             int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(const Ray& ray, float maxDistance = Mathf::Infinity, int layerMask = LayerMask::kDefaultRaycastLayers,
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
// Every collider along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                   int layerMask = LayerMask::kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                   int layerMask = LayerMask::kDefaultRaycastLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// The nearest hit of each of several short rays, under the rules of Raycast,
// leaving out the colliders of `ignored` (the casting body's own): the world
// is searched once for all of them (a car's wheels). found[i] tells whether
// hits[i] holds one; rays, hits and found have the same length.
void RaycastEach(std::span<const Ray> rays, float maxDistance, std::span<RaycastHit> hits, std::span<bool> found,
                 int layerMask = LayerMask::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal,
                 const Rigidbody* ignored = nullptr);

// A sphere of `radius` swept from `origin`; hit.distance is how far its centre travelled.
bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                int layerMask = LayerMask::kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                int layerMask = LayerMask::kDefaultRaycastLayers,
                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

// Colliders touching or inside the sphere, in the order they were enabled.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = LayerMask::kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool CheckSphere(Vector3 center, float radius, int layerMask = LayerMask::kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

}  // namespace engine::Physics
